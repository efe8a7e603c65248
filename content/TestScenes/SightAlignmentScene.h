#pragma once

#include "engine/scene/Scene.h"

namespace fox::content {

// The sight alignment test: an eye ("Eye", looking along +x from (0, 1.6, 0)) and a weapon model
// ("Weapon", turned off the eye's line) with a rear and a front base sight marker (indexes 0 and 1) on
// its barrel's line; `TEST_AimAdjustment` on "AimAdjustment" lines the weapon up every frame, depth 0.
void BuildAimAdjustmentTestScene(engine::Scene scene);

}  // namespace fox::content
