#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::menu {

// The rules started a challenge (its id).
struct ChallengeStartedSignal {
    FOX_STRUCT(ChallengeStartedSignal, "Common.Features.Challenges.Signals.ChallengeStartedSignal")
    std::string Id;
};

// The rules changed a challenge's progress.
struct ChallengeUpdatedSignal {
    FOX_STRUCT(ChallengeUpdatedSignal, "Common.Features.Challenges.Signals.ChallengeUpdatedSignal")
    std::string Id;
    std::int32_t Progress = 0;
    bool Completed = false;
};

// The rules cancelled (removed) a challenge.
struct ChallengeCanceledSignal {
    FOX_STRUCT(ChallengeCanceledSignal, "Common.Features.Challenges.Signals.ChallengeCanceledSignal")
    std::string Id;
};

}  // namespace fox::menu
