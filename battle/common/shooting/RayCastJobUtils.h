#pragma once

#include <cstdint>

#include "battle/common/shooting/RayCastUtilityData.h"

namespace fox::battle {

// The one queue through which the battle casts its hitscan rays: requests gather during a frame
// and once per rendered frame (time scale ignored) every queued ray goes to the physics world in
// one batch; each requester gets the hits of its own rays, in ray order. One queue per process,
// served by a loop hook on the current engine that is added on first use and outlives scene loads.
class RayCastJobUtils {
public:
    // Queues a request. `forced` runs the batch now, this request included, before returning; with
    // `hitTriggers` its rays stop at trigger colliders as well, which the batch otherwise passes.
    static void RayCastJob(std::int32_t numberOfRays, RayLengthFunc rayLenCalc, std::int32_t layerMask,
                           RayVectorFunc directionCalc, RayVectorFunc positionCalc, RayResultsFunc onResults,
                           bool forced = false, bool hitTriggers = false);
    // One ray of length 1 from the origin with an empty mask, so that the first real batch does
    // not pay for first use.
    static void Prewarm();
    // Runs every queued request as one batch.
    static void ExecuteQueuedRayCasts();

    // Rays cast, and the largest batch, in the last complete second.
    static std::int32_t RayCastsPerSecond();
    static std::int32_t MaxRayCast();
    static std::size_t QueuedRequests();
};

}  // namespace fox::battle
