#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/List.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemRPDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"

namespace fox::matchnet::protocol {

using ItemList = rt::List<std::shared_ptr<shared::protocol::Item>>;

// The effective statistic of an item: its definition's base + add, then each installed upgrade's
// definition of the same kind in order (a base value replaces the result and ends the walk, else
// × mul, then + add). Engine-free: the match host prices weapons with the same rule. A null upgrade
// list means none; a definition without the statistic is rt::NullReferenceException.
struct DefinitionExtensions {
    static float GetDamage(const shared::ItemDamageDef& def, const ItemList* upgrades);
    static float GetHeadDamageMod(const shared::ItemDamageDef& def, const ItemList* upgrades);
    static float GetArmorDamageMod(const shared::ItemDamageDef& def, const ItemList* upgrades);
    static float GetDistance(const shared::ItemDamageDef& def, const ItemList* upgrades);
    static float GetRP(const shared::ItemRPDef& def, const ItemList* upgrades);
    static float GetFireRate(const shared::ItemShootDef& def, const ItemList* upgrades);
    static std::int32_t GetMaxAmmo(const shared::ItemShootDef& def, const ItemList* upgrades);
    static std::int32_t GetMagazines(const shared::ItemShootDef& def, const ItemList* upgrades);
    static float GetMaxHeatSpread(const shared::ItemSpreadDef& def, const ItemList* upgrades);
    static float GetAimTime(const shared::ItemAugmentDef& def, const ItemList* upgrades);
    static float GetDefaultSensitivity(const shared::ItemAugmentDef& def, const ItemList* upgrades);
    static float GetSensitivity(const shared::ItemAimingDef& def, const ItemList* upgrades);
    static float GetDepth(const shared::ItemAimingDef& def, const ItemList* upgrades);
    static std::int32_t GetHp(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetHpExcludeBase(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static float GetArmor(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static float GetArmorExcludeBase(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static float GetWalkSpeed(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static float GetRunSpeed(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetMagazinesCapacity(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetGrenadesCapacity(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    static std::int32_t GetAidKitsCapacity(const shared::ItemEquipmentDef& def, const ItemList* upgrades);
    // The level does not change the price.
    static std::int32_t GetUpgradePrice(const shared::ItemUpgradeDef& def, std::int32_t level);
};

}  // namespace fox::matchnet::protocol
