/*
 * Numbers the outcomes of a hit explicitly, with the kills grouped from 4 to 9.
 */
#pragma once

#include <cstdint>

namespace fox::shared::protocol {

// What a hit did.
enum class DamageResultType : std::int32_t {
    None = 0,
    SimpleHit = 1,
    ArmorBreak = 2,
    CriticalHit = 3,
    Kill = 4,
    GrenadeKill = 5,
    MeleeKill = 6,
    PistolKill = 7,
    TurretKill = 8,
    DroneKill = 9,
};

}  // namespace fox::shared::protocol
