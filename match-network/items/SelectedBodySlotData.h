#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet {

// The body slot being edited in the arsenal: its number and its group, absent and none when no slot
// is.
class SelectedBodySlotData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(SelectedBodySlotData, "Common.Core.Features.Items.SelectedBodySlotData", rt::Object,
              shared::protocol::IData)
public:
    std::optional<std::int32_t> SlotId;
    rt::Nullable<std::string> SlotGroup;
};

}  // namespace fox::matchnet
