#pragma once

#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::ui {

// The respawn progress line of the battle interface.
class SpawnProgressLine : public SimpleProgressLine {
    FOX_CLASS(SpawnProgressLine, "SpawnProgressLine", SimpleProgressLine)
};

}  // namespace fox::ui
