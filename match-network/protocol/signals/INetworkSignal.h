#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// Everything that can travel in a NetworkMessage. On the wire it is the union of the signal types; each
// type, subtypes included, has a key of its own.
class INetworkSignal {
    FOX_INTERFACE(INetworkSignal, "GameServerProtocol.INetworkSignal")
    FOX_UNION(INetworkSignal)
};

}  // namespace fox::matchnet::protocol
