#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/ItemEquip.h"

namespace fox::shared::protocol {

// An equipment loadout: its number and the items it holds.
class EquipmentData : public rt::Object, public IData {
    FOX_CLASS(EquipmentData, "CommonProtocol.Data.EquipmentData", rt::Object, IData)
public:
    EquipmentData() = default;
    EquipmentData(std::int32_t equipmentId, rt::List<std::shared_ptr<ItemEquip>> itemEquips)
        : EquipmentId(equipmentId), ItemEquips(std::move(itemEquips)) {}

    std::int32_t EquipmentId = 0;
    rt::Nullable<rt::List<std::shared_ptr<ItemEquip>>> ItemEquips;

    // The first entry for that item (same id class and number), or null.
    std::shared_ptr<ItemEquip> GetEquippedItem(const IdIntData* id) const;
    // Appends a new, unequipped entry without slots; an existing one is not looked for.
    std::shared_ptr<ItemEquip> CreateEquipmentItem(std::shared_ptr<IdIntData> id);
    FOX_RECORD(EquipmentData, FOX_KEY(0, EquipmentId), FOX_KEY(1, ItemEquips))
};

}  // namespace fox::shared::protocol
