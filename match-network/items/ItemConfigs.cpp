#include "match-network/items/ItemConfigs.h"

#include <stdexcept>

#include "core/logging/ConsoleLog.h"

namespace fox::matchnet {

ItemConfigsContainer::ItemConfigsContainer(const std::vector<std::shared_ptr<ItemConfigBase>>& configs) {
    for (const auto& config : configs) RegisterConfig(config);
}

void ItemConfigsContainer::RegisterConfig(const std::shared_ptr<ItemConfigBase>& config) {
    if (!config) return;
    const rt::Type* type = &config->GetType();
    if (_ConfigsMap.count(type)) {
        core::ConsoleLog::LogError("Already have data " + type->FullName());
        return;
    }
    _ConfigsMap.emplace(type, config);
}

std::shared_ptr<ItemConfigsContainer> ItemConfigsService::GetItemConfigs(const std::string& itemName) const {
    auto it = _ItemConfigs.find(itemName);
    return it == _ItemConfigs.end() ? nullptr : it->second;
}

void ItemConfigsService::Add(const std::string& itemName, std::shared_ptr<ItemConfigsContainer> container) {
    if (!_ItemConfigs.emplace(itemName, std::move(container)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + itemName);
}

}  // namespace fox::matchnet
