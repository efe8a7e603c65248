#include "shared-logic/definitions/records/ItemSlotDef.h"

#include "platform/codec/RecordCodec.h"
#include "shared-logic/definitions/TextSplit.h"

namespace fox::shared {

ItemSlotDef::ItemSlotDef(rt::Nullable<std::string> slotGroups) : SlotGroups(std::move(slotGroups)) {
    // A missing text opens no slot.
    if (SlotGroups.HasValue()) SlotGroupsArray = SplitKeepingEmpty(*SlotGroups, ',');
}

}  // namespace fox::shared

FOX_RECORD_CODEC(fox::shared::ItemSlotDef)
