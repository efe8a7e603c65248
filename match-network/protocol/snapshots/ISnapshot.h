#pragma once

#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A mode snapshot that has an update signal (control points, team deathmatch).
class ISnapshot {
    FOX_INTERFACE(ISnapshot, "GameServerProtocol.Sources.Snapshots.ISnapshot")
};

}  // namespace fox::matchnet::protocol
