#pragma once

#include "core/contexts/ContextService.h"
#include "core/contexts/CoreContext.h"

namespace fox::core {

// A service of the process-wide scope.
class CoreContextService : public ContextService<CoreContext> {
    FOX_CLASS(CoreContextService, "FG.Core.Contexts.CoreContextService", ContextService<CoreContext>)

protected:
    CoreContextService() = default;
};

}  // namespace fox::core
