#pragma once

#include "runtime/Object.h"

namespace fox::core {

// A service initialized once it is registered and injected, before it is loaded.
class IInitializible {
    FOX_INTERFACE(IInitializible, "FG.Core.Contexts.IInitializible")
public:
    virtual void Initialize() = 0;
};

}  // namespace fox::core
