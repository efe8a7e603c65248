#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// Marks a group over an item's definitions.
class IDefGroup {
    FOX_INTERFACE(IDefGroup, "CommonProtocol.IDefGroup")
};

}  // namespace fox::shared::protocol
