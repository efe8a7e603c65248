#pragma once

#include <functional>
#include <memory>
#include <string>

#include "battle/common/consumables/ActivationStrategies.h"
#include "battle/consumables/ConsumableController.h"
#include "match-network/prewarm/BattlePreWarmService.h"

namespace fox::battle::consumables {

// The controller classes a data activator may name and the strategy classes a strategy activator
// may name: closed tables, so an asset can make nothing else.
class ConsumableFactories {
public:
    using ControllerFactory = std::function<std::shared_ptr<ConsumableControllerBase>(
        const std::shared_ptr<shared::protocol::IDataGroup>& data,
        std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
        std::shared_ptr<core::IResourceLoaderService> resources,
        std::shared_ptr<shared::protocol::WrappedDefinitionsData> defs, std::shared_ptr<core::ILogger> logger,
        std::shared_ptr<matchnet::match::ItemConfig> itemConfig, SendNetworkMessage send,
        std::shared_ptr<core::SignalBus> bus, std::shared_ptr<ConsumableGamePlayGroup> gamePlay,
        std::shared_ptr<rt::Object> hpButtonView,
        std::shared_ptr<core::UpdateableTimersContextService> timers, std::shared_ptr<rt::Object> pool,
        std::shared_ptr<matchnet::BattlePreWarmService> preWarm)>;

    // Null for a name in no table.
    static const ControllerFactory* Controller(const std::string& name);
    static std::shared_ptr<ActivationStrategy> Strategy(
        const std::string& name, std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
        std::shared_ptr<core::SignalBus> signalBus);
};

}  // namespace fox::battle::consumables
