#pragma once

#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A signal raised on the client's own signal bus.
class ISignal {
    FOX_INTERFACE(ISignal, "GameServerProtocol.Sources.Signals.ISignal")
};

}  // namespace fox::matchnet::protocol
