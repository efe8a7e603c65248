#pragma once

#include "runtime/Object.h"

namespace fox::core {

// A service that is loaded once it is registered and injected. (Named LoadService rather than Load so
// that context services keep Load as their own overridable step.)
class ILoadableService {
    FOX_INTERFACE(ILoadableService, "FG.Core.Contexts.ILoadableService")
public:
    virtual void LoadService() = 0;
};

}  // namespace fox::core
