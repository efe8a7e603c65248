#pragma once

#include <cstdint>
#include <memory>

#include "battle/common/signals/ProgressBarSignals.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

// The signals the death views and the immortality service fire.
namespace fox::battle {

// A unit's body animator switches between its dead and alive poses.
struct DeathAnimatorSignal {
    FOX_STRUCT(DeathAnimatorSignal, "Gameplay.Animation.DeathAnimatorSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    bool IsDead = false;
};

// A unit's weapon colliders switch on (fallen weapon) or off (weapon in the hands).
struct WeaponCollidersEnabledSignal {
    FOX_STRUCT(WeaponCollidersEnabledSignal, "GamePlay.Weapons.WeaponCollidersEnabledSignal")
    std::shared_ptr<shared::protocol::IdIntData> Id;
    bool Enabled = false;
    const std::shared_ptr<shared::protocol::IdIntData>& Data() const { return Id; }
};

// Shows or hides a unit's immortality look.
struct DisplayImmortalitySignal {
    FOX_STRUCT(DisplayImmortalitySignal, "Gameplay.Features.Immortality.DisplayImmortalitySignal")
    bool IsActive = false;
    std::shared_ptr<shared::protocol::IdIntData> Data;
};

// A local (developer) request to switch the local player's immortality: on for a positive mode.
struct ImmortalLocalSignal {
    FOX_STRUCT(ImmortalLocalSignal, "Gameplay.Features.Immortality.ImmortalLocalSignal")
    std::int32_t Mode = 0;
};

// The remaining fraction of the local player's immortality, read by its progress bar.
class ImmortalityTimeWrapper final : public rt::Object {
    FOX_CLASS(ImmortalityTimeWrapper, "Gameplay.Features.Immortality.ImmortalityTimeWrapper", rt::Object)
public:
    float NormalizedTime = 1.0f;
};

}  // namespace fox::battle
