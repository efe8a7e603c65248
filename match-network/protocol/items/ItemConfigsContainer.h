#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "match-network/protocol/items/ItemConfigBase.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// One item's configs by their exact kind.
class ItemConfigsContainer final : public rt::Object {
    FOX_CLASS(ItemConfigsContainer, "ItemConfigsContainer", rt::Object)
public:
    ItemConfigsContainer() = default;
    explicit ItemConfigsContainer(const std::vector<std::shared_ptr<ItemConfigBase>>& configs);

    // A second config of the same kind is logged ("Already have data {0}") and the first kept.
    void RegisterConfig(const std::shared_ptr<ItemConfigBase>& config);

    // The config stored under exactly T, or null.
    template <class T>
    std::shared_ptr<T> GetConfig() const {
        auto it = _ConfigsMap.find(&rt::TypeOf<T>());
        return it == _ConfigsMap.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

private:
    std::unordered_map<const rt::Type*, std::shared_ptr<ItemConfigBase>> _ConfigsMap;
};

}  // namespace fox::matchnet::protocol
