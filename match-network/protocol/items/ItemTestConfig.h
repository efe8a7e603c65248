#pragma once

#include "match-network/protocol/items/ItemConfigBase.h"

namespace fox::matchnet::protocol {

// Marks an item as one for testing.
class ItemTestConfig final : public ItemConfigBase {
    FOX_CLASS(ItemTestConfig, "ItemTestConfig", ItemConfigBase)
public:
    bool TestItem = false;

    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet::protocol
