#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace fox::engine {

class CharacterJoint;
class Engine;

// One engine's physics world over Bullet, stepped by the engine's fixed step: the colliders,
// bodies and joints of its objects, the collision matrix and the queries. Components register
// themselves; game code uses Physics.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, made on first use.
    static PhysicsWorld& Current();
    // The current engine's world if it was made (components leaving need not make one).
    static PhysicsWorld* Existing();

    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    void ColliderChanged(Collider* collider);
    // A body's kind or settings changed: its object's colliders are built again.
    void BodyChanged(Rigidbody* body);
    // A body is going away: nothing of the world may point at it any more.
    void RemoveBody(Rigidbody* body);
    // A body asked for a move: it is applied at the start of the next step.
    void BodyMoved(Rigidbody* body);
    void AddJoint(CharacterJoint* joint);
    void RemoveJoint(CharacterJoint* joint);
    void JointChanged(CharacterJoint* joint);

    void SyncTransforms();
    // One simulation step of dt seconds, then the contact and trigger messages.
    void Step(float dt);

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::int32_t layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                    std::int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, std::int32_t layerMask,
                                         QueryTriggerInteraction triggers);
    bool CheckSphere(Vector3 position, float radius, std::int32_t layerMask,
                     QueryTriggerInteraction triggers);
    void RaycastBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results);
    // An upright capsule (centre, radius, whole height) swept along a unit direction against what
    // a character controller stands on: colliders that are neither triggers nor dynamic bodies, not
    // of `self`, on layers that collide with `layer`. `distance` of the hit is how far it got.
    // Without `sync` the world is swept as the last sync left it (several sweeps of one move).
    bool CharacterSweep(Vector3 center, float radius, float height, Vector3 direction, float maxDistance,
                        int layer, const GameObject* self, RaycastHit* hit, bool sync = true);

    Vector3 gravity() const { return gravity_; }
    void set_gravity(Vector3 g);
    bool queriesHitTriggers() const { return queries_hit_triggers_; }
    void set_queriesHitTriggers(bool value) { queries_hit_triggers_ = value; }
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;

private:
    struct Impl;
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0, -9.81f, 0};
    bool queries_hit_triggers_ = true;
    std::uint32_t collides_[32];
    std::uint64_t hook_ = 0;
};

}  // namespace fox::engine
