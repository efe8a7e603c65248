/*
 * Keeps the crosshair panel in step with the local player. Load finds the views, gathers the
 * sights and subscribes; the unit marked as the current client then arrives by signal and supplies
 * the data group and the action state machine. State callbacks swap sights and show or hide the
 * reload view and the glow, while LateTick polls the data group for colours, spread, range and
 * ammunition. The two paths meet in currentSight_, isGlowVisible_ and reloading_, so a change to
 * one has to respect the other. The grenade timer runs beside them on signals of its own.
 */
#include "battle/aim/crosshair/CrossHairContextService.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/aim/crosshair/CrossHairSignals.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/GrenadeSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "engine/math/Mathf.h"
#include "match-network/items/ItemConfigJson.h"
#include "match-network/prewarm/processors/SightPreWarmProcessor.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/state/DataCreatedSignal.h"
#include "runtime/Json.h"

namespace fox::battle::aim {

// --- grenade timer ----------------------------------------------------------------------------------

CrossHairGrenadeController::CrossHairGrenadeController(std::shared_ptr<core::SignalBus> signalBus,
                                                       std::shared_ptr<CrossHairSettings> settings,
                                                       ui::CrossHairPanel* crossHairPanel)
    : _SignalBus(std::move(signalBus)), _Settings(std::move(settings)) {
    // The panel may be null; the views then stay empty and the handlers below skip them. Passing
    // true also finds children that are inactive at this moment.
    if (crossHairPanel) {
        engine::GameObject* root = crossHairPanel->gameObject();
        _View = engine::Ref<CrossHairGrenadeView>(root->GetComponentInChildren<CrossHairGrenadeView>(true));
        _Text = engine::Ref<CrossHairGrenadeTimerText>(
            root->GetComponentInChildren<CrossHairGrenadeTimerText>(true));
        _Background = engine::Ref<CrossHairGrenadeBackgroundView>(
            root->GetComponentInChildren<CrossHairGrenadeBackgroundView>(true));
    }
    // Starts hidden, until a display signal asks for the timer.
    if (_View) _View->SetActive(false, FadeTime);
    links_ += _SignalBus->SubscribeScoped<consumables::DisplayConsumableTimerSignal>(
        [this](const consumables::DisplayConsumableTimerSignal& s) {
            if (_View) _View->SetActive(s.IsActive, FadeTime);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<GrenadeTimerUpdateSignal>(
        [this](const GrenadeTimerUpdateSignal& s) {
            if (engine::Image* image = _Background ? _Background->Image() : nullptr) {
                // Stages other than 0 and 1 leave the colour as it was; the text below is updated
                // for any stage.
                if (s.Stage == 0) image->set_color(_Settings->TakedColor);
                if (s.Stage == 1) image->set_color(_Settings->ThrowedColor);
            }
            if (_Text) _Text->set_Text(std::to_string(s.Second));
        },
        this);
}

void CrossHairGrenadeController::Unload() {
    links_.Reset();
}

// --- crosshair --------------------------------------------------------------------------------------

void CrossHairContextService::Load() {
    // Registered ahead of the DataCreatedSignal subscription, whose handler asks DataGroupGetter
    // for this group.
    matchnet::protocol::DataGroupGetter::Register<PlayerDataGroup>();
    if (!_SettingsGame) _SettingsGame = std::make_shared<core::SettingsGameService>();
    if (!_UserSettings) _UserSettings = core::FGSettingsService::Defaults();
    _Settings = _SettingsGame->GetSettings<CrossHairSettings>();
    if (_UiService) _Panel = engine::Ref<ui::CrossHairPanel>(_UiService->GetPanel<ui::CrossHairPanel>());
    if (ui::CrossHairPanel* panel = _Panel.get()) {
        _View = engine::Ref<CrossHairView>(panel->gameObject()->GetComponentInChildren<CrossHairView>(true));
        reloadView_ = engine::Ref<CrossHairReloadView>(
            panel->gameObject()->GetComponentInChildren<CrossHairReloadView>(true));
    }
    // Built even without a panel, so _Grenade can be unloaded the same way in either case.
    _Grenade = std::make_unique<CrossHairGrenadeController>(_SignalBus, _Settings, _Panel.get());

    // The pre-warmed sights go behind everything else on the panel, in their own layout.
    auto* prewarmed =
        _BattlePreWarmService ? _BattlePreWarmService->GetData<matchnet::SightPreWarmProcessor>() : nullptr;
    if (prewarmed && _Panel)
        for (const auto& [type, sight] : prewarmed->Sights()) {
            // An empty entry is left out of sights_, so SelectSight can still try to load that
            // kind.
            if (!sight) continue;
            sight->transform()->SetParent(_Panel->transform(), false);
            sight->transform()->SetAsFirstSibling();
            sights_[type] = sight;
        }
    // Chosen before this service listens to any signal, so the first temporary sight has one to go
    // back to.
    SelectSight(core::SightType::ARSight);

    links_ += _SignalBus->SubscribeScoped<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(s->Data);
        },
        this);
    links_ += _SignalBus->SubscribeScoped<weapons::UpdateActiveWeaponSignal>(
        [this](const weapons::UpdateActiveWeaponSignal& s) {
            // IsLocal is false until the local unit is known, which also protects
            // UpdateCurrentWeapon: it reads the data group without a check.
            if (IsLocal(s.Data.get())) UpdateCurrentWeapon();
        },
        this);
    links_ += _SignalBus->SubscribeScoped<weapons::AimingAnimatorSignal>(
        [this](const weapons::AimingAnimatorSignal& s) {
            if (!IsLocal(s.Id.get())) return;
            // Leaving aim always brings the assault-rifle sight back, whatever was shown before.
            SelectSight(s.IsAiming ? core::SightType::EmptySight : core::SightType::ARSight);
        },
        this);
    if (_EngineEventProvider)
        lateUpdate_ = _EngineEventProvider->OnLateUpdate().Subscribe([this] { LateTick(); });

    auto setting = _UserSettings->GetValue<bool>("ShootByButtonEnabled");
    // Applies the present value once, as the subscription below reports changes. A missing setting
    // counts as false and leaves the glow visible.
    ApplyShootByButton(setting && setting->Value());
    if (setting) setting_ = setting->Changed().Subscribe([this](bool value) { ApplyShootByButton(value); });
}

// Stops the frame callback first, then the setting, the grenade timer, the state callbacks and the
// signals. These callbacks hold a plain pointer to this service, so none may outlive it.
void CrossHairContextService::Unload() {
    lateUpdate_.Reset();
    setting_.Reset();
    if (_Grenade) _Grenade->Unload();
    // These are plain disposables kept by shared pointer, so they are ended by hand before the
    // list is cleared.
    for (const auto& subscription : stateSubscriptions_) subscription->Dispose();
    stateSubscriptions_.clear();
    links_.Reset();
}

// Null means the kind was neither pre-warmed nor loaded yet; nothing is loaded here.
core::SightView* CrossHairContextService::Sight(core::SightType type) const {
    auto it = sights_.find(type);
    return it == sights_.end() ? nullptr : it->second.get();
}

// Makes the sight of this kind current and remembers the one it replaces. The memory is one deep:
// after ARSight then DotSight a restore brings ARSight back, but a further selection in between
// would overwrite it.
void CrossHairContextService::SelectSight(core::SightType type) {
    previousSight_ = currentSight_;
    // Hiding comes before showing, so choosing the kind already on screen hides it and then shows
    // it again instead of leaving it hidden.
    if (core::SightView* previous = previousSight_.get()) previous->gameObject()->SetActive(false);
    core::SightView* sight = Sight(type);
    if (!sight && _ResourceLoaderService && _Panel) {
        auto* loaded = static_cast<core::SightView*>(_ResourceLoaderService->LoadResourceOnScene(
            rt::TypeOf<core::SightView>(), std::string("Prefabs/UI/Sights/") + core::SightTypeName(type),
            _Panel->transform(), false));
        if (loaded) {
            loaded->transform()->SetAsFirstSibling();
            // Kept for the next time, so a kind is loaded on first use and found by Sight
            // afterwards.
            sights_[type] = engine::Ref<core::SightView>(loaded);
            sight = loaded;
        }
    }
    // A kind neither pre-warmed nor loadable shows no sight until another kind is chosen.
    if (!sight && _Logger) _Logger->LogWarning(std::string("No sight of kind ") + core::SightTypeName(type));
    // May be set to empty. LateTick then skips colour and spread, and previousSight_ still holds
    // the old sight for a restore.
    currentSight_ = engine::Ref<core::SightView>(sight);
    if (sight) sight->gameObject()->SetActive(true);
}

// Swaps the two sights, so a second call in a row undoes the first. With nothing remembered the
// current sight stays.
void CrossHairContextService::RestorePreviousSight() {
    if (!previousSight_) return;
    std::swap(currentSight_, previousSight_);
    // The same order as in SelectSight: if both refer to one sight, it must end up shown.
    if (core::SightView* previous = previousSight_.get()) previous->gameObject()->SetActive(false);
    if (core::SightView* current = currentSight_.get()) current->gameObject()->SetActive(true);
}

void CrossHairContextService::ApplyShootByButton(bool shootByButton) {
    // Remembered as well as applied, because the end of grenade aiming restores the glow from this
    // flag and LateTick reads it for the ring's alpha.
    isGlowVisible_ = !shootByButton;
    SetGlowShown(isGlowVisible_);
}

void CrossHairContextService::SetGlowShown(bool shown) {
    if (_View && _View->Glow) _View->Glow->gameObject()->SetActive(shown);
}

void CrossHairContextService::SetReloadViewShown(bool shown) {
    if (reloadView_) reloadView_->gameObject()->SetActive(shown);
}

// Compares id values, not pointers, so a separate id object for the same unit still matches. A
// null id or a local unit without id data gives false.
bool CrossHairContextService::IsLocal(const shared::protocol::IdIntData* id) const {
    return id && LocalUserUnitDataGroup && LocalUserUnitDataGroup->IdData &&
           LocalUserUnitDataGroup->IdData->Id == id->Id;
}

// Needs LocalUserUnitDataGroup to be set. With no equipment, active item or weapon, CurrentWeapon
// becomes null and LateTick leaves the clip gauge alone.
void CrossHairContextService::UpdateCurrentWeapon() {
    const auto& equipment = LocalUserUnitDataGroup->ItemEquipmentData;
    const auto& active = equipment ? equipment->ActiveItem() : nullptr;
    CurrentWeapon =
        active && active->Weapon ? active->Weapon->GetData<shared::protocol::GunGamePlayData>() : nullptr;
}

void CrossHairContextService::OnUnitCreated(const std::shared_ptr<shared::protocol::UnitData>& unit) {
    // The first unit marked as current is kept; later units are ignored, so the state callbacks
    // are not subscribed twice.
    if (LocalUserUnitDataGroup) return;
    auto current = unit->GetData<shared::protocol::CurrentClientData>();
    if (!current || !current->IsCurrent()) return;
    LocalUserUnitDataGroup = matchnet::protocol::DataGroupGetter::GetDataGroupClient<PlayerDataGroup>(*unit);
    // Read here too, since a weapon that was already active before this unit was known would
    // otherwise wait for the next weapon signal.
    UpdateCurrentWeapon();
    auto machine = LocalUserUnitDataGroup->StateData
                       ? LocalUserUnitDataGroup->StateData->DataMachine<weapons::ActionStateMachine>()
                       : nullptr;
    // Without a state machine the sights do not follow actions, but LateTick still works from the
    // data group.
    if (!machine) return;
    // Subscribes an action that ignores the state object and stores the subscription for Unload. S
    // appears in no argument, so it has to be named at each call. The machine is captured by
    // reference, which is fine as the helper is used within this method alone.
    auto on = [this, &machine]<class S>(CallbackType type, std::function<void()> action) {
        stateSubscriptions_.push_back(
            machine->template SubscribeToState<S>(type, [action = std::move(action)](S&) { action(); }));
    };
    on.template operator()<weapons::GrenadeAimingState>(CallbackType::OnEnter, [this] {
        SelectSight(core::SightType::DotSight);
        SetReloadViewShown(false);
        if (reloadView_) reloadView_->TryAbortReload();
        SetGlowShown(false);
    });
    on.template operator()<weapons::GrenadeAimingState>(CallbackType::OnExit, [this] {
        RestorePreviousSight();
        SetReloadViewShown(true);
        // Goes back to what the setting allows, not simply to shown, so a player who shoots by
        // button gets no glow after a throw.
        SetGlowShown(isGlowVisible_);
    });
    on.template operator()<weapons::ReloadState>(CallbackType::OnEnter, [this] {
        // Stops LateTick from writing the clip's fullness over the reload display until the state
        // is left.
        reloading_ = true;
        if (reloadView_) reloadView_->ProcessReload();
        SelectSight(core::SightType::DotSight);
    });
    on.template operator()<weapons::ReloadState>(CallbackType::OnExit, [this] {
        reloading_ = false;
        // Called on any exit from the state, whether the reload was finished or cut short.
        if (reloadView_) reloadView_->TryAbortReload();
        RestorePreviousSight();
    });
    // Shared by healing, switching weapons and melee. Unlike grenade aiming it leaves the glow
    // untouched, and unlike reloading it hides the reload view.
    auto busyEnter = [this] {
        SelectSight(core::SightType::DotSight);
        if (reloadView_) reloadView_->TryAbortReload();
        SetReloadViewShown(false);
    };
    auto busyExit = [this] {
        RestorePreviousSight();
        SetReloadViewShown(true);
    };
    on.template operator()<weapons::HealState>(CallbackType::OnEnter, busyEnter);
    on.template operator()<weapons::HealState>(CallbackType::OnExit, busyExit);
    on.template operator()<weapons::SwitchWeaponState>(CallbackType::OnEnter, busyEnter);
    on.template operator()<weapons::SwitchWeaponState>(CallbackType::OnExit, busyExit);
    on.template operator()<weapons::MeleeState>(CallbackType::OnEnter, busyEnter);
    on.template operator()<weapons::MeleeState>(CallbackType::OnExit, busyExit);
}

namespace {

// An empty provider would throw when called. Callers pass the neutral value: 1 for factors, 0 for
// ranges and amounts that are added.
float ValueOfOr(const shared::protocol::Provider<float()>& value, float otherwise) {
    return value ? value() : otherwise;
}

}  // namespace

// Brings the views up to date with the data group once per late update. Until the local unit is
// known, or without a CrossHairView, it does nothing.
void CrossHairContextService::LateTick() {
    if (!LocalUserUnitDataGroup || !_View) return;
    const PlayerDataGroup& unit = *LocalUserUnitDataGroup;
    const CrossHairSettings& settings = *_Settings;

    // The ring narrows as the focus rises: GlowFactorA + MaxGlowSize just above 0, GlowFactorA at 100.
    engine::Vector2 size{0, 0};
    const float glow = unit.GlowData ? unit.GlowData->CurrentGlow : 0.0f;
    if (unit.GlowData && unit.GlowData->GlowImplemented && unit.GlowData->GlowImplemented()) {
        // With GlowFactorA = 50 and MaxGlowSize = 100, a glow of 25 gives 125 and a glow of 100
        // gives 50.
        const float c = settings.GlowFactorA - settings.MaxGlowSize * (glow / 100.0f - 1.0f);
        size = engine::Vector2(c, c);
        // The size is written when it differs from the last one written, which spares the layout
        // needless changes.
        if (!(size == glowSize_)) {
            if (_View->Glow && _View->Glow->RectTransform) _View->Glow->RectTransform->set_sizeDelta(size);
            glowSize_ = size;
        }
        _View->SetGlowColor(engine::Color::Lerp(settings.NormalColor, settings.GlowEndColor, glow / 100.0f));
    }
    // If the weapon does not implement glow, size is still zero here and the ring is made
    // transparent.
    const float alpha = !(size == engine::Vector2(0, 0)) && glow != 0.0f && isGlowVisible_ ? 1.0f : 0.0f;
    if (alpha != glowAlpha_) {
        if (_View->Glow && _View->Glow->CanvasGroup) _View->Glow->CanvasGroup->set_alpha(alpha);
        glowAlpha_ = alpha;
    }

    const bool targeted = unit.EnemyDetectionData && unit.EnemyDetectionData->EnemyTargeted.Value();
    // Set every frame rather than on change, because currentSight_ may have been swapped since the
    // last one.
    if (core::SightView* sight = currentSight_.get())
        sight->SetColor(targeted ? settings.AimColor : settings.NormalColor);

    if (const auto& shoot = unit.ShootData) {
        const float range = ValueOfOr(shoot->WeaponRange, 0.0f);
        const auto& distance = unit.AutoShootData ? unit.AutoShootData->TargetDistance : std::nullopt;
        // The mark needs a focused enemy beyond the weapon's range and a player who is not aiming;
        // otherwise it is switched off below.
        if (distance && !shoot->IsAiming && *distance > range && targeted) {
            if (_View->TooFarMark) _View->TooFarMark->set_enabled(true);
            // A target barely out of range still reads as one unit short.
            const int missing = static_cast<int>(std::floor(*distance - range));
            if (_View->DistanceText) _View->DistanceText->set_text(std::to_string(missing < 2 ? 1 : missing));
        } else if (_View->TooFarMark) {
            _View->TooFarMark->set_enabled(false);
        }
        const float a = shoot->IsAiming ? ValueOfOr(shoot->AimSpreadMod, 1.0f) : 1.0f;
        const float b =
            unit.MoveData && unit.MoveData->IsCrouching ? ValueOfOr(shoot->CrouchSpreadMod, 1.0f) : 1.0f;
        float m = 0.0f;
        if (engine::CharacterController* body = CharacterControllerOf(unit.CharacterControllerData.get())) {
            const engine::Vector3 v = body->velocity();
            // Takes the faster horizontal axis, not the length of the vector: 3 along x and 4
            // along z count as 4. Vertical speed is ignored, so a fall alone does not widen the
            // spread.
            m = std::max(std::abs(v.z), std::abs(v.x)) * ValueOfOr(shoot->MoveSpreadMod, 0.0f);
            // A NaN would carry through the sum below into the sight's size.
            if (std::isnan(m)) m = 0.0f;
        }
        // With SpreadFactorB = 10, SpreadFactorA = 2, a = 0.5, b = 1 and a bracket sum of 4, s is
        // 14. SpreadFactorB is the part that neither stance nor movement changes.
        const float s = settings.SpreadFactorB +
                        settings.SpreadFactorA *
                            (a * b * (m + ValueOfOr(shoot->MinSpreadRadius, 0.0f) + shoot->SpreadHeat));
        if (core::SightView* sight = currentSight_.get()) sight->SetCrossHairSpread(engine::Vector2(s, s));
    }

    if (!reloading_ && CurrentWeapon && CurrentWeapon->Ammunition && reloadView_) {
        const auto& ammo = *CurrentWeapon->Ammunition;
        // Empty has a display of its own. Otherwise the clip size must be above zero to divide by,
        // and the casts keep 15 of 30 rounds at 0.5 where integer division would give 0.
        if (ammo.InClip == 0)
            reloadView_->SetEmptyClip();
        else if (ammo.ClipSize > 0)
            reloadView_->SetClipFullness(static_cast<float>(ammo.InClip) / static_cast<float>(ammo.ClipSize));
    }
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::CrossHairContextService)
