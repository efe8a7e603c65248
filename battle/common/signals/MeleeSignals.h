#pragma once

#include "runtime/Object.h"

namespace fox::battle::weapons {

// The melee button is enabled (a target is in reach) or not.
struct MeleeActiveSignal {
    FOX_STRUCT(MeleeActiveSignal, "GamePlay.Weapons.MeleeActiveSignal")
    bool Active = false;
};

}  // namespace fox::battle::weapons
