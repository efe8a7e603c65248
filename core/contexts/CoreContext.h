#pragma once

#include "core/contexts/Context.h"

namespace fox::core {

// The process-wide context; never unloaded.
class CoreContext final : public Context {
    FOX_CLASS(CoreContext, "FG.Core.Contexts.CoreContext", Context)
};

}  // namespace fox::core
