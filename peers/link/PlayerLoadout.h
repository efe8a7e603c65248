#pragma once

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// One player's items as the back-end keeps them: its profile's inventory (the inventory module's state
// in its stored LZ4 form), whose equipment sets say what it carries and whose amounts how many of each.
struct PlayerLoadout {
    FOX_STRUCT(PlayerLoadout, "Foxglove.Peers.PlayerLoadout")

    rt::Guid PlayerId;
    rt::Bytes Inventory;

    FOX_RECORD(PlayerLoadout, FOX_KEY(0, PlayerId), FOX_KEY(1, Inventory))
};

}  // namespace fox::peers::link
