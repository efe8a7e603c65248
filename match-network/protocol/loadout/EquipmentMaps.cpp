/*
 * Works out, for each equipment set of an inventory, the health, armor, grenade and aid kit
 * figures that follow from what is equipped in it. Within a set the character supplies the base
 * definition, and the other equipped items supply a list of upgrades; the figures are computed
 * from the two together. Both resulting maps use the set's id as key and carry the same equipped
 * set id. An inventory without sets gives empty maps.
 */
#include "match-network/protocol/loadout/EquipmentMaps.h"

#include <string>

#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::matchnet::loadout {

EquipmentMaps EquipmentMaps::Of(const shared::protocol::Inventory& inventory) {
    using protocol::DefinitionExtensions;
    using protocol::ItemClientExtensions;
    shared::protocol::MaxHealthEquipmentMapData::MapType health;
    shared::protocol::ConsumableEquipmentMapData::MapType consumables;
    // Stays 0 when no set is marked as the default selection; if several are, the last one in the
    // inventory wins.
    std::int32_t equippedSetId = 0;
    for (const auto& set : inventory.Items()) {
        auto equipment = set ? set->GetData<shared::protocol::EquipmentData>() : nullptr;
        if (!equipment) continue;
        protocol::ItemList upgrades;
        std::shared_ptr<shared::ItemEquipmentDef> character;
        if (equipment->ItemEquips)
            for (const auto& entry : *equipment->ItemEquips) {
                if (!entry || !entry->IsEquipped || !entry->ItemId) continue;
                auto item = protocol::InventoryUtils::ItemById(inventory, entry->ItemId->Id);
                auto def = ItemClientExtensions::ItemDefinition<shared::ItemEquipmentDef>(*item);
                // Only items with an equipment definition count towards the figures.
                if (!def) continue;
                auto group = ItemClientExtensions::ItemDefinition<shared::ItemGroupDef>(*item);
                // A substring test, so any group text containing "Char" marks the character. It is
                // kept apart from the upgrades, and a later character entry replaces an earlier
                // one.
                if (group && group->Group.ValueOr(std::string()).find("Char") != std::string::npos) {
                    character = def;
                    continue;
                }
                protocol::ItemList installed = protocol::InventoryUtils::GetUpgradesIncludeDefault(
                                                   inventory, *item, entry.get(), nullptr)
                                                   .value_or(protocol::ItemList{});
                // An item with nothing installed stands in for itself: a helmet with no upgrades
                // adds one entry, the helmet, while one with two installed adds those the call
                // returned.
                if (installed.empty()) installed.push_back(item);
                upgrades.insert(upgrades.end(), installed.begin(), installed.end());
            }
        // Each set needs an equipped character, even one that is not selected; a single set
        // without it fails the whole call.
        if (!character) throw rt::NullReferenceException();
        const std::int32_t hp = DefinitionExtensions::GetHp(*character, &upgrades);
        const float armor = DefinitionExtensions::GetArmor(*character, &upgrades);
        const std::int32_t grenades = DefinitionExtensions::GetGrenadesCapacity(*character, &upgrades);
        const std::int32_t kits = DefinitionExtensions::GetAidKitsCapacity(*character, &upgrades);
        auto setId = set->GetData<shared::protocol::IdIntData>();
        // A set without an id is filed under 0, and a later set with the same id overwrites the
        // earlier figures.
        const std::int32_t id = setId ? setId->Id : 0;
        if (auto selected = set->GetData<shared::protocol::DefaultSelectedData>();
            selected && selected->IsDefaultSelected)
            equippedSetId = id;
        health[id] = std::make_shared<shared::protocol::MaxHealthData>(static_cast<float>(hp), armor);
        consumables[id] = std::make_shared<shared::protocol::ConsumableEquipmentData>(grenades, kits);
    }
    return {std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(health), equippedSetId),
            std::make_shared<shared::protocol::ConsumableEquipmentMapData>(std::move(consumables),
                                                                           equippedSetId)};
}

}  // namespace fox::matchnet::loadout
