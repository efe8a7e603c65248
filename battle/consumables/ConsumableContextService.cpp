/*
 * Keeps one controller per unit and item in a map keyed by descriptor and drives them from the
 * signals subscribed in Load. A created unit fills the map; later a request, a server broadcast or
 * a snapshot entry is looked up by its descriptor and passed to the matching controller, while
 * death and revival go to a unit's controllers by scanning the map. Messages from controllers
 * leave through Send. Two more tables hold the completion actions of grenades by id and the summed
 * item use, which is sent out when the ratings signal comes.
 */
#include "battle/consumables/ConsumableContextService.h"

#include <exception>
#include <utility>

#include "backend/commands/DeveloperMode.h"
#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/RatingSignals.h"
#include "battle/consumables/ConsumableFactories.h"
#include "battle/consumables/grenades/GrenadeConsumableController.h"
#include "battle/consumables/grenades/GrenadeContextData.h"
#include "battle/consumables/grenades/PeriodicDamageArea.h"
#include "match-network/items/DataActivators.h"
#include "match-network/items/LoadedResource.h"
#include "match-network/protocol/model/DataGroupExtensions.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/signals/ActivateConsumableNetworkSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/PostActivationConsumableNetworkSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "match-network/state/DataCreatedSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "runtime/Format.h"
#include "runtime/MakePooled.h"
#include "shared-logic/definitions/records/ItemGamePlayDef.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::battle::consumables {

using namespace shared::protocol;
using namespace matchnet::protocol;

namespace {

// The consumable activator an item's definitions name, loaded by the items service; null without one.
std::shared_ptr<const matchnet::ConsumableGamePlayDataActivator> ActivatorOf(
    const ConsumableGamePlayGroup& group) {
    // Missing definitions, a missing gameplay definition and an activator of another kind all give
    // null, which the caller turns into an empty type name.
    auto def = group.DefinitionsData ? group.DefinitionsData->Get<shared::ItemGamePlayDef>() : nullptr;
    auto* activator = def ? dynamic_cast<const matchnet::ConsumableGamePlayDataActivator*>(
                                matchnet::DataActivator::Of(*def))
                          : nullptr;
    // The engine owns the asset; the pointer only borrows it for this call.
    return activator ? std::shared_ptr<const matchnet::ConsumableGamePlayDataActivator>(
                           std::shared_ptr<void>(), activator)
                     : nullptr;
}

}  // namespace

// The bus must be set before this runs, as it is used without a test. Controllers are made only by
// the unit-created handler below, so this has to be subscribed before the units of the match are
// announced.
void ConsumableContextService::Load() {
    using PointCapture = matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>;
    using TeamDeathMatch = matchnet::SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>;
    using UnitCreated = matchnet::DataCreatedSignal<UnitData>;
    _SignalBus->Subscribe<UnitCreated>(
        [this](const std::shared_ptr<UnitCreated>& s) {
            if (s->Data) CreateControllers(*s->Data);
        },
        this);
    using GrenadeCreated = matchnet::DataCreatedSignal<GrenadeData>;
    _SignalBus->Subscribe<GrenadeCreated>(
        [this](const std::shared_ptr<GrenadeCreated>& s) {
            if (!s->Data) return;
            if (_Context) _Context->AddData({std::make_shared<GrenadeContextData>(s->Data)});
            auto id = s->Data->GetData<IdIntData>();
            auto complete = s->Data->GetData<CompleteActivationData>();
            // Kept until the completion signal with the same id arrives. A later grenade with that
            // id replaces the stored action.
            if (id && complete) _CompleteActivationDatas[id->Id] = complete;
        },
        this);
    _SignalBus->Subscribe<CompleteConsumableActivation>(
        [this](const std::shared_ptr<CompleteConsumableActivation>& s) {
            if (!s->ActivatedConsumableId) return;
            auto it = _CompleteActivationDatas.find(s->ActivatedConsumableId->Id);
            if (it == _CompleteActivationDatas.end()) return;
            // The copy keeps the record alive while its action runs, even if the action changes
            // the table.
            auto data = it->second;
            if (data && data->CompleteAction) data->CompleteAction();
            // Erased by key, not through the iterator, because the action may have inserted
            // entries and made the iterator invalid. Once erased, a repeated completion for this
            // id finds nothing, so the action does not run again.
            _CompleteActivationDatas.erase(s->ActivatedConsumableId->Id);
        },
        this);
    _SignalBus->Subscribe<ConsumableActivationRequestSignal>(
        [this](const ConsumableActivationRequestSignal& s) { OnRequest(s); }, this);
    _SignalBus->Subscribe<ActivateConsumableNetworkSignal>(
        [this](const std::shared_ptr<ActivateConsumableNetworkSignal>& s) {
            if (auto c = Find(s->Descriptor)) c->OnActivated(s->ActivationData);
        },
        this);
    _SignalBus->Subscribe<LiveLocalSignal>([this](const LiveLocalSignal& s) { OnRevival(s.Id); }, this);
    _SignalBus->Subscribe<PointCapture>(
        [this](const std::shared_ptr<PointCapture>& s) {
            // Both mode snapshots end in the same handler, which needs only the lists they have in
            // common. A signal without a restored snapshot changes nothing.
            if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<TeamDeathMatch>(
        [this](const std::shared_ptr<TeamDeathMatch>& s) {
            if (s->RestoredDiffSnapshot) OnSnapshot(*s->RestoredDiffSnapshot);
        },
        this);
    _SignalBus->Subscribe<CoolDownReadySignal>([](const CoolDownReadySignal&) {}, this);
    _SignalBus->Subscribe<DeathLocalSignal>(
        [this](const DeathLocalSignal& s) {
            if (!s.ReceiverId) return;
            // Death concerns the whole unit and names no item, so the map is scanned and each
            // controller of that unit is told.
            for (const auto& [descriptor, controller] : _UnitConsumablesControllers)
                if (descriptor->UnitIntId && descriptor->UnitIntId->Id == s.ReceiverId->Id)
                    controller->OnUnitDead();
        },
        this);
    _SignalBus->Subscribe<PostActivationConsumableNetworkSignal>(
        [this](const std::shared_ptr<PostActivationConsumableNetworkSignal>& s) {
            if (auto c = Find(s->Descriptor)) c->OnPostActivation(s->ActivationData);
        },
        this);
    // This flag is the gate for use requests: OnRequest drops them before this signal and again
    // after the end of the game.
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) { _GameStarted = true; }, this);
    _SignalBus->Subscribe<EndGameSignal>([this](const EndGameSignal&) { _GameStarted = false; }, this);
    _SignalBus->Subscribe<InfiniteConsSignal>(
        [this](const std::shared_ptr<InfiniteConsSignal>&) {
            // A developer tool: a production client keeps counting.
            if (!backend::DeveloperMode::Enabled()) return;
            // The signal is a switch: a second one turns normal counting back on.
            _InfiniteCons = !_InfiniteCons;
        },
        this);
    _SignalBus->Subscribe<ChangeConsumableCount>(
        [this](const ChangeConsumableCount& s) {
            // Amounts are signed and add up. A controller reports a use as -1, so three uses of
            // one item leave -3 under its id.
            std::int32_t* amount = _ConsumedConsumables.TryGetValue(s.Id);
            if (amount)
                *amount += s.Amount;
            else
                _ConsumedConsumables.Add(s.Id, s.Amount);
        },
        this);
    _SignalBus->Subscribe<EndGameRatingsSignal>(
        [this](const EndGameRatingsSignal&) {
            // Each item id goes out once with its total, so three uses become one change of -3 and
            // not three changes.
            for (const auto& [id, amount] : _ConsumedConsumables) {
                auto change = std::make_shared<shared::ChangeItemCountSharedLogicSignal>();
                change->Id = id;
                change->Amount = amount;
                _SignalBus->FireSignal(change);
            }
        },
        this);
    // Each client's damage areas take their trigger objects from its own pool.
    if (_ComponentPoolContainer && !_ComponentPoolContainer->TypeRegistered<PeriodicDamageAreaView>())
        _ComponentPoolContainer->RegisterType<PeriodicDamageAreaView>(PeriodicDamageAreaView::PrefabPath,
                                                                      std::nullopt, 10);
}

std::shared_ptr<ConsumableControllerBase> ConsumableContextService::Find(
    const std::shared_ptr<matchnet::match::UnitItemDescriptor>& d) const {
    if (!d) return nullptr;
    // The map hashes and compares descriptors with its own functors and not by pointer, so a
    // signal's descriptor need not be the object that was stored.
    const auto* found = _UnitConsumablesControllers.TryGetValue(d);
    return found ? *found : nullptr;
}

std::shared_ptr<ConsumableControllerBase> ConsumableContextService::ControllerOf(std::int32_t unitId,
                                                                                 std::int32_t itemId) const {
    // A temporary descriptor is enough as a key, because the lookup goes by what it contains.
    return Find(std::make_shared<matchnet::match::UnitItemDescriptor>(std::make_shared<IdIntData>(unitId),
                                                                      std::make_shared<IdIntData>(itemId)));
}

// Answers whether the message was handed over, not whether the server accepted the use. A failure
// derived from std::exception is logged and becomes false, so it does not reach the controller
// that called.
bool ConsumableContextService::Send(const std::shared_ptr<INetworkSignal>& signal) {
    auto* object = dynamic_cast<const rt::Object*>(signal.get());
    // Taken before the try block, so that the handler can still name the message.
    const std::string type = object ? object->GetType().FullName() : std::string("signal");
    try {
        // Thrown on purpose inside the block: a missing sender takes the same path as a failed
        // send, one log entry and false.
        if (!_MessageSender) throw std::runtime_error("no message sender");
        // The server's broadcast is what shows the use, on this client too: nothing shows a refused one.
        _MessageSender->SendNetworkSignals(true, false, {std::dynamic_pointer_cast<rt::Object>(signal)},
                                           rt::TypeOf<INetworkSignal>());
        return true;
    } catch (const std::exception& e) {
        if (_Logger)
            _Logger->LogError(rt::Format("Cant send network message {0} because of {1}", type, e.what()));
        return false;
    }
}

void ConsumableContextService::CreateControllers(const UnitData& unit) {
    auto group = DataGroupGetter::GetDataGroupClient<ConsumableDataGroup>(unit);
    std::vector<std::shared_ptr<ConsumableGamePlayGroup>> items;
    if (group->InventorySharedData && group->InventorySharedData->Inventory)
        for (const auto& item : DataGroupExtensions::GetDataGroupAll<ConsumableGamePlayGroup>(
                 group->InventorySharedData->Inventory->Items()))
            if (item && item->GamePlayData) items.push_back(item);
    if (items.empty()) {
        // Logged, not thrown: the unit's other services still get its data-created signal.
        if (_Logger)
            _Logger->LogError(rt::Format("Unit {0} does not have any consumables in inventory!",
                                         group->IdData ? group->IdData->Id : -1));
        return;
    }
    // Without the settings service the default of a new settings object applies, so a controller
    // gets a timeout either way.
    const float timeout =
        _SettingsGame ? _SettingsGame->GetSettings<ConsumableNetworkSettings>()->ConsumableConfirmTimeout
                      : ConsumableNetworkSettings().ConsumableConfirmTimeout;
    // The callbacks below capture this copy, which keeps the client alive for them and saves them
    // from reaching back into the service.
    auto room = _RoomClient;
    for (const auto& item : items) {
        auto descriptor = std::make_shared<matchnet::match::UnitItemDescriptor>(group->IdData, item->IdData);
        auto activator = ActivatorOf(*item);
        const std::string type = activator ? activator->GamePlayControllerType() : std::string();
        const auto* factory = ConsumableFactories::Controller(type);
        // An unknown type costs the unit only this item: the loop goes on and the others still get
        // their controllers.
        if (!factory) {
            if (_Logger)
                _Logger->LogError(rt::Format("No consumable controller \"{0}\" for item {1} of unit {2}",
                                             type, item->IdData ? item->IdData->Id : -1,
                                             group->IdData ? group->IdData->Id : -1));
            continue;
        }
        // The first controller stays. For a second item with the same unit and item id none is
        // built, so its state and timers are not disturbed.
        if (_UnitConsumablesControllers.ContainsKey(descriptor)) {
            if (_Logger)
                _Logger->LogError(rt::Format("Unit {0} has consumable {1} twice",
                                             group->IdData ? group->IdData->Id : -1,
                                             item->IdData ? item->IdData->Id : -1));
            continue;
        }
        // The send callback captures this service, so a controller must not send once the service
        // is gone.
        auto controller = (*factory)(
            group, descriptor, _ResourceLoaderService, item->DefinitionsData, _Logger, _ItemConfig,
            [this](const std::shared_ptr<INetworkSignal>& s) { return Send(s); }, _SignalBus, item, nullptr,
            _UpdateableTimers, _ComponentPoolContainer, _BattlePreWarmService);
        controller->ConfirmTimeout = timeout;
        // Without a room the time reads as 0, and so does the actor number of a grenade below.
        // Both are asked for at each call, never cached here.
        controller->ServerTime = [room] { return room ? room->ServerTimestamp() : 0; };
        if (auto* grenade = dynamic_cast<GrenadeConsumableController*>(controller.get())) {
            grenade->LocalActor = [room] { return room ? room->LocalActorNumber() : 0; };
            grenade->RoomClient = room;
        }
        // Added last, so a lookup finds only controllers that already have their timeout and
        // callbacks.
        _UnitConsumablesControllers.Add(descriptor, std::move(controller));
    }
}

// While disconnected or outside a running game the request is dropped without an answer: neither
// OnAccept nor OnDecline is called. A request with no matching controller ends the same way, but
// leaves a warning.
void ConsumableContextService::OnRequest(const ConsumableActivationRequestSignal& signal) {
    if (!_ConnectionInfoContextService || !_ConnectionInfoContextService->IsConnected() || !_GameStarted)
        return;
    const std::int32_t unit =
        signal.Descriptor && signal.Descriptor->UnitIntId ? signal.Descriptor->UnitIntId->Id : -1;
    if (_Logger) _Logger->Log(rt::Format("Receive consumable activation request. {0}", unit));
    auto controller = Find(signal.Descriptor);
    if (!controller) {
        if (_Logger)
            _Logger->LogWarning(rt::Format("No consumable controller for the request of unit {0}", unit));
        return;
    }
    // The controller decides by itself, and the strategy hears the result only after this call has
    // returned.
    const LocalRequestResult result =
        controller->OnActivationRequest(*signal.Descriptor, signal.Strategy, _InfiniteCons);
    // A refusal may come without a log callback, as the one for a running cooldown does, so the
    // callback is tested before it is called.
    if (!result.IsAllowed && result.LogMessage) result.LogMessage();
    if (!signal.Strategy) return;
    if (result.IsAllowed)
        signal.Strategy->OnAccept();
    else
        signal.Strategy->OnDecline();
}

void ConsumableContextService::OnSnapshot(const ModeSnapshotLists& restored) {
    if (!restored.ConsumableSnapshot) return;
    for (const auto& entry : *restored.ConsumableSnapshot) {
        if (!entry || !entry->Id) continue;
        // The descriptor is needed only as a key and for the confirmation call, so it comes from a
        // pool and is not allocated for each entry of each snapshot.
        auto descriptor = rt::MakePooled<matchnet::match::UnitItemDescriptor>(entry->Id, entry->ItemIntId);
        auto controller = Find(descriptor);
        // Entries can name units or items that have no controller here; they are passed over and
        // the rest of the list is still applied.
        if (!controller) continue;
        controller->OnActivationConfirmed(*descriptor, entry->LastActivationData, false);
        controller->SetGamePlayData(*entry);
    }
}

void ConsumableContextService::OnRevival(const std::shared_ptr<IdIntData>& id) {
    if (!id) return;
    bool first = true;
    // Two passes over the map: the reset is complete before the second pass starts, so no
    // controller of the unit hears OnUnitAlive ahead of it.
    for (const auto& [descriptor, controller] : _UnitConsumablesControllers) {
        if (!descriptor->UnitIntId || descriptor->UnitIntId->Id != id->Id) continue;
        if (first) controller->Reset();
        first = false;
    }
    for (const auto& [descriptor, controller] : _UnitConsumablesControllers)
        if (descriptor->UnitIntId && descriptor->UnitIntId->Id == id->Id) controller->OnUnitAlive();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::ConsumableContextService)
