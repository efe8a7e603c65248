#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// A simulated body over the first non-trigger collider of its object, stepped on the fixed step.
// Velocity is its state: what the game sets goes into the next step, and each step writes back
// the body's velocity and its object's pose. A kinematic body follows its transform.
class Rigidbody final : public Component {
    FOX_CLASS(Rigidbody, "Engine.Rigidbody", Component)
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    Vector3 velocity() const { return velocity_; }
    void set_velocity(const Vector3& v) { velocity_ = v; }
    Vector3 angularVelocity() const { return angular_velocity_; }
    void set_angularVelocity(const Vector3& v) { angular_velocity_ = v; }
    float mass() const { return mass_; }
    void set_mass(float m);
    bool isKinematic() const { return kinematic_; }
    void set_isKinematic(bool value);
    bool useGravity() const { return use_gravity_; }
    void set_useGravity(bool value);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void set_interpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void set_collisionDetectionMode(CollisionDetectionMode value);

    // The body's pose: its object's, which each step writes back.
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (and its object) at once.
    void set_position(const Vector3& p);
    void set_rotation(const Quaternion& q);
    // Moves the body there in the next fixed step, through the physics world; the last asked
    // position and rotation win.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);
    // The step applies what was asked (called by the world).
    void ApplyPendingMove();
    bool hasPendingMove() const { return move_position_ || move_rotation_; }

    // Force and Acceleration act over the next fixed step; Impulse and VelocityChange at once.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // What Force and Acceleration asked for the next step, as a velocity change per second.
    Vector3 TakePendingAcceleration();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();

    Vector3 velocity_{0, 0, 0};
    Vector3 angular_velocity_{0, 0, 0};
    Vector3 pending_acceleration_{0, 0, 0};
    Vector3 target_position_{0, 0, 0};
    Quaternion target_rotation_;
    bool move_position_ = false;
    bool move_rotation_ = false;
    float mass_ = 1;
    bool kinematic_ = false;
    bool use_gravity_ = true;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
};

}  // namespace fox::engine
