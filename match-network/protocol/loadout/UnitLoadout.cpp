/*
 * Builds the inventory a unit brings into a match out of a profile's inventory. Player attaches
 * definitions and configs, collects the equipped items with their upgrades, computes the equipment
 * maps, swaps gameplay items for copies with battle records and appends trimmed copies of the
 * sets. ToUnit then packs the result into the unit's record. The profile's items are changed by
 * the attaching, but records and trimming touch copies. The LoadoutSource is shared and read only,
 * and its two callbacks may be empty.
 */
#include "match-network/protocol/loadout/UnitLoadout.h"

#include <algorithm>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/extensions/RecordExtensions.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/data/ComplexData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/definitions/records/ItemDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::matchnet::loadout {

namespace {

using protocol::ItemClientExtensions;
using protocol::ItemList;

void AddOnce(ItemList& items, const std::shared_ptr<shared::protocol::Item>& item) {
    // Duplicates are told by pointer, not by id: two separate objects with equal ids would both
    // stay. Null items are dropped.
    if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

std::shared_ptr<shared::protocol::Item> ItemOf(const shared::protocol::Inventory& inventory,
                                               const shared::protocol::ItemEquip& entry) {
    if (!entry.ItemId) throw rt::NullReferenceException();
    return protocol::InventoryUtils::ItemById(inventory, entry.ItemId->Id);
}

}  // namespace

UnitLoadout::UnitLoadout(std::shared_ptr<const LoadoutSource> source) : source_(std::move(source)) {}

std::string UnitLoadout::NameOf(const shared::protocol::Item& item) {
    auto id = item.GetData<shared::protocol::DefIdData>();
    return id ? id->Id.ValueOr(std::string()) : std::string();
}

void UnitLoadout::Attach(shared::protocol::Item& item) const {
    source_->Wrapper.WrapDefinitions(item);
    // Configs are set only on an item that already has ItemConfigData, and an earlier value is
    // overwritten, with null when the source has no callback.
    if (auto config = item.GetData<shared::protocol::ItemConfigData>())
        config->ItemConfigs = source_->ItemConfigs ? source_->ItemConfigs(NameOf(item)) : nullptr;
}

void UnitLoadout::Attach(const shared::protocol::Inventory& inventory) const {
    for (const auto& item : inventory.Items())
        if (item) Attach(*item);
}

ComplexInventory UnitLoadout::Player(const shared::protocol::Inventory& profile) const {
    // Attaching has to come first: EquipmentMaps::Of expects items that carry their definitions,
    // and Activate looks up each item's ItemGamePlayDef.
    Attach(profile);
    ItemList items = EquippedItems(&profile);
    const EquipmentMaps maps = EquipmentMaps::Of(profile);
    Activate(items, maps);
    // The sets are added after Activate has run, so it handles just the equipped items and their
    // upgrades.
    for (const auto& set : TrueEquipmentSets(profile, source_->Wrapper)) items.push_back(set);
    return {std::make_shared<shared::protocol::Inventory>(items), maps.MaxHealth};
}

void UnitLoadout::Activate(ItemList& items, const EquipmentMaps& maps) const {
    // Absent maps are left out rather than added as null; without the consumables map, Make sets
    // the in-match capacity to 0.
    shared::protocol::ComplexData equipmentMaps;
    if (maps.MaxHealth) equipmentMaps.Add(maps.MaxHealth);
    if (maps.Consumables) equipmentMaps.Add(maps.Consumables);
    for (auto& item : items) {
        auto gamePlay = item ? ItemClientExtensions::ItemDefinition<shared::ItemGamePlayDef>(*item) : nullptr;
        if (!gamePlay) continue;
        const std::optional<GamePlayKind> kind = source_->KindOf ? source_->KindOf(*gamePlay) : std::nullopt;
        // An empty result means the activator was not found. GamePlayKind::None is a found kind:
        // Make returns no records for it, and the item is still replaced by a copy.
        if (!kind) {
            auto itemDef = ItemClientExtensions::ItemDefinition<shared::protocol::ItemDef>(*item);
            core::ConsoleLog::LogError("Activator for <b>" +
                                       (itemDef ? itemDef->Id.ValueOr(std::string()) : std::string()) +
                                       "</b> not found =(");
            continue;
        }
        auto records = GamePlayRecords::Make(*kind, *item, &equipmentMaps);
        // The profile's own item stays as the rules keep it: the records go on a copy of what travels.
        std::shared_ptr<shared::protocol::Item> copy = protocol::Clone(*item);
        Attach(*copy);
        for (auto& record : records) copy->Add(std::move(record));
        // Assigning through the reference replaces the list's entry, while the profile goes on
        // holding the original item. Copies of items without an ItemGamePlayDef are not made, so
        // those stay shared with the profile.
        item = std::move(copy);
    }
}

ItemList UnitLoadout::EquippedItems(const shared::protocol::Inventory* inventory) {
    if (!inventory) throw protocol::DefinitionsCastException("inventory is null!");
    ItemList items;
    // Each set is visited, not just the selected one. An item equipped in two sets is listed once,
    // but its upgrades are looked up for both entries, so upgrades from either are collected.
    for (const auto& set : inventory->Items()) {
        auto equipment = set ? set->GetData<shared::protocol::EquipmentData>() : nullptr;
        if (!equipment || !equipment->ItemEquips) continue;
        for (const auto& entry : *equipment->ItemEquips) {
            if (!entry || !entry->IsEquipped) continue;
            // An entry without an ItemId throws here, and an exception from ItemById is passed on
            // to the caller, whereas Worn skips such entries.
            auto item = ItemOf(*inventory, *entry);
            AddOnce(items, item);
            if (auto upgrades = protocol::InventoryUtils::GetUpgradesIncludeDefault(*inventory, *item,
                                                                                    entry.get(), nullptr))
                for (const auto& upgrade : *upgrades) AddOnce(items, upgrade);
        }
    }
    return items;
}

ItemList UnitLoadout::TrueEquipmentSets(const shared::protocol::Inventory& inventory,
                                        const shared::DefinitionsWrapper& definitions) {
    ItemList copies;
    for (const auto& item : inventory.Items()) {
        if (!item || !item->GetData<shared::protocol::EquipmentData>()) continue;
        // The round trip through the serializer makes a separate object, so erasing entries below
        // leaves the inventory's own set whole. Definitions are wrapped again on the result.
        auto copy = platform::MessagePackSerializer::Deserialize<shared::protocol::Item>(
            platform::MessagePackSerializer::Serialize(*item));
        definitions.WrapDefinitions(*copy);
        if (auto equipment = copy->GetData<shared::protocol::EquipmentData>();
            equipment && equipment->ItemEquips)
            std::erase_if(*equipment->ItemEquips,
                          [](const auto& entry) { return !entry || !entry->IsEquipped; });
        copies.push_back(copy);
    }
    return copies;
}

ItemList UnitLoadout::Worn(const shared::protocol::Inventory& inventory,
                           const shared::protocol::EquipmentData& set) {
    ItemList worn;
    if (!set.ItemEquips) return worn;
    for (const auto& entry : *set.ItemEquips) {
        if (!entry || !entry->IsEquipped || !entry->ItemId) continue;
        std::shared_ptr<shared::protocol::Item> item;
        try {
            item = protocol::InventoryUtils::ItemById(inventory, entry->ItemId->Id);
        } catch (const std::invalid_argument&) {
            continue;
        }
        auto group = ItemClientExtensions::ItemDefinition<shared::ItemGroupDef>(*item);
        // The match is a case-sensitive substring anywhere in Group. An item without a group
        // record counts as not worn.
        if (group && group->Group.ValueOr(std::string()).find("Equipment") != std::string::npos)
            AddOnce(worn, item);
    }
    return worn;
}

std::shared_ptr<shared::protocol::Item> UnitLoadout::SelectedSet(
    const shared::protocol::Inventory& inventory) {
    for (const auto& item : inventory.Items()) {
        auto flag = item ? item->GetData<shared::protocol::DefaultSelectedData>() : nullptr;
        // The first match in inventory order wins, and a flagged item that has no EquipmentData is
        // skipped.
        if (flag && flag->IsDefaultSelected && item->GetData<shared::protocol::EquipmentData>()) return item;
    }
    return nullptr;
}

std::shared_ptr<matchnet::match::UnitServerData> UnitLoadout::ToUnit(const ComplexInventory& inventory,
                                                                     std::string unitId) {
    auto data = std::make_shared<matchnet::match::UnitServerData>();
    data->MaxHealthEquipmentMapData = inventory.MaxHealthMapData;
    data->UnitId = std::make_shared<shared::protocol::IdStringData>(std::move(unitId));
    // The inventory pointer is dereferenced unchecked, so the ComplexInventory must hold one, as
    // the result of Player does.
    data->WriteInventory(*inventory.Inventory);
    return data;
}

}  // namespace fox::matchnet::loadout
