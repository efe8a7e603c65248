#pragma once

#include <cstdint>
#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/SortedMap.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::shared::protocol {

// One item of an equipment loadout: the item, the upgrades installed in its slots (slot number, a
// SlotGroupType value, to the upgrade item's id) and whether it is worn.
class ItemEquip : public rt::Object {
    FOX_CLASS(ItemEquip, "CommonProtocol.Data.ItemEquip", rt::Object)
public:
    using SlotMap = rt::SortedMap<std::int32_t, std::shared_ptr<IdIntData>>;

    ItemEquip() = default;
    ItemEquip(std::shared_ptr<IdIntData> itemId, SlotMap equippedSlots, bool isEquipped)
        : ItemId(std::move(itemId)), EquippedSlots(std::move(equippedSlots)), IsEquipped(isEquipped) {}

    std::shared_ptr<IdIntData> ItemId;
    rt::Nullable<SlotMap> EquippedSlots;
    bool IsEquipped = false;
    FOX_RECORD(ItemEquip, FOX_KEY(0, ItemId), FOX_KEY(1, EquippedSlots), FOX_KEY(2, IsEquipped))
};

}  // namespace fox::shared::protocol
