#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared::protocol {

// A component of a composite (unit, grenade, inventory item). On the wire it travels as the union
// pair [key, record]; a component whose exact class has no key is written as nil.
class IData {
    FOX_INTERFACE(IData, "CommonProtocol.Data.IData")
    FOX_UNION(IData)
public:
    // The exact run-time type, without a cross-cast: every component is an rt::Object declared with
    // FOX_CLASS, whose GetType overrides this one too.
    virtual const rt::Type& GetType() const = 0;
};

}  // namespace fox::shared::protocol
