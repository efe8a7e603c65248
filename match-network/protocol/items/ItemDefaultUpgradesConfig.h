#pragma once

#include <string>
#include <vector>

#include "match-network/protocol/items/ItemConfigBase.h"
#include "shared-logic/definitions/records/ItemDefaultUpgradesDef.h"

namespace fox::matchnet::protocol {

// Upgrades every copy of the item carries without the player installing them, by item name.
class ItemDefaultUpgradesConfig final : public ItemConfigBase {
    FOX_CLASS(ItemDefaultUpgradesConfig, "ItemDefaultUpgradesConfig", ItemConfigBase)
public:
    std::vector<std::string> Upgrades;

    const rt::Type* DefType() const override { return &rt::TypeOf<shared::ItemDefaultUpgradesDef>(); }
    void ReadJson(const nlohmann::json& data) override;
};

}  // namespace fox::matchnet::protocol
