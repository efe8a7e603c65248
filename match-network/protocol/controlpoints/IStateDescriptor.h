#pragma once

#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A state of the generic state machine.
class IStateDescriptor {
    FOX_INTERFACE(IStateDescriptor, "StatelessMachine.IStateDescriptor")
};

}  // namespace fox::matchnet::protocol
