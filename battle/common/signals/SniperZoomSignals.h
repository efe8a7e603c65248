#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::battle::weapons {

enum class AimState : std::int32_t { Normal = 0, Aim = 1, SniperZoom = 2 };

// What the view does around aiming: plain, aiming, or behind the scope overlay.
struct SniperZoomEnableSignal {
    FOX_STRUCT(SniperZoomEnableSignal, "GamePlay.Weapons.SniperZoomEnableSignal")
    AimState State = AimState::Normal;
};

}  // namespace fox::battle::weapons
