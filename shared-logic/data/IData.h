#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::protocol {

// A component of a composite (unit, grenade, inventory item). On the wire it travels as the union
// pair [key, record]; a component whose exact class has no key is written as nil.
class IData {
    FOX_INTERFACE(IData, "CommonProtocol.Data.IData")
    FOX_UNION(IData)
};

}  // namespace fox::protocol
