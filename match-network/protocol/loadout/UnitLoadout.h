#pragma once

#include <memory>
#include <string>

#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/loadout/EquipmentMaps.h"
#include "match-network/protocol/loadout/LoadoutSource.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/Inventory.h"

namespace fox::matchnet::loadout {

// A unit's inventory as it goes into a match, with the health table of its sets.
struct ComplexInventory {
    std::shared_ptr<shared::protocol::Inventory> Inventory;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
};

// What a unit takes into a match from an inventory: the items its sets equip, each a copy with its battle
// records, and its sets with only their equipped entries. The phone builds its own player's this way, the
// match host builds every player's from the back-end's copy of the profile, so both see the same items,
// ids and counts.
class UnitLoadout {
public:
    explicit UnitLoadout(std::shared_ptr<const LoadoutSource> source);

    // A player's unit from its profile's inventory (whose items get their definitions and configs
    // attached): the items of EquippedItems activated for the equipped set's capacities, then the
    // sets of TrueEquipmentSets; the health table of every set. Throws as EquipmentMaps::Of does.
    ComplexInventory Player(const shared::protocol::Inventory& profile) const;
    // Each item of a gameplay definition replaced by a copy with its battle records (GamePlayRecords)
    // for the capacities of `maps`; an item whose activator cannot be found is logged ("Activator for
    // <b>{id}</b> not found =(") and left as it is.
    void Activate(protocol::ItemList& items, const EquipmentMaps& maps) const;
    // Gives every item of the inventory the definitions of its level and its configs.
    void Attach(const shared::protocol::Inventory& inventory) const;
    void Attach(shared::protocol::Item& item) const;
    const LoadoutSource& Source() const { return *source_; }

    // The items named by an equipped entry of any set, each followed by its upgrades (the default ones
    // included), without duplicates; rt::NullReferenceException "inventory is null!" for no inventory.
    static protocol::ItemList EquippedItems(const shared::protocol::Inventory* inventory);
    // Copies of the equipment sets with their definitions attached and only their equipped entries.
    static protocol::ItemList TrueEquipmentSets(const shared::protocol::Inventory& inventory,
                                                const shared::DefinitionsWrapper& definitions);
    // What a unit wears in a set: the items of its equipped entries whose group contains "Equipment"
    // (the body parts and the character), none of its weapons.
    static protocol::ItemList Worn(const shared::protocol::Inventory& inventory,
                                   const shared::protocol::EquipmentData& set);
    // The definition id an item's DefIdData names ("RIFLE_AR"), by which its configs are found.
    static std::string NameOf(const shared::protocol::Item& item);
    // The equipment set marked default-selected; null for none.
    static std::shared_ptr<shared::protocol::Item> SelectedSet(const shared::protocol::Inventory& inventory);
    // The unit's record: its health table, its id and its inventory in the LZ4 form.
    static std::shared_ptr<matchnet::match::UnitServerData> ToUnit(const ComplexInventory& inventory,
                                                                   std::string unitId);

private:
    std::shared_ptr<const LoadoutSource> source_;
};

}  // namespace fox::matchnet::loadout
