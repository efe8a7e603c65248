#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// A definition the match server receives with the item configuration.
class INetworkDef {
    FOX_INTERFACE(INetworkDef, "CommonProtocol.INetworkDef")
};

}  // namespace fox::shared::protocol
