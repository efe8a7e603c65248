#pragma once

#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// The death panel's respawn line: its bar and the colour that tells whether respawn is open.
class RespawnProgressLine final : public core::ViewsContainer {
    FOX_CLASS(RespawnProgressLine, "RespawnProgressLine", core::ViewsContainer)
};

}  // namespace fox::ui
