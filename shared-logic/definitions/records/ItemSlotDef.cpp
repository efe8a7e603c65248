#include "shared-logic/definitions/records/ItemSlotDef.h"

#include "shared-logic/definitions/TextSplit.h"

namespace fox::shared {

ItemSlotDef::ItemSlotDef(rt::Nullable<std::string> slotGroups) : SlotGroups(std::move(slotGroups)) {
    // A missing text opens no slot.
    if (SlotGroups.HasValue()) SlotGroupsArray = SplitKeepingEmpty(*SlotGroups, ',');
}

}  // namespace fox::shared
