/*
 * Builders shared by the item tests. They make complex values, definitions, whole items and equip
 * entries with just enough data for the code under test, so that a test spells out only what it
 * cares about. ItemBuilder is the main one: its fields are set first and Build then turns them
 * into an item.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::matchnet::test {

// Multiplier and addition default to 0, so Cv(4) is a plain base value, while Cv(0, 0.5f) and
// Cv(0, 0, 3) carry only a multiplier or only an addition.
inline std::shared_ptr<shared::ComplexValue> Cv(float base, float mul = 0, float add = 0) {
    return std::make_shared<shared::ComplexValue>(base, mul, add);
}

// Makes a definition with only its id set; the caller fills in the rest. T needs a default
// constructor and an Id that can take a string.
template <class T>
std::shared_ptr<T> Def(const std::string& id) {
    auto def = std::make_shared<T>();
    def->Id = id;
    return def;
}

// An inventory item: its id, definition id (its name), definitions and configs.
struct ItemBuilder {
    ItemBuilder(std::int32_t id_, std::string name_, std::string group_ = {})
        : id(id_), name(std::move(name_)), group(std::move(group_)) {}

    std::int32_t id = 0;
    std::string name;
    std::string group;
    // A folder to which Build adds the name: RIFLE gets Prefabs/Weapons/X/RIFLE. Clearing it
    // leaves the prefab definition out.
    std::string prefab = "Prefabs/Weapons/X";
    // Extra definitions, placed ahead of the ones Build makes. The items share these pointers, so
    // changing one changes it for every item built with it.
    shared::protocol::ItemDefinitionData::DefList defs;
    // May stay null; the item then still has its config data, only with no configs in it.
    std::shared_ptr<matchnet::protocol::ItemConfigsContainer> configs;

    // Works on a copy of the extra definitions, so the builder is unchanged and can build again.
    // For the name RIFLE the definitions get the id RIFLE_1, while the item's own definition id
    // stays RIFLE. An empty group adds no group definition.
    std::shared_ptr<shared::protocol::Item> Build() const {
        shared::protocol::ItemDefinitionData::DefList list = defs;
        auto nameDef = Def<shared::ItemNameDef>(name + "_1");
        nameDef->Name = name;
        list.push_back(nameDef);
        if (!group.empty()) {
            auto groupDef = Def<shared::ItemGroupDef>(name + "_1");
            groupDef->Group = group;
            list.push_back(groupDef);
        }
        if (!prefab.empty()) {
            auto prefabDef = Def<shared::ItemPrefabDef>(name + "_1");
            prefabDef->PrefabPath = prefab + "/" + name;
            list.push_back(prefabDef);
        }
        auto config = std::make_shared<shared::protocol::ItemConfigData>();
        config->ItemConfigs = configs;
        return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::DefIdData>(name),
            std::make_shared<shared::protocol::WrappedDefinitionsData>(
                std::make_shared<shared::protocol::ItemDefinitionData>(list)),
            config});
    }
};

// Makes an equip entry for the item with the given id. Slots map a slot number to the id of the
// item in it, so {{1, 7}} puts item 7 into slot 1; each id is wrapped in its own data object.
inline std::shared_ptr<shared::protocol::ItemEquip> Entry(std::int32_t itemId,
                                                          std::map<std::int32_t, std::int32_t> slots = {},
                                                          bool equipped = true) {
    shared::protocol::ItemEquip::SlotMap map;
    for (auto [slot, id] : slots) map[slot] = std::make_shared<shared::protocol::IdIntData>(id);
    return std::make_shared<shared::protocol::ItemEquip>(
        std::make_shared<shared::protocol::IdIntData>(itemId), map, equipped);
}

}  // namespace fox::matchnet::test
