#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"

namespace fox::matchnet {

using ItemList = std::vector<std::shared_ptr<protocol::Item>>;

// A statistic of an item with its installed upgrades applied in order.
struct DefinitionExtensions {
    static std::int32_t GetHp(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static float GetArmor(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetGrenadesCapacity(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetAidKitsCapacity(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
};

}  // namespace fox::matchnet
