#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::engine {

namespace {

bool FiniteMotion(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Sub-millimetre travel is noise of the sweep: a capsule resting on the ground stays put exactly.
constexpr float kMinTravel = 1.0e-5f;
constexpr int kSlideIterations = 4;

}  // namespace

CollisionFlags CharacterController::Move(Vector3 motion) {
    GameObject* object = gameObject();
    if (!enabled_ || !object || !object->activeInHierarchy() || !FiniteMotion(motion))
        return CollisionFlags::None;
    PhysicsWorld& world = PhysicsWorld::Current();
    Transform* t = transform();
    const Vector3 start = t->position();
    const Vector3 offset = t->rotation() * center_;
    const float radius = std::max(radius_, 1.0e-3f);
    const float height = std::max(height_, 2 * radius);
    const float skin = std::max(skin_width_, 1.0e-4f);
    const int layer = object->layer();
    const float walkable = std::cos(slope_limit_ * Mathf::Deg2Rad);
    Vector3 center = start + offset;
    CollisionFlags flags = CollisionFlags::None;
    // Nothing moves while this move is worked out: one sync serves all of its sweeps.
    world.SyncTransforms();

    // How far the capsule gets along a direction before it keeps `skin` off what it meets.
    auto sweep = [&](Vector3 direction, float distance, RaycastHit* hit) {
        RaycastHit local;
        RaycastHit& h = hit ? *hit : local;
        if (!world.CharacterSweep(center, radius, height, direction, distance + skin, layer, object, &h,
                                  false))
            return distance;
        const float travel = std::max(0.0f, h.distance - skin);
        return travel < kMinTravel ? 0.0f : std::min(travel, distance);
    };

    const Vector3 horizontal{motion.x, 0, motion.z};
    const bool walking = horizontal.sqrMagnitude() > 1.0e-12f;
    const Vector3 origin = center;
    // One try of the move, with or without stepping; the normal of what it lands on, if anything.
    auto attempt = [&](bool stepping, Vector3& landing) {
        center = origin;
        flags = CollisionFlags::None;
        landing = Vector3::zero;
        // Stepping: the capsule rises by the step offset before the walk and comes down after it.
        const float step = stepping ? std::max(step_offset_, 0.0f) : 0.0f;
        const float rise = step + std::max(motion.y, 0.0f);
        float risen = 0;
        if (rise > 0) {
            RaycastHit hit;
            risen = sweep(Vector3::up, rise, &hit);
            if (hit.collider && motion.y > 0 && risen < rise) flags = flags | CollisionFlags::Above;
            center += Vector3::up * risen;
        }
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = remaining.magnitude();
            if (length < kMinTravel) break;
            const Vector3 direction = remaining / length;
            RaycastHit hit;
            const float travel = sweep(direction, length, &hit);
            center += direction * travel;
            if (!hit.collider || travel >= length) break;
            flags = flags | CollisionFlags::Sides;
            const Vector3 rest = direction * (length - travel);
            if (hit.normal.y >= walkable) {
                remaining = Vector3::ProjectOnPlane(rest, hit.normal);
            } else {
                // Too steep to climb: a wall, slid along horizontally.
                const Vector3 wall = Vector3{hit.normal.x, 0, hit.normal.z}.normalized();
                remaining = wall.sqrMagnitude() > 0 ? Vector3::ProjectOnPlane(rest, wall) : Vector3::zero;
                remaining.y = std::min(remaining.y, 0.0f);
            }
        }
        // Down by the step taken up, and by the motion's own fall.
        const float drop = std::max(risen - std::max(motion.y, 0.0f), 0.0f) + std::max(-motion.y, 0.0f);
        if (drop > 0) {
            RaycastHit hit;
            const float travel = sweep(Vector3::down, drop, &hit);
            center += Vector3::down * travel;
            if (hit.collider && travel < drop) {
                flags = flags | CollisionFlags::Below;
                landing = hit.normal;
            }
        }
    };
    Vector3 landing;
    attempt(walking && grounded_, landing);
    // A step that ends higher up on a surface too steep to stand on is no step: a steep slope is
    // climbed by nothing, however small each frame's rise.
    if (walking && grounded_ && center.y > origin.y + kMinTravel && HasFlag(flags, CollisionFlags::Below) &&
        landing.y < walkable) {
        // The capsule's rim may rest on an edge; what counts is the surface under its middle.
        RaycastHit under;
        const float reach = height * 0.5f + std::max(step_offset_, 0.0f) + skin;
        if (world.CharacterSweep(center, 0.005f, 0.01f, Vector3::down, reach, layer, object, &under, false) &&
            under.normal.y < walkable)
            attempt(false, landing);
    }

    Vector3 end = center - offset;
    if ((end - start).sqrMagnitude() < kMinTravel * kMinTravel) end = start;
    t->set_position(end);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (end - start) / dt : Vector3::zero;
    flags_ = flags;
    grounded_ = HasFlag(flags, CollisionFlags::Below);
    return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!enabled_ || !gameObject() || !gameObject()->activeInHierarchy()) return grounded_;
    const float dt = Time::deltaTime();
    if (grounded_) fall_speed_ = 0;
    fall_speed_ += PhysicsWorld::Current().gravity().y * dt;
    Move(Vector3{speed.x * dt, fall_speed_ * dt, speed.z * dt});
    if (grounded_) fall_speed_ = 0;
    return grounded_;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::CharacterController)
