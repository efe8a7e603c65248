/*
 * Connects the signal bus to the weapon controllers of each unit. Load subscribes to the bus; a
 * created unit then passes through SetupUnitOf to SetupUnit under its id, while GetControllers and
 * GetSubscriptions supply the controllers and the routes that lead signals to them. A signal
 * therefore needs two entries to arrive: a subscription in Load and a route in GetSubscriptions.
 * _GameStarted is shared by the handlers: the start signal sets it, the end signal and the
 * clean-up clear it, and it gates aim requests alone.
 */
#include "battle/weapons/WeaponGameContextService.h"

#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/common/signals/EndGameSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/RecoilControllers.h"
#include "battle/weapons/ArmamentController.h"
#include "battle/weapons/listeners/ArmamentSignalListeners.h"
#include "battle/weapons/motion/WeaponMotionControllers.h"
#include "battle/weapons/selection/EquipUpClip.h"
#include "battle/weapons/selection/SelectWeaponController.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/weapons/CalculateRecoilSignal.h"
#include "match-network/protocol/weapons/DropGlowSignal.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "match-network/protocol/weapons/RequestToggleAimInputSignal.h"
#include "match-network/protocol/weapons/RequestToggleCrouchInputSignal.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "match-network/state/GameStartedSignal.h"

namespace fox::battle::weapons {
namespace {

// The route of TSignal to the armament controller's listener table; one handler factory per signal
// type for the whole process.
template <class TSignal>
std::shared_ptr<SignalSubscription<>> ToListeners() {
    using Route = SignalSubscription<TSignal, ArmamentController>;
    // Being a local static of a template, the factory is built once per TSignal, on the first
    // call, and reused for every unit. It captures nothing, so sharing it is harmless; the
    // controller comes in as an argument.
    static const typename Route::HandlerFactory factory = [](ArmamentController& c) {
        // The handler keeps a reference to the controller, not ownership, so it must not be called
        // after that controller is gone.
        return [&c](detail::RouteArgument<TSignal> s) { c.ProvideSignalToListeners<TSignal>(s); };
    };
    // The subscription object itself is new on each call; only the factory is shared.
    return Route::Subscribe(factory);
}

}  // namespace

// Dereferences the bus and the processor straight away, so both must be set before this runs. The
// engine event provider may be null, in which case the controllers get no ticks from here.
void WeaponGameContextService::Load() {
    auto& bus = *_SignalBus;
    auto& processor = *ControllersProcessor;
    // A unit gets its controllers when its data is created; a signal without data is dropped.
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) SetupUnitOf(*s->Data);
        },
        this);
    // A driver change is translated rather than routed. The id is fired again on the same bus as
    // UpdateWeaponControllersSignal, which the processor subscribes to below, so one
    // ChangeDriverSignal ends in the OnDriverChange of five controller classes.
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            // Missing data or a missing id record ends the matter here, so the signal fired next
            // always carries a non-null id.
            auto id = s.Data ? s.Data->GetData<shared::protocol::IdIntData>() : nullptr;
            if (id) _SignalBus->FireSignal(UpdateWeaponControllersSignal{id});
        },
        this);
    // Handed to the processor by hand, unlike the other routed signals, because of the extra
    // condition. The flag is read when the signal arrives, not when the subscription is made, so a
    // request before the start is dropped and not kept for later.
    bus.Subscribe<matchnet::protocol::RequestToggleAimInputSignal>(
        [this](const std::shared_ptr<matchnet::protocol::RequestToggleAimInputSignal>& s) {
            if (_GameStarted)
                ControllersProcessor->OnSignal<matchnet::protocol::RequestToggleAimInputSignal>(s);
        },
        this);
    // This and the SubscribeSignal calls below forward a signal type as it is. Each type named
    // here has at least one route in GetSubscriptions, and adding or removing one means changing
    // both places.
    processor.SubscribeSignal<matchnet::protocol::ReloadWeaponRequestSignal>(bus, this);
    processor.SubscribeSignal<UpdatePostProcesses>(bus, this);
    processor.SubscribeSignal<SwitchWeaponRequestSignal>(bus, this);
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { _GameStarted = false; }, this);
    processor.SubscribeSignal<AimingGrenadeInputSignal>(bus, this);
    processor.SubscribeSignal<ThrowGrenadeInputSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::ShootAttemptSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::RequestToggleCrouchInputSignal>(bus, this);
    bus.Subscribe<RestoreTimeScaleSignal>([this](const RestoreTimeScaleSignal&) { OnRestoreTimeScale(); },
                                          this);
    bus.Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) { _GameStarted = true; }, this);
    processor.SubscribeSignal<DeathLocalSignal>(bus, this);
    processor.SubscribeSignal<LiveLocalSignal>(bus, this);
    processor.SubscribeSignal<WeaponViewesIsCachedSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::CalculateRecoilSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::SelectWeaponNetworkSignal>(bus, this);
    processor.SubscribeSignal<DrawWeaponSignal>(bus, this);
    processor.SubscribeSignal<SwitchToPreviousRequestSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::DropGlowSignal>(bus, this);
    processor.SubscribeSignal<SwitchWeaponSignal>(bus, this);
    processor.SubscribeSignal<HealingInputSignal>(bus, this);
    processor.SubscribeSignal<UpdateWeaponControllersSignal>(bus, this);
    processor.SubscribeSignal<PistolSelectAnimatorSignal>(bus, this);
    if (_EngineEventProvider) processor.SubscribeTicks(*_EngineEventProvider);
}

// Calls Dispose on the processor, where the end-of-match clean-up calls ShutDown; both paths then
// stop the ticks. Without a processor there is nothing to release.
void WeaponGameContextService::Unload() {
    if (!ControllersProcessor) return;
    ControllersProcessor->Dispose();
    ControllersProcessor->UnsubscribeTicks();
}

void WeaponGameContextService::OnRestoreTimeScale() {
    // Cleared before the processor is tested, so aim requests close even when there is none.
    _GameStarted = false;
    if (!ControllersProcessor) return;
    ControllersProcessor->ShutDown();
    ControllersProcessor->UnsubscribeTicks();
}

void WeaponGameContextService::SetupUnitOf(const shared::protocol::UnitData& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::WeaponDataGroup>(unit);
    // The id is the key the unit is set up under, so a unit without one gets no controllers.
    if (!group->IdData) return;
    SetupUnit(group->IdData->Id, group);
}

core::StatesContainer* WeaponGameContextService::AimButtonContainer() const {
    // The aim button's states live on the right buttons panel, which the battle interface does not
    // have yet: until it does, the aim listener has no button to switch.
    return nullptr;
}

// Builds a new set for one unit. The controllers share the same data group, which is how they work
// on the same unit, and the services are handed on as they stand, null ones included.
DataControllersProcessor::Controllers WeaponGameContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    auto* aimButton = AimButtonContainer();
    auto logger = _Logger;
    // The group arrives as the general interface. If it is of another kind the cast gives null,
    // and the armament listeners then get a null character controller.
    auto weapons = std::dynamic_pointer_cast<matchnet::protocol::WeaponDataGroup>(group);
    auto characterController = weapons ? weapons->CharacterControllerData : nullptr;
    // Null when there is no settings service, and CrouchRotationController is then built with null
    // settings.
    auto movementSettings = _SettingsGame ? _SettingsGame->GetSettings<MovementSettings>() : nullptr;
    // The position in this list is the tick order, so moving an entry changes which controller
    // sees the others' results within a tick.
    return {std::make_shared<ArmamentController>(
                group, _SettingsGame, _SignalBus, _Logger, _MessageSender, _SharedTimeContextService,
                _CoroutineExecutor, aimButton, _ItemConfigsService,
                [logger, aimButton, characterController](ArmamentController& c) {
                    // The callback captures the local copies by value instead of this, so it does
                    // not depend on the service staying alive. The logger and the character
                    // controller are held by shared ownership, the aim button by a bare pointer.
                    AddArmamentListeners(c, logger, aimButton, characterController);
                }),
            std::make_shared<WeaponMovementController>(group, _Logger, _ItemConfigsService),
            std::make_shared<CrouchRotationController>(group, _Logger, movementSettings),
            std::make_shared<WeaponRotationOffsetController>(group, _SettingsGame, _Logger, _SignalBus),
            std::make_shared<RecoilController>(group, _Logger, _ItemConfigsService),
            std::make_shared<SelectWeaponController>(group, _Logger, _MessageSender, _SignalBus),
            std::make_shared<EquipUpClip>(group, _Logger),
            std::make_shared<WeaponAnimatorUpdateController>(group, _Logger)};
}

// There are two kinds of route. ToListeners leads into the armament controller's listener table,
// while To binds a signal to one named method of a controller class. A signal may have several
// routes: DrawWeaponSignal goes to the listeners and also to RecoilController::OnWeaponChange.
// CrouchRotationController and WeaponAnimatorUpdateController have no route here.
DataControllersProcessor::Routes WeaponGameContextService::GetSubscriptions() {
    return {
        ToListeners<ThrowGrenadeInputSignal>(),
        ToListeners<AimingGrenadeInputSignal>(),
        ToListeners<DeathLocalSignal>(),
        ToListeners<HealingInputSignal>(),
        ToListeners<LiveLocalSignal>(),
        ToListeners<matchnet::protocol::RequestToggleCrouchInputSignal>(),
        ToListeners<matchnet::protocol::RequestToggleAimInputSignal>(),
        ToListeners<matchnet::protocol::ShootAttemptSignal>(),
        ToListeners<matchnet::protocol::ReloadWeaponRequestSignal>(),
        ToListeners<UpdatePostProcesses>(),
        ToListeners<matchnet::protocol::DropGlowSignal>(),
        ToListeners<DrawWeaponSignal>(),
        To<WeaponViewesIsCachedSignal, WeaponMovementController,
           &WeaponMovementController::OnWeaponsCached>(),
        To<WeaponViewesIsCachedSignal, ArmamentController, &ArmamentController::OnWeaponsCached>(),
        To<matchnet::protocol::CalculateRecoilSignal, RecoilController, &RecoilController::CalculateRecoil>(),
        To<DrawWeaponSignal, RecoilController, &RecoilController::OnWeaponChange>(),
        To<matchnet::protocol::SelectWeaponNetworkSignal, SelectWeaponController,
           &SelectWeaponController::OnSelectWeaponSignalReceived>(),
        To<SwitchWeaponRequestSignal, SelectWeaponController,
           &SelectWeaponController::OnSwitchWeaponSignalReceived>(),
        To<SwitchToPreviousRequestSignal, SelectWeaponController,
           &SelectWeaponController::SwitchToPreviousRequestReceived>(),
        To<SwitchWeaponSignal, SelectWeaponController,
           &SelectWeaponController::ItemActivationIntentReceived>(),
        To<UpdateWeaponControllersSignal, ArmamentController, &ArmamentController::OnDriverChange>(),
        To<UpdateWeaponControllersSignal, WeaponMovementController,
           &WeaponMovementController::OnDriverChange>(),
        To<UpdateWeaponControllersSignal, WeaponRotationOffsetController,
           &WeaponRotationOffsetController::OnDriverChange>(),
        To<UpdateWeaponControllersSignal, RecoilController, &RecoilController::OnDriverChange>(),
        To<UpdateWeaponControllersSignal, SelectWeaponController, &SelectWeaponController::OnDriverChange>(),
        To<PistolSelectAnimatorSignal, EquipUpClip, &EquipUpClip::OnPistolSelect>(),
    };
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::WeaponGameContextService)
