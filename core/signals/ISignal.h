#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Marker of signal records; the bus itself places no condition on a signal's type.
class ISignal {
    FOX_INTERFACE(ISignal, "GameServerProtocol.Sources.Signals.ISignal")
};

}  // namespace fox::core
