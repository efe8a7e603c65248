/*
 * Gives a unit's body and weapons an immortality glow and a hit flash by writing float properties
 * of material instances, and sets a scene-wide look when the match ends. The service registers the
 * data group, subscribes to the signals and builds both controllers when a unit's data is created;
 * its routes then carry each signal to the matching controller method. The glow controller is
 * built first, because it puts the instances on the body renderers that the flash later writes to.
 * The end-of-match look is chosen on the end signal but applied only when a screen opens.
 */
#include "battle/hud/vfx/UnitMaterialEffects.h"

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathViewControllers.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/ui/GameUiStates.h"
#include "battle/common/weapons/WeaponViews.h"
#include "core/di/ContainerHolder.h"
#include "core/di/EngineObjectPtr.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/tween/TweenRunner.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "shared-logic/data/IdIntData.h"
#include "ui/views/BodyPartView.h"

namespace fox::battle::hud {

namespace {

// Inactive parts are included, so a part hidden at setup gets its material too. Without a group or
// a root view the list is empty and there is no body renderer to work on.
std::vector<ui::BodyPartView*> BodyPartsOf(const UnitMaterialDataGroup* group) {
    UnitRootView* root = group ? RootViewOf(group->ViewData.get()) : nullptr;
    if (!root) return {};
    return root->gameObject()->GetComponentsInChildren<ui::BodyPartView>(true);
}

// The renderer assigned on the part wins; otherwise the one on the part's own object is taken.
// That may be null, so callers check the result.
engine::Renderer* RendererOfPart(ui::BodyPartView* part) {
    if (part->Renderer) return part->Renderer.get();
    return part->gameObject()->GetComponent<engine::Renderer>();
}

// Killing with true first moves the tween to its end, so its last value is written before the
// pointer is dropped. Callers rely on this to start from a settled value.
void CompleteTween(std::shared_ptr<engine::Tween>& tween) {
    if (tween) tween->Kill(true);
    tween.reset();
}

}  // namespace

// --- glow -------------------------------------------------------------------------------------------

MaterialPropertyValues UnitMaterialsEffectsController::CreateMaterialInstance(engine::Renderer* renderer) {
    // Returned empty when there is no renderer or material: Material stays null, and the loops
    // over the instances skip such an entry.
    MaterialPropertyValues values;
    if (!renderer || !renderer->sharedMaterial()) return values;
    auto shared = renderer->sharedMaterial();
    // Working on a copy keeps the glow and the flash off the material asset, which other renderers
    // may share.
    auto copy = std::make_shared<engine::Material>(*shared);
    copy->set_name("INST_" + shared->name());
    copy->EnableKeyword(EFFECTS_ENABLED);
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    // Only the first slot is replaced; further materials of the renderer stay as they were and get
    // no glow.
    materials[0] = copy;
    renderer->set_sharedMaterials(std::move(materials));
    values.Material = copy;
    // The authored power must be read before it is cleared: an authored 2 is kept in ColorPower as
    // the glow's full strength, while the copy starts at 0.
    values.ColorPower = copy->GetFloat(kEffectPower);
    copy->SetFloat(kEffectPower, 0.0f);
    values.Render = engine::Ref<engine::Renderer>(renderer);
    return values;
}

namespace {

// Makes the instance the renderer's material again: something may have swapped it since.
void RestoreInstance(const MaterialPropertyValues& values) {
    // Nothing to do when the renderer is gone, no instance was made or the instance is still in
    // place. Otherwise writes to the instance would not show, since the renderer draws with
    // another material.
    engine::Renderer* renderer = values.Render.get();
    if (!renderer || !values.Material || renderer->sharedMaterial() == values.Material) return;
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    if (materials.empty())
        materials.push_back(values.Material);
    else
        materials[0] = values.Material;
    renderer->set_sharedMaterials(std::move(materials));
}

}  // namespace

UnitMaterialsEffectsController::UnitMaterialsEffectsController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<core::GodModeSettings> settings, GameUiService* callbackSource)
    : DataGroupController(data, std::move(logger)),
      _ColorPowerProperty(engine::Shader::PropertyToID(kEffectPower)),
      _GodModeSettings(settings ? std::move(settings) : std::make_shared<core::GodModeSettings>()) {
    // The body's entry is added even if it ends up with no object or materials, so it comes first
    // in the list and weapons follow it.
    ObjectMaterials body;
    if (UnitRootView* root = Data ? RootViewOf(Data->ViewData.get()) : nullptr)
        body.Object = engine::Ref<engine::GameObject>(root->gameObject());
    for (ui::BodyPartView* part : BodyPartsOf(Data.get()))
        if (engine::Renderer* renderer = RendererOfPart(part))
            body.Materials.push_back(CreateMaterialInstance(renderer));
    _ObjectMaterials.push_back(std::move(body));
    if (callbackSource) {
        // The UI service may hold the callback longer than this controller lives. The weak pointer
        // expires together with the controller, so the callback tests it before using this.
        std::weak_ptr<bool> alive = _Alive;
        callbackSource->AddCallbackToState<WinLoseState>(ui::CallbackType::OnEnter, [this, alive] {
            if (!alive.expired()) ActivateEffect(true);
        });
    }
}

// Fades the glow in or out when the immortal state changes. A repeated signal returns early, which
// keeps it from completing and restarting a running fade.
void UnitMaterialsEffectsController::DisplayImmortality(const DisplayImmortalitySignal& signal) {
    if (signal.IsActive == _IsDisplayed) return;
    _IsDisplayed = signal.IsActive;
    const bool active = _IsDisplayed;
    const float duration = active ? _GodModeSettings->EnableTime : _GodModeSettings->DisableTime;
    const engine::AnimationCurve* curve =
        active ? &_GodModeSettings->EnableCurve : &_GodModeSettings->DisableCurve;
    for (auto& entry : _ObjectMaterials)
        for (auto& values : entry.Materials) {
            if (!values.Material) continue;
            // The old fade is finished before the current power is read, so a quick on and off
            // starts the second fade from the first one's end value.
            CompleteTween(values.Tween);
            RestoreInstance(values);
            const float current = values.Material->GetFloat(_ColorPowerProperty);
            const float target = active ? values.ColorPower : 0.0f;
            std::shared_ptr<engine::Material> material = values.Material;
            const int property = _ColorPowerProperty;
            // The curve pointer leads into the settings object, so the tween holds the shared
            // pointer as well; otherwise the curve could be destroyed while the fade runs.
            const auto settings = _GodModeSettings;
            values.Tween = engine::Tweens::Float(
                current, target, duration, [material, property, curve, settings, current, target](float x) {
                    // x runs from current to target and t is its share of the way. Going from 0 to
                    // 2, the midpoint gives x = 1 and t = 0.5; a curve value of 0.5 there writes
                    // 0.5. A fade out ends at x = 0, so its last power is 0 whatever the curve
                    // gives.
                    const float t = engine::Mathf::InverseLerp(current, target, x);
                    material->SetFloat(property, curve->Evaluate(t) * x);
                });
            // The curve already shapes the fade, so x itself has to advance evenly with time.
            values.Tween->SetEase(engine::Ease::Linear);
        }
}

// Sets the power without a fade. A running fade is completed first, or its next step would
// overwrite the value.
void UnitMaterialsEffectsController::ActivateEffect(bool isActive) {
    for (auto& entry : _ObjectMaterials)
        for (auto& values : entry.Materials) {
            if (!values.Material) continue;
            CompleteTween(values.Tween);
            RestoreInstance(values);
            values.Material->SetFloat(_ColorPowerProperty, isActive ? values.ColorPower : 0.0f);
        }
}

void UnitMaterialsEffectsController::OnWeaponReconstructed(const weapons::ReconstructWeaponViewSignal&) {
    // With no equipment, active item or weapon view there is no model to take renderers from, so
    // the signal is ignored.
    if (!Data || !Data->ItemEquipmentData || !Data->ItemEquipmentData->ActiveItem()) return;
    auto container = std::dynamic_pointer_cast<weapons::WeaponViewsContainer>(
        Data->ItemEquipmentData->ActiveItem()->ViewContainer);
    engine::GameObject* weapon = container && container->Views ? container->Views->gameObject() : nullptr;
    if (!weapon) return;
    // A weapon handled before is skipped. A second pass would copy the instance and record its
    // current power, 0 while the glow is down, as the authored one.
    for (const auto& entry : _ObjectMaterials)
        if (entry.Object.get() == weapon) return;
    ObjectMaterials added;
    added.Object = engine::Ref<engine::GameObject>(weapon);
    // A new weapon starts without the glow even while the unit is immortal.
    for (engine::Renderer* renderer : weapon->GetComponentsInChildren<engine::Renderer>(true))
        if (renderer->sharedMaterial()) added.Materials.push_back(CreateMaterialInstance(renderer));
    _ObjectMaterials.push_back(std::move(added));
}

void UnitMaterialsEffectsController::Dispose() {
    *_Alive = false;
    for (auto& entry : _ObjectMaterials)
        for (auto& values : entry.Materials) {
            // Completing a fade writes its end value, so this has to come before the power is set
            // to 0. The instances stay on their renderers with the effect turned off.
            CompleteTween(values.Tween);
            if (!values.Material) continue;
            values.Material->SetFloat(_ColorPowerProperty, 0.0f);
            values.Material->DisableKeyword(EFFECTS_ENABLED);
        }
}

// --- hit flash --------------------------------------------------------------------------------------

HitFeedbackToUnitMaterialController::HitFeedbackToUnitMaterialController(
    const std::shared_ptr<shared::protocol::IDataGroup>& data, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<HitFeedbackSettings> settings)
    : DataGroupController(data, std::move(logger)),
      _HitFeedbackSettings(settings ? std::move(settings) : std::make_shared<HitFeedbackSettings>()),
      _PropertyId(engine::Shader::PropertyToID("_Emission")) {
    // _Renderers and _Emissions are filled in step, so index i means the same part in both. A
    // renderer without a material still gets a 0 to keep them aligned.
    for (ui::BodyPartView* part : BodyPartsOf(Data.get())) {
        engine::Renderer* renderer = RendererOfPart(part);
        if (!renderer) continue;
        _Renderers.emplace_back(renderer);
        _Emissions.push_back(renderer->sharedMaterial() ? renderer->sharedMaterial()->GetFloat(_PropertyId)
                                                        : 0.0f);
    }
}

void HitFeedbackToUnitMaterialController::OnFeedback(
    const std::shared_ptr<HitFeedbackToUnitMaterialSignal>&) {
    CompleteTween(_Tween);
    // The renderers and emissions are copied: the tween may outlive a disposal it is completed by.
    auto renderers = _Renderers;
    auto emissions = _Emissions;
    auto settings = _HitFeedbackSettings;
    const int property = _PropertyId;
    // The tween supplies only the progress from 0 to 1; the settings give its duration and the
    // curve gives the brightness at each point.
    _Tween = engine::Tweens::Float(
        0.0f, 1.0f, settings->MaterialEmissionTime, [renderers, emissions, settings, property](float x) {
            // The curve's value is added to the emission stored at construction, not to the
            // current one, so repeated hits do not build up: a stored 0.2 and a curve value of 0.5
            // give 0.7.
            const float add = settings->MaterialEmissionCurve.Evaluate(x);
            for (std::size_t i = 0; i < renderers.size(); ++i) {
                // A renderer may be destroyed or lose its material during the flash, so both are
                // checked at each step.
                engine::Renderer* renderer = renderers[i].get();
                if (renderer && renderer->sharedMaterial())
                    renderer->sharedMaterial()->SetFloat(property, emissions[i] + add);
            }
        });
}

void HitFeedbackToUnitMaterialController::Dispose() {
    // Jumps to the end of the flash instead of leaving the material at the brightness of the
    // moment.
    CompleteTween(_Tween);
}

// --- service ----------------------------------------------------------------------------------------

void UnitMaterialEffectsContextService::Load() {
    // Registration comes before the subscription to DataCreatedSignal, whose handler asks the
    // getter for this group.
    matchnet::protocol::DataGroupGetter::Register<UnitMaterialDataGroup>();
    // Without the settings service both pointers stay null and the controllers fall back to
    // default settings.
    if (_SettingsGameService) {
        _GodMode = _SettingsGameService->GetSettings<core::GodModeSettings>();
        _HitFeedback = _SettingsGameService->GetSettings<HitFeedbackSettings>();
    }
    auto& bus = *_SignalBus;
    // GetSubscriptions routes the same three signal types, so the two lists have to be kept in
    // step.
    ControllersProcessor->SubscribeSignal<HitFeedbackToUnitMaterialSignal>(bus, this);
    ControllersProcessor->SubscribeSignal<DisplayImmortalitySignal>(bus, this);
    ControllersProcessor->SubscribeSignal<weapons::ReconstructWeaponViewSignal>(bus, this);
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
    if (_GameUiService) {
        // The look is read when a screen opens, not here. OnEndGame fills both references, so a
        // screen that opens earlier finds them empty and Apply does nothing.
        std::weak_ptr<bool> alive = _Alive;
        _GameUiService->AddCallbackToState<MvpShowGameState>(ui::CallbackType::OnEnter, [this, alive] {
            if (!alive.expired()) Apply(_NoneGodMode);
        });
        _GameUiService->AddCallbackToState<TeamResultsState>(ui::CallbackType::OnEnter, [this, alive] {
            if (!alive.expired()) Apply(_TargetGodModeSettings);
        });
    }
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) { OnEndGame(s.WinnerTeamIndex); }, this);
}

void UnitMaterialEffectsContextService::Unload() {
    *_Alive = false;
    UnloadControllers();
}

DataControllersProcessor::Controllers UnitMaterialEffectsContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // The flash reads the instances the glow makes: the glow comes first.
    return {std::make_shared<UnitMaterialsEffectsController>(group, _Logger, _GodMode, _GameUiService.get()),
            std::make_shared<HitFeedbackToUnitMaterialController>(group, _Logger, _HitFeedback)};
}

DataControllersProcessor::Routes UnitMaterialEffectsContextService::GetSubscriptions() {
    return {
        SignalSubscription<HitFeedbackToUnitMaterialSignal, HitFeedbackToUnitMaterialController>::Subscribe(
            [](HitFeedbackToUnitMaterialController& c) {
                // The handler holds a plain reference to the controller, so it must not be called
                // after the controller is destroyed.
                return [&c](const std::shared_ptr<HitFeedbackToUnitMaterialSignal>& s) { c.OnFeedback(s); };
            }),
        SignalSubscription<DisplayImmortalitySignal, UnitMaterialsEffectsController>::Subscribe(
            [](UnitMaterialsEffectsController& c) {
                return [&c](const DisplayImmortalitySignal& s) { c.DisplayImmortality(s); };
            }),
        SignalSubscription<weapons::ReconstructWeaponViewSignal, UnitMaterialsEffectsController>::Subscribe(
            [](UnitMaterialsEffectsController& c) {
                return [&c](const weapons::ReconstructWeaponViewSignal& s) { c.OnWeaponReconstructed(s); };
            })};
}

void UnitMaterialEffectsContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<UnitMaterialDataGroup>(unit);
    // A unit without the group or its id gets no controllers, as it is set up under that id.
    if (!group || !group->IdData) return;
    // This client's own unit is remembered because OnEndGame needs its team.
    if (group->CurrentData && group->CurrentData->IsCurrent()) _CurrentDataGroup = group;
    SetupUnit(group->IdData->Id, group);
}

template <class TKind>
engine::Ref<core::GlobalGodModeSettings> UnitMaterialEffectsContextService::Resolve() {
    // With no container or no registration for TKind the result is an empty reference, which Apply
    // skips.
    if (!core::ContainerHolder::Exists()) return {};
    auto& container = *core::ContainerHolder::Container();
    if (!container.IsRegistred<TKind>()) return {};
    return engine::Ref<core::GlobalGodModeSettings>(container.Resolve<TKind>().get());
}

void UnitMaterialEffectsContextService::OnEndGame(std::optional<std::int32_t> winnerTeamIndex) {
    if (!_CurrentDataGroup) return;
    // For team 1, no winner gives the draw look, winner 1 the win look and winner 0 the defeat
    // look. Without team data the index is -1, so a winner of 0 or more counts as a defeat.
    const std::int32_t team = _CurrentDataGroup->TeamData ? _CurrentDataGroup->TeamData->Index : -1;
    if (!winnerTeamIndex)
        _TargetGodModeSettings = Resolve<core::DrawGodModeSettings>();
    else if (*winnerTeamIndex == team)
        _TargetGodModeSettings = Resolve<core::WinGodModeSettings>();
    else
        _TargetGodModeSettings = Resolve<core::DefeatGodModeSettings>();
    _NoneGodMode = Resolve<core::NoneGodModeSettings>();
}

void UnitMaterialEffectsContextService::Apply(
    const engine::Ref<core::GlobalGodModeSettings>& settings) const {
    if (core::GlobalGodModeSettings* live = settings.get()) live->ApplySettings(true);
}

}  // namespace fox::battle::hud

FOX_TYPE(fox::battle::hud::UnitMaterialDataGroup)
FOX_TYPE(fox::battle::hud::UnitMaterialsEffectsController)
FOX_TYPE(fox::battle::hud::HitFeedbackToUnitMaterialController)
FOX_TYPE(fox::battle::hud::UnitMaterialEffectsContextService)
