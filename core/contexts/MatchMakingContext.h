#pragma once

#include "core/contexts/Context.h"

namespace fox::core {

// The context of the matchmaking scene.
class MatchMakingContext final : public Context {
    FOX_CLASS(MatchMakingContext, "FG.Core.Contexts.MatchMakingContext", Context)
};

}  // namespace fox::core
