#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// A definition that makes its item part of the battle configuration.
class IClientConfigDef {
    FOX_INTERFACE(IClientConfigDef, "CommonProtocol.IClientConfigDef")
};

}  // namespace fox::shared::protocol
