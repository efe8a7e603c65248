#pragma once

#include <optional>

#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/SlotGroupType.h"

namespace fox::matchnet {

// The weapon upgrade slot group being edited in the arsenal; absent when none is.
class SelectedSlotData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedSlotData, "Common.Core.Features.Items.SelectedSlotData", rt::Object,
              shared::protocol::IData)
public:
    std::optional<shared::protocol::SlotGroupType> SlotGroupType;
};

}  // namespace fox::matchnet
