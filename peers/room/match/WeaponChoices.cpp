/*
 * Turns each unit's inventory into lists of gun ids per equipment set and checks a client's weapon
 * signals against them. AddUnit fills sets_ when a unit spawns; Guns, GunItem and Check only read
 * it, so a unit must be added before its choices can stand.
 */
#include "peers/room/match/WeaponChoices.h"

#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::peers::matchhost {
namespace {

// The result points into the inventory and lives no longer than the item there.
const shared::protocol::Item* ItemOf(const shared::protocol::Inventory& inventory, std::int32_t id) {
    for (const auto& item : inventory.Items())
        if (auto itemId = item ? item->GetData<shared::protocol::IdIntData>() : nullptr;
            itemId && itemId->Id == id)
            return item.get();
    return nullptr;
}

}  // namespace

void WeaponChoices::AddUnit(std::int32_t id, const shared::protocol::Inventory* inventory) {
    auto& sets = sets_[id];
    // Adding a unit again replaces its old sets.
    sets.clear();
    if (!inventory) return;
    for (const auto& item : inventory->Items()) {
        auto set = item ? item->GetData<shared::protocol::EquipmentData>() : nullptr;
        if (!set) continue;
        // The client counts a set's entries whose item is a gun, in the set's order.
        std::vector<std::int32_t> guns;
        // A set listing gun 11, a grenade and gun 14 becomes {11, 14}, so place 1 is item 14. A
        // set without guns is still kept: Guns gives 0 for it, not -1.
        if (set->ItemEquips)
            for (const auto& entry : *set->ItemEquips) {
                const shared::protocol::Item* equipped =
                    entry && entry->ItemId ? ItemOf(*inventory, entry->ItemId->Id) : nullptr;
                if (equipped && equipped->GetData<shared::protocol::GunGamePlayData>())
                    guns.push_back(entry->ItemId->Id);
            }
        // If two sets share an id, the first one stays.
        sets.emplace(set->EquipmentId, std::move(guns));
    }
}

std::int32_t WeaponChoices::Guns(std::int32_t unit, std::int32_t equipmentId) const {
    auto it = sets_.find(unit);
    if (it == sets_.end()) return -1;
    auto set = it->second.find(equipmentId);
    return set == it->second.end() ? -1 : static_cast<std::int32_t>(set->second.size());
}

std::int32_t WeaponChoices::GunItem(std::int32_t unit, std::int32_t equipmentId, std::int32_t index) const {
    auto it = sets_.find(unit);
    if (it == sets_.end()) return -1;
    auto set = it->second.find(equipmentId);
    if (set == it->second.end() || index < 0 || static_cast<std::size_t>(index) >= set->second.size())
        return -1;
    return set->second[static_cast<std::size_t>(index)];
}

std::string WeaponChoices::Check(const matchnet::protocol::SelectWeaponNetworkSignal& choice) const {
    const std::int32_t unit = choice.UnitId ? choice.UnitId->Id : -1;
    const std::int32_t guns = Guns(unit, choice.EquipmentId);
    if (guns < 0) return "equipment " + std::to_string(choice.EquipmentId) + ", which is not one of its sets";
    auto outside = [guns](std::int32_t index) { return index < 0 || index >= guns; };
    // In a set of 2 guns places 0 and 1 pass and 2 is refused. The selected weapon may not be -1;
    // only the previous one may.
    if (outside(choice.SelectedWeaponId) ||
        (choice.PreviousWeaponId != -1 && outside(choice.PreviousWeaponId)))
        return "weapons " + std::to_string(choice.SelectedWeaponId) + " and " +
               std::to_string(choice.PreviousWeaponId) + " of a set of " + std::to_string(guns) + " guns";
    return {};
}

}  // namespace fox::peers::matchhost
