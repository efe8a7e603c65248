#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::battle::aim {

// The grenade timer's whole seconds left in a stage (0: held in hand, 1: flying after the throw).
struct GrenadeTimerUpdateSignal {
    FOX_STRUCT(GrenadeTimerUpdateSignal, "GamePlay.UI.GrenadeTimerUpdateSignal")
    std::int32_t Second = 0;
    std::int32_t Stage = 0;
};

}  // namespace fox::battle::aim
