#pragma once

#include "runtime/Object.h"

namespace fox::core {

// The player tapped the player-id box of the loading screen.
struct PlayerIDContainerClickedSignal {
    FOX_STRUCT(PlayerIDContainerClickedSignal, "FG.UI.PlayerIDContainerClickedSignal")
};

}  // namespace fox::core
