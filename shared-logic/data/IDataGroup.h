#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// Marks a data group over a composite's components (the composite's group cache holds these).
class IDataGroup {
    FOX_INTERFACE(IDataGroup, "CommonProtocol.Data.IDataGroup")
};

}  // namespace fox::shared::protocol
