/*
 * Connects the signal bus with the equipment controllers of the units. Load subscribes some
 * signals through ControllersProcessor, whose targets GetSubscriptions names, and handles others
 * in lambdas. A created unit gets a record in _Datas and goes to SetupUnit, while GetControllers
 * builds the three controllers for a group. ApplyEquipmentSnapshot compares snapshot entries with
 * those records and answers a difference with a SelectWeaponNetworkSignal, so a correction takes
 * the same route as any signal of that type. An entry has no effect until its unit has been
 * created.
 */
#include "battle/equipment/EquipmentGameContextService.h"

#include <type_traits>
#include <utility>

#include "battle/common/controllers/SignalRoutes.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/WeaponViewController.h"
#include "battle/equipment/EquipmentGameController.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/protocol/weapons/ShowMeleeViewSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "platform/codec/JsonDump.h"
#include "runtime/Format.h"

namespace fox::battle::equipment {
// Needs _GameContainer to be set. The pointer is released here, so a second call without a new one
// would empty scope_ and the late services could no longer be resolved.
void EquipmentGameContextService::Load() {
    scope_ = _GameContainer;
    _GameContainer.reset();
    auto& bus = *_SignalBus;
    auto& processor = *ControllersProcessor;
    using PointCapture = matchnet::SnapshotUpdatedSignal<matchnet::protocol::PointCaptureModeSnapshot>;
    using TeamDeathMatch = matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>;
    // Both game modes carry the same kind of equipment list, so the two handlers only unwrap it. A
    // snapshot without a restored state or without equipment is ignored.
    bus.Subscribe<PointCapture>(
        [this](const std::shared_ptr<PointCapture>& s) {
            if (s && s->RestoredDiffSnapshot && s->RestoredDiffSnapshot->EquipmentSnapshot)
                ApplyEquipmentSnapshot(*s->RestoredDiffSnapshot->EquipmentSnapshot);
        },
        this);
    bus.Subscribe<TeamDeathMatch>(
        [this](const std::shared_ptr<TeamDeathMatch>& s) {
            if (s && s->RestoredDiffSnapshot && s->RestoredDiffSnapshot->EquipmentSnapshot)
                ApplyEquipmentSnapshot(*s->RestoredDiffSnapshot->EquipmentSnapshot);
        },
        this);
    // Signals subscribed through the processor are matched by the routes in GetSubscriptions, and
    // both places name the same types. Keep them in step when adding or removing one.
    processor.SubscribeSignal<matchnet::protocol::SelectWeaponNetworkSignal>(bus, this);
    bus.Subscribe<DataCreatedSignal>(
        [this](const std::shared_ptr<DataCreatedSignal>& s) {
            if (s && s->Data) OnUnitCreated(*s->Data);
        },
        this);
    // A change of driver becomes a request to cache the weapon views, which is routed to
    // WeaponViewController::CreateCache. Data without an id is ignored.
    bus.Subscribe<ChangeDriverSignal>(
        [this](const ChangeDriverSignal& s) {
            auto id = s.Data ? s.Data->GetData<shared::protocol::IdIntData>() : nullptr;
            if (id) _SignalBus->FireSignal(weapons::PleaseCacheWeaponViewsSignal{id});
        },
        this);
    processor.SubscribeSignal<weapons::SelectEquipmentRequestSignal>(bus, this);
    processor.SubscribeSignal<weapons::PleaseCacheWeaponViewsSignal>(bus, this);
    processor.SubscribeSignal<weapons::UpdateActiveWeaponSignal>(bus, this);
    processor.SubscribeSignal<weapons::ReconstructWeaponViewSignal>(bus, this);
    processor.SubscribeSignal<matchnet::protocol::ShowMeleeViewSignal>(bus, this);
    processor.SubscribeSignal<DeathLocalSignal>(bus, this);
    processor.SubscribeSignal<LiveLocalSignal>(bus, this);
    processor.SubscribeSignal<WeaponCollidersEnabledSignal>(bus, this);
    // The end of the game shuts the controllers down without waiting for Unload.
    bus.Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) {
            if (ControllersProcessor) ControllersProcessor->ShutDown();
        },
        this);
    // Without the event provider there are no ticks, but the signal subscriptions above still
    // stand.
    if (_EngineEventProvider) processor.SubscribeTicks(*_EngineEventProvider, true, false, false);
}

// Ticks are stopped first, so that none arrives at controllers already disposed.
void EquipmentGameContextService::Unload() {
    if (!ControllersProcessor) return;
    ControllersProcessor->UnsubscribeTicks();
    ControllersProcessor->Dispose();
}

// The record and SetupUnit share one group object, so later changes to its state are visible to
// ApplyEquipmentSnapshot. A unit without an id gets neither a record nor a setup.
void EquipmentGameContextService::OnUnitCreated(const shared::protocol::UnitData& unit) {
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::UnitEquipmentDataGroup>(
            unit);
    if (!group->IdData) return;
    const std::int32_t id = group->IdData->Id;
    // A repeated id is not refused: the new group takes the place of the old one and SetupUnit
    // runs again.
    if (_Datas.contains(id))
        _Logger->LogWarning(rt::Format("Unit {0} was created again: its equipment records are replaced", id));
    _Datas[id] = group;
    SetupUnit(id, group);
}

DataControllersProcessor::Controllers EquipmentGameContextService::GetControllers(
    const std::shared_ptr<shared::protocol::IDataGroup>& group) {
    // Has to come first: the constructors below receive the service pointers as they stand, and
    // one still missing is passed as null.
    ResolveLateServices();
    return {std::make_shared<EquipmentGameController>(group, _MessageSender, _SignalBus, _Logger),
            std::make_shared<weapons::WeaponViewController>(
                group, _ResourceLoaderService, _SignalBus, _Logger, _FirstPersonAnimatorService,
                _ThirdPersonAnimatorService, _FpsCameraAnimatorService, _SettingsGameService,
                _BattlePreWarmService, _ItemConfigsService),
            std::make_shared<WeaponEquipmentController>(group, _Logger)};
}

// Called for each new set of controllers. A service already found is not looked up again, and one
// not registered yet is tried with the next set. Once the scope is gone, the members stay as they
// are.
void EquipmentGameContextService::ResolveLateServices() {
    auto scope = scope_.lock();
    if (!scope) return;
    // Takes the service type from the member itself, so one lambda serves all three: a shared_ptr
    // to FpsCameraAnimatorService looks up FpsCameraAnimatorService.
    auto resolve = [&scope](auto& service) {
        using Service = typename std::decay_t<decltype(service)>::element_type;
        if (!service && scope->IsRegistred(rt::TypeOf<Service>())) service = scope->Resolve<Service>();
    };
    resolve(_FirstPersonAnimatorService);
    resolve(_ThirdPersonAnimatorService);
    resolve(_FpsCameraAnimatorService);
}

// Each row ties a signal to one method of one controller type, and those types are the ones
// GetControllers creates.
DataControllersProcessor::Routes EquipmentGameContextService::GetSubscriptions() {
    return {
        To<weapons::SelectEquipmentRequestSignal, EquipmentGameController,
           &EquipmentGameController::SelectEquipmentRequestReceived>(),
        To<matchnet::protocol::SelectWeaponNetworkSignal, EquipmentGameController,
           &EquipmentGameController::OnEquipmentChanged>(),
        To<weapons::ReconstructWeaponViewSignal, weapons::WeaponViewController,
           &weapons::WeaponViewController::ReconstructView>(),
        To<weapons::PleaseCacheWeaponViewsSignal, weapons::WeaponViewController,
           &weapons::WeaponViewController::CreateCache>(),
        To<weapons::UpdateActiveWeaponSignal, WeaponEquipmentController,
           &WeaponEquipmentController::UpdateActiveWeapon>(),
        To<matchnet::protocol::ShowMeleeViewSignal, weapons::WeaponViewController,
           &weapons::WeaponViewController::OnShowMeleeView>(),
        To<DeathLocalSignal, weapons::WeaponViewController, &weapons::WeaponViewController::OnDeath>(),
        To<LiveLocalSignal, weapons::WeaponViewController, &weapons::WeaponViewController::OnLive>(),
        To<WeaponCollidersEnabledSignal, weapons::WeaponViewController,
           &weapons::WeaponViewController::OnWeaponCollidersTrigger>(),
    };
}

void EquipmentGameContextService::ApplyEquipmentSnapshot(
    const std::vector<std::shared_ptr<matchnet::protocol::EquipmentSnapshotData>>& entries) {
    for (const auto& entry : entries) {
        if (!entry || !entry->Id || !entry->IsActual()) continue;
        auto it = _Datas.find(entry->Id->Id);
        if (it == _Datas.end()) continue;
        const auto& data = *it->second;
        // The current client's own unit is skipped, so a snapshot cannot override the weapon
        // chosen locally.
        if (data.CurrentClientData && data.CurrentClientData->IsCurrent()) continue;
        core::ConsoleLog::Log(rt::Format("ololo {0}", *entry->CurrentWeaponId));
        auto signal = std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(
            std::make_shared<shared::protocol::IdIntData>(entry->Id->Id), *entry->CurrentEquipmentId,
            *entry->CurrentWeaponId, *entry->PreviousWeaponId, -1);
        auto machine = data.StateData ? data.StateData->DataMachine<weapons::ActionStateMachine>() : nullptr;
        // During a switch the entry is dropped, not queued; a later snapshot can still bring the
        // change.
        if (machine && machine->IsCurrentState<weapons::SwitchWeaponState>()) continue;
        // Without a wanted index 0 is assumed, so an entry with weapon id 0 then changes nothing.
        // With 2 wanted, an entry with 2 is skipped and one with 3 goes on to the signal.
        const std::int32_t wanted = data.SwitchGunData ? data.SwitchGunData->WantedGunIndex.value_or(0) : 0;
        if (*entry->CurrentWeaponId == wanted) continue;
        // Holds only entries that led to a signal, the latest for each unit.
        _LastSnapshotDatas[entry->Id->Id] = entry;
        _Logger->Log("<color=blue>Signal from snap => select weapon local signal: " +
                     platform::ToJsonString(*signal) + "</color>");
        // Routed to EquipmentGameController::OnEquipmentChanged. As long as the wanted index still
        // differs and no switch is running, the next snapshot with this entry fires it again.
        _SignalBus->FireSignal(signal);
    }
}

}  // namespace fox::battle::equipment

FOX_TYPE(fox::battle::equipment::EquipmentGameContextService)
