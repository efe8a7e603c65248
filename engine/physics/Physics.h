#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace fox::engine {

// The current engine's physics world, as game code queries it. Masks are layer bit sets;
// non-finite or zero-length queries hit nothing.
class Physics {
public:
    static constexpr std::int32_t DefaultRaycastLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        std::int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit,
                         std::int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(Vector3 start, Vector3 end, std::int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The sphere swept along the ray; `distance` is how far its centre got.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, std::int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, std::int32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether OverlapSphere would find any collider, without the list.
    static bool CheckSphere(Vector3 position, float radius, std::int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One nearest hit per command into `results` (at least as long as `commands`), at once.
    static void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results);

    static Vector3 gravity();
    static void set_gravity(Vector3 g);
    static bool queriesHitTriggers();
    static void set_queriesHitTriggers(bool value);
    // The collision matrix; every pair of layers collides until ignored.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Reads every collider's transform now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace fox::engine
