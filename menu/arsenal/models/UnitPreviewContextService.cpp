/*
 * Shows the player's unit on its turntable, with the weapon in its hands, and plays idle
 * animations at random intervals. Changes of body parts lead to a numbered construction, and its
 * delivery places the unit under the point. The weapon comes separately, by signal, and may arrive
 * before the unit; it is then kept until the unit is there. The animator is found when a weapon is
 * attached, and the idle step waits for it.
 */
#include "menu/arsenal/models/UnitPreviewContextService.h"

#include <algorithm>
#include <utility>

#include "battle/common/equipment/EquipmentSelectionViews.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/common/weapons/WeaponViewExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "core/scenes/LoadingScreenCheckSignal.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "menu/arsenal/context/ArsenalClickSignals.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/input/BackClickSignal.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

namespace {

// This key is separate from the weapon's loading key, so each preview lifts just its own block.
void FireUnitLoadingKey(core::SignalBus& bus, bool active) {
    bus.FireSignal(ui::ScreenBlockSignal{std::make_shared<ui::UnitLoadingKey>(active)});
}

// The result is a point in game time, not a duration. At time 100 with a drawn wait of 7 it gives
// 107, which IdleStep compares with the clock.
float NextIdleTime() {
    return engine::Time::time() +
           engine::Random::Range(UnitPreviewContextService::MIN_TIME, UnitPreviewContextService::MAX_TIME);
}

}  // namespace

std::vector<const rt::Type*> UnitPreviewContextService::PreviewedStates() const {
    return {&rt::TypeOf<ui::UnitConstructionUIState>(), &rt::TypeOf<ui::ArsenalState>(),
            &rt::TypeOf<ui::MainMenuState>(), &rt::TypeOf<ui::AvatarSelectState>()};
}

void UnitPreviewContextService::Load() {
    PreviewContextService<UnitPreviewPoint>::Load();
    // Must come before the first OnObjectUpdated, which does nothing while there is no
    // constructor.
    _ModelConstructor = std::make_unique<battle::UnitModelConstructor>(
        ResourceLoaderService, _BattlePreWarmService, CoroutineExecutor);
    OnRotated = [this] {
        if (_SignalBus) _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
    };
    OnObjectUpdated();
    // Cleared first so that loading again does not list the variants twice. Numbering starts at 1,
    // which leaves 0 free to mean that no variant was played last.
    _animationVariants.clear();
    for (std::int32_t variant = 1; variant <= MAX_VARIANTS_COUNT; ++variant)
        _animationVariants.push_back(variant);
    _FixedTime = NextIdleTime();
    if (_EventProvider) _IdleLink = _EventProvider->OnUpdate().Subscribe([this] { IdleStep(); });
}

void UnitPreviewContextService::Unload() {
    PreviewContextService<UnitPreviewPoint>::Unload();
    // Gives up the link to the update event, through which IdleStep is called.
    _IdleLink = {};
}

void UnitPreviewContextService::SetupCallbacks() {
    using ui::CallbackType;
    OnState<ui::ArsenalState>(CallbackType::OnEnter, [this] { OnObjectUpdated(); });
    // The unit lets go of its weapon while the arsenal shows weapons.
    OnState<ui::WeaponSelectionUIState>(CallbackType::OnEnter, [this] { _DisposeAction(); });
}

void UnitPreviewContextService::SetupSignalBus() {
    auto& bus = *_SignalBus;
    bus.Subscribe<BodyPartClickSignal>([this](const BodyPartClickSignal&) { OnObjectUpdated(); }, this);
    bus.Subscribe<BodyPartSlotClickSignal>([this](const BodyPartSlotClickSignal&) { OnObjectUpdated(); },
                                           this);
    bus.Subscribe<battle::equipment::SelectEquipmentClickSignal>(
        [this](const battle::equipment::SelectEquipmentClickSignal&) { OnObjectUpdated(); }, this);
    bus.Subscribe<SharedWeaponConstructedSignal>(
        [this](const SharedWeaponConstructedSignal& signal) { AttachWeapon(signal); }, this);
    // These three signals change no body part, so they refresh the point without asking for a
    // construction.
    auto turnBack = [this] { RefreshPreviewPoint(true, false, std::nullopt); };
    bus.Subscribe<ui::ToUnitConstructionSignal>(
        [turnBack](const ui::ToUnitConstructionSignal&) { turnBack(); }, this);
    bus.Subscribe<ui::ToArsenalSignal>([turnBack](const ui::ToArsenalSignal&) { turnBack(); }, this);
    bus.Subscribe<ui::BackClickSignal>([turnBack](const ui::BackClickSignal&) { turnBack(); }, this);
}

// Asks for a construction when the displayed parts differ from those last requested. Entering the
// arsenal again with the same parts therefore neither blocks the screen nor builds anything.
void UnitPreviewContextService::OnObjectUpdated() {
    if (!ClientData || !_ModelConstructor) return;
    std::vector<battle::BodyPartConstructionData> datas = DisplayableBodyPartDatas(*ClientData);
    if (_PreviousConstructionDatas && *_PreviousConstructionDatas == datas) return;
    _PreviousConstructionDatas = std::move(datas);
    FireUnitLoadingKey(*_SignalBus, true);
    Construct();
}

// Takes the parts from the member rather than from an argument, so a rebuild after a late delivery
// uses the newest set. The number is drawn first and tells the callbacks which request they
// answer.
void UnitPreviewContextService::Construct() {
    const std::int32_t request = _Requests.Next();
    battle::UnitModelConstructorData data;
    data.TemplatePaths = _PreviousConstructionDatas;
    _ModelConstructor->Construct(
        data, battle::LoadingContext{battle::LoadingSource::ArsenalLoad},
        WhileAlive<core::ViewsContainer*>(
            [this, request](core::ViewsContainer* root) { OnDelivered(request, root); }),
        WhileAlive<const std::string&>(
            [this, request](const std::string& message) { OnFailed(request, message); }));
}

void UnitPreviewContextService::OnFailed(std::int32_t request, const std::string& message) {
    core::ConsoleLog::LogError("The unit preview could not be built: " + message);
    // An older construction's failure must not clear the remembered parts or lift the block, since
    // both now belong to a newer request.
    if (!_Requests.IsLatest(request)) return;
    // The same parts asked for again are tried again.
    _PreviousConstructionDatas.reset();
    FireUnitLoadingKey(*_SignalBus, false);
}

void UnitPreviewContextService::OnDelivered(std::int32_t request, core::ViewsContainer* root) {
    if (!root) return;
    if (!_Requests.IsLatest(request)) {
        // The stale construction switched the shown parts to its own: the newest set is shown again.
        if (RebuildsShownModel(_Requests, request) && _PreviousConstructionDatas) Construct();
        return;
    }
    _Requests.Delivered(request);
    FireUnitLoadingKey(*_SignalBus, false);
    _SignalBus->FireSignal(ui::UIBackgroundUpdateIntentSignal{});
    if (engine::Transform* point = PointTransform()) {
        engine::Transform* node = root->transform();
        // Parenting comes first because the position and rotation set next are relative to the
        // parent. They put the unit exactly on the point, facing as it does.
        node->SetParent(point, true);
        node->set_localPosition(engine::Vector3{0, 0, 0});
        node->set_localRotation(engine::Quaternion::identity);
    }
    // With no weapon waiting the unit is reported as loaded here; otherwise AttachWeapon reports
    // it, so each shown delivery reports once.
    if (_ConstructedSignals.empty()) return FireLoaded();
    // A copy is needed: the list is cleared on the next line, and AttachWeapon may fill it again
    // while it still reads the signal.
    const SharedWeaponConstructedSignal newest = _ConstructedSignals.back();
    _ConstructedSignals.clear();
    AttachWeapon(newest);
}

// Hangs the weapon on the unit's gun root and links it to the third-person view. It is called when
// the weapon's signal arrives and again from OnDelivered for a weapon that was kept. Both ways out
// report the unit as loaded.
void UnitPreviewContextService::AttachWeapon(const SharedWeaponConstructedSignal& signal) {
    engine::Transform* point = PointTransform();
    auto* gunRoot =
        point ? point->gameObject()->GetComponentInChildren<battle::weapons::GunRootView>(true) : nullptr;
    core::ViewsContainer* weapon = signal.View.get();
    if (!gunRoot) {
        // No unit with a gun root stands under the point yet. The list is replaced, not extended,
        // so it holds one weapon: if A and then B arrive early, B is attached.
        _ConstructedSignals.assign(1, signal);
        return FireLoaded();
    }
    // The signal holds a reference that may have become empty by now; then nothing is attached and
    // the loaded signal still goes out.
    if (weapon) {
        engine::Transform* node = weapon->transform();
        node->SetParent(gunRoot->transform(), true);
        // Set after parenting, so the weapon sits one unit along the gun root's own y axis.
        // Rotation and scale are reset because the preview it comes from may have changed them.
        node->set_localPosition(engine::Vector3{0, 1, 0});
        node->set_localRotation(engine::Quaternion::identity);
        node->set_localScale(engine::Vector3{1, 1, 1});
        auto* third = point->gameObject()->GetComponentInChildren<battle::ThirdPersonView>(true);
        // The delivered view may be the gun view itself or sit beside it on the same object, so
        // both are tried.
        auto* gun = dynamic_cast<battle::weapons::GunView*>(weapon);
        if (!gun) gun = weapon->GetComponent<battle::weapons::GunView>();
        if (third) {
            battle::weapons::WeaponViewExtensions::PushGunToView<battle::ThirdPersonView>(third, gun);
            // Run when the weapon selection opens. It holds a reference rather than a bare pointer
            // and looks again at that moment, because the unit may have been replaced since.
            _DisposeAction = [person = engine::Ref<battle::ThirdPersonView>(third)] {
                if (auto* view = person.get())
                    battle::weapons::WeaponViewExtensions::DisposeGunFromView<battle::ThirdPersonView>(view);
            };
            if (_BaseUnitAnimatorService && signal.Data)
                _BaseUnitAnimatorService->ChangeAnimator(third, *signal.Data);
            // Looked up again with each attached weapon, so that IdleStep drives the unit now on
            // show.
            _UnitAnimator = engine::Ref<engine::Animator>(
                third->gameObject()->GetComponentInChildren<engine::Animator>(true));
            if (engine::Animator* animator = _UnitAnimator.get()) {
                animator->SetBool("MenuIdleActive", true);
                animator->cullingMode = engine::AnimatorCullingMode::AlwaysAnimate;
            }
        }
    }
    FireLoaded();
}

void UnitPreviewContextService::FireLoaded() {
    _SignalBus->FireSignal(
        core::LoadingScreenCheckSignal{core::LoadingScreenCheckSignal::EventType::UnitLoaded});
}

void UnitPreviewContextService::IdleStep() {
    engine::Animator* animator = _UnitAnimator.get();
    if (!animator || engine::Time::time() < _FixedTime) return;
    // The next time is set before a variant is chosen, so a round that plays nothing also waits
    // its full interval.
    _FixedTime = NextIdleTime();
    std::vector<std::int32_t> candidates = _animationVariants;
    // A variant plays at most twice in a row. If 2 was played twice, the count is 2, so 2 is taken
    // out of this draw and the memory is reset to 0. Drawing 3 then differs from 0 and sets the
    // count to 1, and from the next round 2 may be drawn again.
    if (_lastAnimationVariantCount > 1) {
        candidates.erase(std::remove(candidates.begin(), candidates.end(), _lastAnimationVariant),
                         candidates.end());
        _lastAnimationVariant = 0;
        _lastAnimationVariantCount = 0;
    }
    // With a single variant the list is empty after two plays. This round is skipped, and since
    // the memory has been reset, the variant returns in the next one.
    if (candidates.empty()) return;
    const std::int32_t chosen = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // The number is set before the trigger, so that the animation started by the trigger finds the
    // new variant and not the previous one.
    animator->SetInteger("MenuIdleID", chosen);
    animator->SetTrigger("MenuIdleTrigger");
    _lastAnimationVariantCount = chosen == _lastAnimationVariant ? _lastAnimationVariantCount + 1 : 1;
    _lastAnimationVariant = chosen;
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::UnitPreviewContextService)
