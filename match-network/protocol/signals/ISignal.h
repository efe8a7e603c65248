#pragma once

#include "core/signals/ISignal.h"

namespace fox::matchnet::protocol {

// A signal raised on the client's own signal bus: the one marker the registry knows by this name.
using ISignal = core::ISignal;

}  // namespace fox::matchnet::protocol
