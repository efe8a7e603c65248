/*
 * Finds and appends entries in a loadout's item list. The search goes in list order, so after two
 * calls of CreateEquipmentItem with the same id the list holds two entries and GetEquippedItem
 * returns the earlier one.
 */
#include "shared-logic/data/EquipmentData.h"

namespace fox::shared::protocol {

std::shared_ptr<ItemEquip> EquipmentData::GetEquippedItem(const IdIntData* id) const {
    if (!ItemEquips) return nullptr;
    // Null entries in the list are skipped, since ItemId is read through the pointer.
    for (const auto& e : *ItemEquips)
        if (e && IdIntData::AreEqual(e->ItemId.get(), id)) return e;
    return nullptr;
}

std::shared_ptr<ItemEquip> EquipmentData::CreateEquipmentItem(std::shared_ptr<IdIntData> id) {
    // A default-built loadout has no list yet, so an empty one is put in place before the append.
    if (!ItemEquips) ItemEquips = rt::List<std::shared_ptr<ItemEquip>>{};
    auto entry = std::make_shared<ItemEquip>(std::move(id), ItemEquip::SlotMap{}, false);
    ItemEquips->push_back(entry);
    // The list and the caller share this entry, so slots or flags the caller sets on it show up in
    // the loadout.
    return entry;
}

}  // namespace fox::shared::protocol
