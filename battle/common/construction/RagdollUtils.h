#pragma once

#include <vector>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "shared-logic/data/PersonData.h"

namespace fox::battle {

// Switches a unit's body between animation and ragdoll, and its scene between the persons.
struct RagdollUtils {
    // With the ragdoll on, the body bones' bodies are dynamic and move off at the character controller's
    // velocity plus the extra one, their colliders on and solid, their catchers off; with animator
    // handling the person view's animator and the character controller's collider stop. Off is the
    // reverse. The loose items (magazine, weapon) are left to ApplyWeaponRagdoll.
    static void ApplyRagdoll(UnitRootView* root, ThirdPersonView* personView,
                             const std::vector<RagdollBoneView*>& bones, bool ragdoll, bool isLocal,
                             bool handleAnimator, const engine::Vector3& velocity);
    // The character controller collides exactly while the body is not a ragdoll.
    static void ApplyCharacterController(engine::CharacterController* controller, bool ragdoll);
    // Every bone's catcher, whatever the bone: on and a trigger exactly while the body is not a ragdoll.
    static void ApplyBulletCatcher(const std::vector<RagdollBoneView*>& bones, bool ragdoll);
    // The magazine and weapon fall loose from the hands, or go back at zero local pose.
    static void ApplyWeaponRagdoll(const std::vector<RagdollBoneView*>& bones, bool ragdoll);
    // The camera host is active only for a first-person unit; each person renderer shows only for its
    // own person type (through its object when it has no renderer).
    static void ApplyPersons(UnitRootView* root, const shared::protocol::PersonData& person);
};

}  // namespace fox::battle
