#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/definitions/Def.h"

namespace fox::shared {

class ItemSlotDef : public shared::protocol::Def {
    FOX_CLASS(ItemSlotDef, "CorvidLib.SharedLogic.ItemSlotDef", shared::protocol::Def)
public:
    rt::Nullable<std::string> SlotGroups;

    ItemSlotDef() = default;
    // Splits the text at every "," (empty parts kept) into SlotGroupsArray.
    explicit ItemSlotDef(rt::Nullable<std::string> slotGroups);

    std::vector<std::string> SlotGroupsArray;
    int32_t SlotCount() const { return static_cast<int32_t>(SlotGroupsArray.size()); }

    // Pages fill SlotGroups through the constructor of the text; a record read field by field gets
    // its array here; the Id read with it stays.
    void FoxOnRead() {
        rt::Nullable<std::string> id = std::move(Id);
        *this = ItemSlotDef(SlotGroups);
        Id = std::move(id);
    }
    FOX_RECORD(ItemSlotDef, FOX_KEY(0, Id), FOX_KEY(1, SlotGroups))
};

}  // namespace fox::shared
