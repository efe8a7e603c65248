/*
 * Binds the generic service lifecycle to the matchmaking context: loading a service adds it to
 * that context, whose unloading then unloads it.
 */
#pragma once

#include "core/contexts/ContextService.h"
#include "core/contexts/MatchMakingContext.h"

namespace fox::core {

// Base of the matchmaking scene's services.
class MatchMakingContextService : public ContextService<MatchMakingContext> {
    FOX_CLASS(MatchMakingContextService, "FG.Core.Contexts.MatchMakingContextService",
              ContextService<MatchMakingContext>)

protected:
    MatchMakingContextService() = default;
};

}  // namespace fox::core
