/*
 * Carries one consumable through its use: the check of a request, the cooldown, the server's
 * confirmation and the counts. OnActivationRequest stores the strategy that OnActivated later
 * passes on. The cooldown and the wait for a confirmation both run on timers from MakeTimer, whose
 * callbacks fall silent when the controller is destroyed. A new stamp in a snapshot ends the wait
 * and, for the local player, books the use; the same stamp again changes nothing.
 */
#include "battle/consumables/ConsumableController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "battle/common/signals/ConsumableSignals.h"
#include "match-network/protocol/model/DataGroupExtensions.h"
#include "match-network/protocol/model/SpendGroup.h"
#include "runtime/Guid.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle::consumables {

ConsumableControllerBase::ConsumableControllerBase(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
    std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
    std::shared_ptr<core::ILogger> logger, std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
    SendNetworkMessage sendNetworkMessageSignal, std::shared_ptr<core::SignalBus> signalBus,
    std::shared_ptr<ConsumableGamePlayGroup> inventoryData,
    std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
    std::shared_ptr<rt::Object> componentPoolContainer)
    : DataGroupController(data, std::move(logger)),
      ResourceLoaderService(std::move(resourceLoaderService)),
      DefinitionsData(std::move(definitionsData)),
      SignalBus(std::move(signalBus)),
      InventoryData(std::move(inventoryData)),
      ComponentPoolContainer(std::move(componentPoolContainer)),
      ItemConfig(std::move(itemConfig)),
      SendNetworkMessageSignal(std::move(sendNetworkMessageSignal)),
      ItemDescriptor(std::move(itemDescriptor)),
      _UpdatableTimers(std::move(updatableTimers)),
      CancellationToken(std::make_shared<core::TimerCancellationToken>()) {
    // 1 means ready: the value climbs from 0 to 1 during a cooldown, so an item that was never
    // used must start full.
    if (auto g = GamePlayData()) g->CoolDownNormalized = 1.0f;
}

ConsumableControllerBase::~ConsumableControllerBase() {
    *_Alive = false;
    // The flag is already down here, so callbacks stay silent even when the timer service has no
    // controller left and nothing can be killed.
    if (_UpdatableTimers && _UpdatableTimers->Controller()) _UpdatableTimers->KillTimer(ownTimers_);
}

std::string ConsumableControllerBase::NewTimerId(const char* what) const {
    const std::string item =
        ItemDescriptor && ItemDescriptor->ItemId ? std::to_string(ItemDescriptor->ItemId->Id) : "";
    const std::string unit =
        ItemDescriptor && ItemDescriptor->UnitIntId ? std::to_string(ItemDescriptor->UnitIntId->Id) : "";
    // Item 7 of unit 3 gives "ConsCDTimer for 7/3" and a new GUID. The GUID keeps two timers of
    // the same item apart, so killing the old one cannot hit its successor.
    return std::string(what) + " for " + item + "/" + unit + " " + rt::Guid::NewGuid().ToString();
}

std::shared_ptr<core::TimerProcessor> ConsumableControllerBase::MakeTimer(
    const std::string& id, float duration, std::function<void()> onEnd, std::function<void(float)> onProgress,
    std::shared_ptr<core::TimerCancellationToken> token) {
    // The callbacks hold the flag weakly and test it at each call, so a lambda that captures the
    // controller does not run after its destruction.
    std::weak_ptr<bool> alive = _Alive;
    auto end = [alive, onEnd = std::move(onEnd)] {
        if (auto a = alive.lock(); a && *a && onEnd) onEnd();
    };
    auto progress = [alive, onProgress = std::move(onProgress)](float t) {
        if (auto a = alive.lock(); a && *a && onProgress) onProgress(t);
    };
    auto timer = std::make_shared<core::TimerProcessor>(id, duration, std::move(end), std::move(progress),
                                                        std::move(token));
    // Finished timers leave the list when it grows past a few: ids are unique, so old ones only cost space.
    if (ownTimers_.size() > 32) ownTimers_.erase(ownTimers_.begin(), ownTimers_.begin() + 16);
    // When 33 ids are stored, the trim drops the oldest 16 and leaves 17, so this one becomes the
    // eighteenth.
    ownTimers_.push_back(id);
    // Without a running timer service the timer is still returned, but it is not handed over to be
    // run.
    if (_UpdatableTimers && _UpdatableTimers->Controller()) _UpdatableTimers->SetTimer(timer);
    return timer;
}

void ConsumableControllerBase::KillTimers(const std::vector<std::string>& ids) {
    if (_UpdatableTimers && _UpdatableTimers->Controller()) _UpdatableTimers->KillTimer(ids);
}

LocalRequestResult ConsumableControllerBase::OnActivationRequest(
    const matchnet::match::UnitItemDescriptor&, const std::shared_ptr<ActivationStrategy>& strategy,
    bool infinite) {
    _activationStrategy = AsStrategy(strategy);
    auto g = GamePlayData();
    // The cooldown refuses without a word: the button shows it already.
    if (g && g->CoolDownRemaining > std::numeric_limits<float>::denorm_min()) return {false, {}};
    // Reached when no cooldown is left, and also when there is no gameplay data to read one from.
    return OnActivationRequestTyped(infinite);
}

void ConsumableControllerBase::OnActivated(
    const std::shared_ptr<matchnet::protocol::ActivationData>& activationData) {
    OnActivatedTyped(activationData, _activationStrategy);
    // The use itself is passed on above for each client; the cooldown runs only where this unit is
    // simulated.
    if (!Data || !Data->IsSimulatedHere()) return;
    // The definitions of the inventory item win over those given at construction. If neither names
    // a cooldown, it is 0.
    auto defs =
        InventoryData && InventoryData->DefinitionsData ? InventoryData->DefinitionsData : DefinitionsData;
    auto cooldownDef = defs ? defs->Get<shared::ItemCooldownDef>() : nullptr;
    const float cooldown = cooldownDef ? cooldownDef->Cooldown : 0.0f;
    // The previous cooldown stops: the new one replaces it.
    if (!cooldownTimerId_.empty()) KillTimers({cooldownTimerId_});
    CancellationToken->Dispose();
    cooldownTimerId_ = NewTimerId("ConsCDTimer");
    // Held weakly, so a running cooldown does not keep the data of a removed item alive.
    std::weak_ptr<shared::protocol::ConsumableGamePlayData> weak = GamePlayData();
    auto descriptor = ItemDescriptor;
    auto bus = SignalBus;
    MakeTimer(
        cooldownTimerId_, cooldown,
        [bus, descriptor] {
            if (bus) bus->FireSignal(CoolDownReadySignal{descriptor});
        },
        [weak, cooldown](float t) {
            auto g = weak.lock();
            if (!g) return;
            g->CoolDown = t;
            // With a cooldown of 8 and t at 2 this gives 0.25, with 6 remaining. A late tick at 9
            // is held to 1 and 0, and a cooldown of 0 counts as ready without a division.
            g->CoolDownNormalized = cooldown > 0 ? std::min(t / cooldown, 1.0f) : 1.0f;
            g->CoolDownRemaining = std::max(cooldown - t, 0.0f);
        },
        CancellationToken);
}

void ConsumableControllerBase::OnActivationConfirmed(
    const matchnet::match::UnitItemDescriptor& itemDescriptor, std::optional<std::int32_t> lastActivationData,
    bool infinite) {
    // Any new stamp answers the use this client is waiting for, whoever's screen this is.
    if (lastActivationData && lastActivationData != confirmedStamp_) {
        confirmedStamp_ = lastActivationData;
        StopAwaitingConfirmation();
    }
    // Two stamps are kept because the wait ends for any unit, while the booking below is for the
    // local player alone. Snapshots repeat the last stamp, and this test keeps a use from being
    // booked again.
    if (!Data || !Data->IsLocalPlayer() || lastActivationData == _LastActivationData) return;
    _LastActivationData = lastActivationData;
    const auto* inventory = Data->InventorySharedData ? Data->InventorySharedData->Inventory.get() : nullptr;
    auto spend =
        inventory ? matchnet::protocol::DataGroupExtensions::GetDataGroupById<matchnet::protocol::SpendGroup>(
                        inventory->Items(), itemDescriptor.ItemId)
                  : nullptr;
    // The stamp is already stored, so a use that is not counted now is not counted by a later
    // snapshot either.
    if (infinite || !spend) return;
    const std::string id = spend->DefIdData ? spend->DefIdData->Id.ValueOr(std::string()) : std::string();
    if (SignalBus) SignalBus->FireSignal(ChangeConsumableCount{id, -1});
    auto group = spend->WrappedDefinitions ? spend->WrappedDefinitions->Get<shared::ItemGroupDef>() : nullptr;
    if (!group || !SignalBus) return;
    const auto& parts = group->GroupArray();
    // The two group tests are independent: an item whose group has both parts fires both signals.
    if (std::find(parts.begin(), parts.end(), "Grenade") != parts.end())
        SignalBus->FireSignal(GrenadeUsedSignal{});
    if (std::find(parts.begin(), parts.end(), "Heal") != parts.end()) SignalBus->FireSignal(FAKUsedSignal{});
}

void ConsumableControllerBase::SetGamePlayData(const matchnet::protocol::ConsumableSnapshotData& snap) {
    auto g = GamePlayData();
    if (!g) return;
    // A snapshot may leave out either count; the one left out keeps its present value.
    if (snap.Count) g->CurrentCount = *snap.Count;
    if (snap.NetworkInventoryCount) g->NetworkInventoryCount = *snap.NetworkInventoryCount;
}

void ConsumableControllerBase::AwaitConfirmation() {
    // At most one wait runs: a second use ends the first wait, so only the newer one can time out.
    StopAwaitingConfirmation();
    confirmTimerId_ = NewTimerId("ConsConfirmTimer");
    MakeTimer(confirmTimerId_, ConfirmTimeout, [this] {
        // Cleared first, because this timer has ended: a stop during the denial then finds nothing
        // to kill.
        confirmTimerId_.clear();
        if (_Logger)
            _Logger->LogWarning("Consumable use not confirmed in time: " +
                                (ItemDescriptor && ItemDescriptor->ItemId
                                     ? std::to_string(ItemDescriptor->ItemId->Id)
                                     : std::string()));
        if (ItemDescriptor) OnActivationDenied(*ItemDescriptor);
    });
}

void ConsumableControllerBase::StopAwaitingConfirmation() {
    // An empty id means that no wait is running, so this can be called at any time.
    if (confirmTimerId_.empty()) return;
    KillTimers({confirmTimerId_});
    confirmTimerId_.clear();
}

}  // namespace fox::battle::consumables

FOX_TYPE(fox::battle::consumables::ConsumableControllerBase)
