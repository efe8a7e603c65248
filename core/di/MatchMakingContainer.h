#pragma once

#include "core/di/Container.h"

namespace fox::core {

// The container of one scope, a type of its own so that it can be registered and found by it.
class MatchMakingContainer final : public Container {
    FOX_CLASS(MatchMakingContainer, "FG.Core.Initialization.Tasks.MatchMakingContainer", Container)
};

}  // namespace fox::core
