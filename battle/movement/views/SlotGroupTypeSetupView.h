#pragma once

#include "core/ui/View.h"
#include "shared-logic/data/SlotGroupType.h"

namespace fox::battle::movement {

// Tags an arsenal slot with the upgrade group it holds.
class SlotGroupTypeSetupView final : public core::View {
    FOX_CLASS(SlotGroupTypeSetupView, "SlotGroupTypeSetupView", core::View)
public:
    protocol::SlotGroupType SlotGroupType() const { return _SlotGroupType; }

    protocol::SlotGroupType _SlotGroupType = protocol::SlotGroupType::None;
};

}  // namespace fox::battle::movement
