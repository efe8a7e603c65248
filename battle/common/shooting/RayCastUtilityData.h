#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace fox::battle {

// One queued request of the ray-cast batch; the callbacks are asked when the batch runs.
struct RayCastUtilityData {
    std::int32_t NumberOfRays = 0;
    std::function<engine::Vector3(int)> DirectionCalcFunc;
    std::function<engine::Vector3(int)> PositionCalcFunc;
    std::function<float(int)> RayLengthCalcFunc;
    std::int32_t LayerMask = 0;
    std::function<void(std::vector<engine::RaycastHit>)> OnResults;
    // Whether the rays stop at trigger colliders too (the bullet catchers of units are triggers).
    bool HitTriggers = false;
};

}  // namespace fox::battle
