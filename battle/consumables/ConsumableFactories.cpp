/*
 * Turns class names that arrive as text into consumable controllers and activation strategies. Two
 * fixed tables map a name to an instance of a small template function, which makes the object and
 * returns it as its base type. For a controller the caller gets the factory and calls it later
 * with the full set of arguments; for a strategy the object is made during the lookup. A name
 * outside the tables gives null, not an exception, so callers must test the result.
 */
#include "battle/consumables/ConsumableFactories.h"

#include <map>
#include <utility>

#include "battle/common/consumables/ConsumableSettings.h"
#include "battle/consumables/HealConsumableController.h"
#include "battle/consumables/grenades/GrenadeConsumableController.h"
#include "core/logging/ConsoleLog.h"

namespace fox::battle::consumables {

namespace {

// T must derive from ConsumableControllerBase and have a constructor that takes these 13 arguments
// in this order. The signature also has to stay in step with ControllerFactory, or the table
// entries below no longer compile.
template <class T>
std::shared_ptr<ConsumableControllerBase> Make(
    const std::shared_ptr<shared::protocol::IDataGroup>& data,
    std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
    std::shared_ptr<core::IResourceLoaderService> resources,
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> defs, std::shared_ptr<core::ILogger> logger,
    std::shared_ptr<matchnet::match::ItemConfig> itemConfig, SendNetworkMessage send,
    std::shared_ptr<core::SignalBus> bus, std::shared_ptr<ConsumableGamePlayGroup> gamePlay,
    std::shared_ptr<rt::Object> hpButtonView, std::shared_ptr<core::UpdateableTimersContextService> timers,
    std::shared_ptr<rt::Object> pool, std::shared_ptr<matchnet::BattlePreWarmService> preWarm) {
    // Arguments taken by value are moved on, so the controller gets them without extra reference
    // counting; data came by const reference and is passed as it is.
    return std::make_shared<T>(data, std::move(descriptor), std::move(resources), std::move(defs),
                               std::move(logger), std::move(itemConfig), std::move(send), std::move(bus),
                               std::move(gamePlay), std::move(hpButtonView), std::move(timers),
                               std::move(pool), std::move(preWarm));
}

// Every strategy class in the table must be constructible from just a descriptor and a signal bus.
template <class T>
std::shared_ptr<ActivationStrategy> MakeStrategy(
    std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor, std::shared_ptr<core::SignalBus> bus) {
    return std::make_shared<T>(std::move(descriptor), std::move(bus));
}

}  // namespace

const ConsumableFactories::ControllerFactory* ConsumableFactories::Controller(const std::string& name) {
    // Built once, on the first call, and never changed after that, so the pointer returned below
    // stays valid until the program's statics are destroyed.
    static const std::map<std::string, ControllerFactory> table = {
        {"GrenadeConsumableController", &Make<GrenadeConsumableController>},
        {"HealConsumableController", &Make<HealConsumableController>},
    };
    // The match is exact and case-sensitive: "HealConsumableController" is found,
    // "healConsumableController" gives null.
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

std::shared_ptr<ActivationStrategy> ConsumableFactories::Strategy(
    const std::string& name, std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
    std::shared_ptr<core::SignalBus> signalBus) {
    using Factory = std::shared_ptr<ActivationStrategy> (*)(
        std::shared_ptr<matchnet::match::UnitItemDescriptor>, std::shared_ptr<core::SignalBus>);
    // Plain function pointers are enough here, because the template instances carry no state.
    static const std::map<std::string, Factory> table = {
        {"GrenadeStrategy", &MakeStrategy<GrenadeStrategy>},
        {"HealStrategy", &MakeStrategy<HealStrategy>},
        {"StimStrategy", &MakeStrategy<StimStrategy>},
    };
    auto it = table.find(name);
    // Each successful call makes a new strategy, so two callers with the same name do not share
    // one.
    return it == table.end() ? nullptr : it->second(std::move(descriptor), std::move(signalBus));
}

// Defined beside the table it reads, so that the settings need not include the controllers.
std::shared_ptr<ActivationStrategy> StrategyActivator::Create(
    std::shared_ptr<matchnet::match::UnitItemDescriptor> descriptor,
    std::shared_ptr<core::SignalBus> signalBus) const {
    auto strategy =
        ConsumableFactories::Strategy(StrategyType(), std::move(descriptor), std::move(signalBus));
    if (!strategy)
        core::ConsoleLog::LogError("Unknown consumable strategy " + StrategyType() + " in " + name());
    return strategy;
}

}  // namespace fox::battle::consumables
