#pragma once

#include "ui/widgets/ItemSlotWidget.h"

namespace fox::battle::movement {

// The slot tag is the interface's (its slot widgets read it).
using SlotGroupTypeSetupView = ui::SlotGroupTypeSetupView;

}  // namespace fox::battle::movement
