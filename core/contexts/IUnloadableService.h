#pragma once

#include "runtime/Object.h"

namespace fox::core {

// A service that is unloaded when its scope ends. (UnloadService, so that context services keep
// Unload as their own overridable step.)
class IUnloadableService {
    FOX_INTERFACE(IUnloadableService, "FG.Core.Contexts.IUnloadableService")
public:
    virtual void UnloadService() = 0;
};

}  // namespace fox::core
