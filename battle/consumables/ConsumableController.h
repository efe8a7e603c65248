#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/consumables/ActivationStrategies.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/consumables/ConsumableDataGroups.h"
#include "battle/consumables/IConsumableController.h"
#include "core/frame/TimerCancellationToken.h"
#include "core/frame/UpdateableTimersContextService.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/configs/ItemConfig.h"
#include "match-network/protocol/model/GamePlayDataGroup.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::battle::consumables {

using ConsumableGamePlayGroup =
    matchnet::protocol::GamePlayDataGroup<shared::protocol::ConsumableGamePlayData>;
// Sends one network signal; false when it could not be sent.
using SendNetworkMessage = std::function<bool(const std::shared_ptr<matchnet::protocol::INetworkSignal>&)>;

// What every consumable shares: the local cooldown check, the cooldown timer after a use, the one
// decrement of the count per confirmed use, the counts from the snapshot, and the deadline by which
// a sent use must be confirmed. The typed operations take the activation data and the strategy as
// the derived controller declared them (ConsumableController<...> below).
class ConsumableControllerBase : public DataGroupController<ConsumableDataGroup>,
                                 public IConsumableController {
    FOX_CLASS(ConsumableControllerBase, "GamePlay.Consumables.ConsumableController",
              DataGroupController<ConsumableDataGroup>, IConsumableController)
public:
    ~ConsumableControllerBase() override;

    void OnActivated(const std::shared_ptr<matchnet::protocol::ActivationData>& activationData) final;
    void OnActivationConfirmed(const matchnet::match::UnitItemDescriptor& itemDescriptor,
                               std::optional<std::int32_t> lastActivationData, bool infinite) override;
    void OnActivationDenied(const matchnet::match::UnitItemDescriptor&) override {}
    LocalRequestResult OnActivationRequest(const matchnet::match::UnitItemDescriptor& itemDescriptor,
                                           const std::shared_ptr<ActivationStrategy>& activationStrategy,
                                           bool infinite) final;
    void Reset() override {}
    void SetGamePlayData(const matchnet::protocol::ConsumableSnapshotData& snap) final;
    void OnPostActivation(const std::shared_ptr<matchnet::protocol::ActivationData>&) override {}
    void OnUnitDead() override {}
    void OnUnitAlive() override {}

    // The room's server time for the stamps of new uses (0 without one).
    std::function<std::int32_t()> ServerTime;
    // How long a sent use waits for its confirmation before it counts as refused.
    float ConfirmTimeout = 3.0f;

    std::shared_ptr<shared::protocol::ConsumableGamePlayData> GamePlayData() const {
        return InventoryData ? InventoryData->GamePlayData : nullptr;
    }
    const std::shared_ptr<matchnet::match::UnitItemDescriptor>& Descriptor() const { return ItemDescriptor; }

protected:
    ConsumableControllerBase(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
                             std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
                             std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
                             std::shared_ptr<core::ILogger> logger,
                             std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
                             SendNetworkMessage sendNetworkMessageSignal,
                             std::shared_ptr<core::SignalBus> signalBus,
                             std::shared_ptr<ConsumableGamePlayGroup> inventoryData,
                             std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
                             std::shared_ptr<rt::Object> componentPoolContainer);

    // The typed operations, given the data and strategy as the derived class takes them (null when
    // they are of another class).
    virtual void OnActivatedTyped(const std::shared_ptr<matchnet::protocol::ActivationData>& activationData,
                                  const std::shared_ptr<ActivationStrategy>& strategy) = 0;
    virtual LocalRequestResult OnActivationRequestTyped(bool infinite) = 0;
    // The strategy as the derived class takes it; null when it is of another class.
    virtual std::shared_ptr<ActivationStrategy> AsStrategy(
        const std::shared_ptr<ActivationStrategy>& s) const = 0;

    // After a send: the use must be confirmed within ConfirmTimeout, else it counts as refused.
    void AwaitConfirmation();
    void StopAwaitingConfirmation();
    // A timer on the timers service that does nothing once this controller is gone.
    std::shared_ptr<core::TimerProcessor> MakeTimer(const std::string& id, float duration,
                                                    std::function<void()> onEnd,
                                                    std::function<void(float)> onProgress = {},
                                                    std::shared_ptr<core::TimerCancellationToken> token = {});
    void KillTimers(const std::vector<std::string>& ids);
    std::string NewTimerId(const char* what) const;
    // The definition of the item, when its definitions hold one.
    template <class T>
    std::shared_ptr<T> Def() const {
        return DefinitionsData ? DefinitionsData->Get<T>() : nullptr;
    }

    std::shared_ptr<core::IResourceLoaderService> ResourceLoaderService;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> DefinitionsData;
    std::shared_ptr<core::SignalBus> SignalBus;
    std::shared_ptr<ConsumableGamePlayGroup> InventoryData;
    std::shared_ptr<rt::Object> ComponentPoolContainer;
    std::int32_t ActivatedCount = 0;
    std::shared_ptr<matchnet::match::ItemConfig> ItemConfig;
    SendNetworkMessage SendNetworkMessageSignal;
    std::shared_ptr<matchnet::match::UnitItemDescriptor> ItemDescriptor;
    std::shared_ptr<ActivationStrategy> _activationStrategy;
    std::shared_ptr<core::UpdateableTimersContextService> _UpdatableTimers;
    std::shared_ptr<core::TimerCancellationToken> CancellationToken;
    std::optional<std::int32_t> _LastActivationData;

private:
    std::string confirmTimerId_;
    std::string cooldownTimerId_;
    // The last stamp any snapshot named, for the confirmation deadline.
    std::optional<std::int32_t> confirmedStamp_;
    // Timer callbacks hold this weakly: they do nothing once the controller is gone.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
    std::vector<std::string> ownTimers_;
};

// The base typed over the controller's activation data, definitions and strategy: the derived
// controller gets the broadcast use and the local check with its own types.
template <class TActivationData, class TDefinitions, class TStrategy>
class ConsumableController : public ConsumableControllerBase {
public:
    virtual std::shared_ptr<TActivationData> ActivationData() const = 0;

protected:
    using ConsumableControllerBase::ConsumableControllerBase;

    virtual void OnActivatedUse(const std::shared_ptr<TActivationData>& activationData,
                                const std::shared_ptr<TStrategy>& strategy) = 0;
    virtual LocalRequestResult OnLocalRequest(bool infinite) = 0;

    std::shared_ptr<TStrategy> Strategy() const {
        return std::dynamic_pointer_cast<TStrategy>(_activationStrategy);
    }

private:
    void OnActivatedTyped(const std::shared_ptr<matchnet::protocol::ActivationData>& activationData,
                          const std::shared_ptr<ActivationStrategy>& strategy) final {
        OnActivatedUse(std::dynamic_pointer_cast<TActivationData>(activationData),
                       std::dynamic_pointer_cast<TStrategy>(strategy));
    }
    LocalRequestResult OnActivationRequestTyped(bool infinite) final { return OnLocalRequest(infinite); }
    std::shared_ptr<ActivationStrategy> AsStrategy(const std::shared_ptr<ActivationStrategy>& s) const final {
        return std::dynamic_pointer_cast<TStrategy>(s);
    }
};

}  // namespace fox::battle::consumables
