#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::battle {

// The countdown to the start has begun, this many seconds before it.
struct StartDesaturationSignal {
    FOX_STRUCT(StartDesaturationSignal, "Gameplay.Features.PrepareMatch.StartDesaturationSignal")
    float CurrentTime = 0;
};

// A whole second of the countdown was crossed; this many are left.
struct PrepareMatchTimeTickSignal {
    FOX_STRUCT(PrepareMatchTimeTickSignal, "Gameplay.Features.PrepareMatch.PrepareMatchTimeTickSignal")
    std::int32_t Tick = 0;
};

enum class Status : std::uint8_t { Prepare = 0, Started = 1 };

struct MatchStatus {
    FOX_STRUCT(MatchStatus, "Gameplay.Features.PrepareMatch.MatchStatus")
    battle::Status Status = battle::Status::Prepare;
};

}  // namespace fox::battle
