#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// A choice of melee target: the direction to it from the attacker's view, and its object.
struct MeleeTargetData {
    FOX_STRUCT(MeleeTargetData, "Gameplay.Features.Weapons.MeleeTargetData")
    engine::Vector3 Direction{0, 0, 0};
    engine::Ref<engine::GameObject> Go;
};

// The unit's current melee target, one object kept for the battle.
class MeleeTarget final : public rt::Object {
    FOX_CLASS(MeleeTarget, "Gameplay.Features.Weapons.MeleeTarget", rt::Object)
public:
    engine::Vector3 Direction{0, 0, 0};
    engine::Ref<engine::GameObject> Go;

    bool HasTarget() const { return static_cast<bool>(Go); }
    void Set(const MeleeTargetData& data) {
        Direction = data.Direction;
        Go = data.Go;
    }
};

}  // namespace fox::battle::weapons
