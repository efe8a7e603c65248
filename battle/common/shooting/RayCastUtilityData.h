#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "runtime/InplaceFunction.h"

namespace fox::battle {

// A requester's callbacks, kept inline: a request every frame allocates nothing.
using RayVectorFunc = rt::InplaceFunction<engine::Vector3(int)>;
using RayLengthFunc = rt::InplaceFunction<float(int)>;
// The hits of the request's rays, in ray order; valid during the call only.
using RayResultsFunc = rt::InplaceFunction<void(std::span<const engine::RaycastHit>)>;

// One queued request of the ray-cast batch; the callbacks are asked when the batch runs.
struct RayCastUtilityData {
    std::int32_t NumberOfRays = 0;
    RayVectorFunc DirectionCalcFunc;
    RayVectorFunc PositionCalcFunc;
    RayLengthFunc RayLengthCalcFunc;
    std::int32_t LayerMask = 0;
    RayResultsFunc OnResults;
    // Whether the rays stop at trigger colliders too (the bullet catchers of units are triggers).
    bool HitTriggers = false;
};

}  // namespace fox::battle
