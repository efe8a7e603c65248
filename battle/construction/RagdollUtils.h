#pragma once

#include <vector>

#include "battle/bots/containers/UnitRootView.h"
#include "battle/construction/UnitViews.h"
#include "engine/math/Vector3.h"
#include "shared-logic/data/PersonData.h"

namespace fox::battle {

// Switches a unit's body between animation and ragdoll, and its scene between the persons.
struct RagdollUtils {
    // With the ragdoll on the bones' bodies are dynamic and their colliders on, moving off at the extra
    // velocity, and (with animator handling) the person view's animator stops; off is the reverse.
    static void ApplyRagdoll(UnitRootView* root, ThirdPersonView* personView,
                             const std::vector<RagdollBoneView*>& bones, bool ragdoll, bool isLocal,
                             bool handleAnimator, const engine::Vector3& velocity);
    // The camera host is active only for a first-person unit; each person renderer shows only for its
    // own person type.
    static void ApplyPersons(UnitRootView* root, const protocol::PersonData& person);
};

}  // namespace fox::battle
