
/*
 * Fills item configs from JSON and files them in a container by runtime type, from which
 * ContainerOf gives the typed lookups their access.
 */
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/ItemConfigBase.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/ItemConfigsExtension.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/protocol/items/ItemTestConfig.h"
#include "runtime/Json.h"

namespace fox::matchnet::protocol {

// Reads nothing, so a kind without fields of its own need not override it.
void ItemConfigBase::ReadJson(const nlohmann::json&) {}

void ItemDefaultUpgradesConfig::ReadJson(const nlohmann::json& data) {
    // For JSON that is not an object, contains is false and the list stays as it was; a present
    // key of the wrong type throws from get.
    if (data.contains("Upgrades")) Upgrades = data.at("Upgrades").get<std::vector<std::string>>();
}

void ItemTestConfig::ReadJson(const nlohmann::json& data) {
    if (data.contains("TestItem")) TestItem = data.at("TestItem").get<bool>();
}

ItemConfigsContainer::ItemConfigsContainer(const std::vector<std::shared_ptr<ItemConfigBase>>& configs) {
    for (const auto& config : configs) RegisterConfig(config);
}

void ItemConfigsContainer::RegisterConfig(const std::shared_ptr<ItemConfigBase>& config) {
    if (!config) return;
    // The runtime type, not the declared base, is the key; the static cast in GetConfig relies on
    // this.
    const rt::Type* type = &config->GetType();
    if (_ConfigsMap.count(type)) {
        core::ConsoleLog::LogError("Already have data " + type->FullName());
        return;
    }
    _ConfigsMap.emplace(type, config);
}

// The reference points into the container held by the data, so it must not outlive that hold. A
// null container throws as well.
const ItemConfigsContainer& ItemConfigsExtension::ContainerOf(
    const shared::protocol::ItemConfigData& itemConfigData) {
    if (auto container = std::dynamic_pointer_cast<ItemConfigsContainer>(itemConfigData.ItemConfigs))
        return *container;
    const std::string held =
        itemConfigData.ItemConfigs ? itemConfigData.ItemConfigs->GetType().FullName() : "";
    throw DefinitionsCastException("<color=red>Cant cast type:*" + held + "* to " +
                                   rt::TypeOf<ItemConfigsContainer>().FullName() + "</color>");
}

}  // namespace fox::matchnet::protocol
