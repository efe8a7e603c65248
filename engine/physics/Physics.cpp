/*
 * Forwards static calls to the current PhysicsWorld, which is looked up anew each time. Nothing is
 * stored here: gravity, the trigger setting and the layer matrix belong to that world, so they are
 * read from and written to whichever world is current at the call. The line casts are the only
 * queries that compute something first, turning two points into a ray.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace fox::engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The null hit asks for the yes or no answer alone; the overload above passes the caller's hit
    // to be filled.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, std::int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The difference serves as the direction and its length as the reach, so nothing beyond the
    // end counts. From (0, 0, 0) to (0, 3, 4) the ray reaches 5 units; equal points give a
    // zero-length query, which hits nothing.
    const Vector3 d = end - start;
    return PhysicsWorld::Current().Raycast(start, d, d.magnitude(), layerMask, triggers, &hit);
}

bool Physics::Linecast(Vector3 start, Vector3 end, std::int32_t layerMask, QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    return PhysicsWorld::Current().Raycast(start, d, d.magnitude(), layerMask, triggers, nullptr);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::int32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers,
                                              &hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, std::int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::CheckSphere(Vector3 position, float radius, std::int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().CheckSphere(position, radius, layerMask, triggers);
}

void Physics::RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results) {
    // Spans own no memory, so the caller's arrays must stay alive for the whole call.
    PhysicsWorld::Current().RaycastBatch(commands, results);
}

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}
void Physics::set_gravity(Vector3 g) {
    // CharacterController::SimpleMove reads gravity from the current world on each call, so a
    // change here alters its fall from the next call on.
    PhysicsWorld::Current().set_gravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}
void Physics::set_queriesHitTriggers(bool value) {
    PhysicsWorld::Current().set_queriesHitTriggers(value);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

}  // namespace fox::engine
