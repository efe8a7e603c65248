#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"

namespace fox::engine {

class Collider;
class Rigidbody;
class GameObject;

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// Continuous sweeps fast bodies against the world; ContinuousSpeculative is kept as a flag only.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Bounciness and friction of a collider's surface; a pair combines by the average.
struct PhysicMaterial {
    float bounciness = 0;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
};

// The nearest hit of a query; `collider` is null when nothing was hit.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
};

// One ray of a batched cast. Only the nearest hit is reported (maxHits 1).
struct RaycastCommand {
    Vector3 from{0, 0, 0};
    Vector3 direction{0, 0, 0};
    float distance = std::numeric_limits<float>::infinity();
    std::int32_t layerMask = -1;
    std::int32_t maxHits = 1;
    // The batched cast of the platform did not hit triggers.
    QueryTriggerInteraction hitTriggers = QueryTriggerInteraction::Ignore;
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points towards thisCollider
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision message tells one of the two colliders about the other.
struct Collision {
    Collider* collider = nullptr;    // the other one
    Rigidbody* rigidbody = nullptr;  // the other's body, if any
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<std::size_t>(index)); }
};

// Components that want the physics messages of their object's colliders implement this; the
// messages come on the main thread after the fixed step that found the change.
class IPhysicsMessages {
public:
    virtual ~IPhysicsMessages() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace fox::engine
