#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Object.h"

namespace fox::matchnet {

// Client-side tuning of one item, one record per kind.
class ItemConfigBase : public rt::Object {
    FOX_CLASS(ItemConfigBase, "ItemConfigBase", rt::Object)
};

// Upgrades every copy of the item carries without the player installing them.
class ItemDefaultUpgradesConfig final : public ItemConfigBase {
    FOX_CLASS(ItemDefaultUpgradesConfig, "ItemDefaultUpgradesConfig", ItemConfigBase)
public:
    std::vector<std::string> Upgrades;
};

// One item's configs by their exact kind.
class ItemConfigsContainer final : public rt::Object {
    FOX_CLASS(ItemConfigsContainer, "ItemConfigsContainer", rt::Object)
public:
    ItemConfigsContainer() = default;
    explicit ItemConfigsContainer(const std::vector<std::shared_ptr<ItemConfigBase>>& configs);

    // A second config of the same kind is logged and the first kept.
    void RegisterConfig(const std::shared_ptr<ItemConfigBase>& config);

    template <class T>
    std::shared_ptr<T> GetConfig() const {
        auto it = _ConfigsMap.find(&rt::TypeOf<T>());
        return it == _ConfigsMap.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

private:
    std::unordered_map<const rt::Type*, std::shared_ptr<ItemConfigBase>> _ConfigsMap;
};

// The config containers of all items by item name. The authored configs are not part of the sample
// content yet, so only what is registered is known.
class ItemConfigsService final : public rt::Object {
    FOX_CLASS(ItemConfigsService, "ItemConfigsService", rt::Object)
public:
    std::shared_ptr<ItemConfigsContainer> GetItemConfigs(const std::string& itemName) const;
    // std::invalid_argument for a name already held.
    void Add(const std::string& itemName, std::shared_ptr<ItemConfigsContainer> container);

private:
    std::unordered_map<std::string, std::shared_ptr<ItemConfigsContainer>> _ItemConfigs;
};

}  // namespace fox::matchnet
