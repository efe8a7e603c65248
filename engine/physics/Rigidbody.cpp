/*
 * Holds what the game asks of a body between fixed steps and tells the physics world when its
 * setup is out of date. Mass, kinematic, gravity and detection changes go through Changed at once.
 * Continuous forces and moves wait here until TakePendingAcceleration and ApplyPendingMove collect
 * them. The current pose is not stored: it is read from and written to the object's transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

// Pending acceleration and pending moves are left at their defaults, so a copy does not replay
// requests made to the original.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      velocity_(other.velocity_),
      angular_velocity_(other.angular_velocity_),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      use_gravity_(other.use_gravity_),
      interpolation_(other.interpolation_),
      detection_(other.detection_) {}

Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveBody(this);
}

void Rigidbody::set_mass(float m) {
    mass_ = m;
    Changed();
}

void Rigidbody::set_isKinematic(bool value) {
    if (kinematic_ == value) return;
    kinematic_ = value;
    Changed();
}

void Rigidbody::set_useGravity(bool value) {
    if (use_gravity_ == value) return;
    use_gravity_ = value;
    Changed();
}

void Rigidbody::set_collisionDetectionMode(CollisionDetectionMode value) {
    if (detection_ == value) return;
    detection_ = value;
    Changed();
}

// With mass 2, a Force of 10 adds 5 to the pending acceleration, and an Impulse of 10 adds 5 to
// the velocity. A mass of zero or less makes both do nothing, while the other two modes ignore
// mass.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    const float inverseMass = mass_ > 0 ? 1.0f / mass_ : 0.0f;
    switch (mode) {
        case ForceMode::Force: pending_acceleration_ += force * inverseMass; break;
        case ForceMode::Acceleration: pending_acceleration_ += force; break;
        case ForceMode::Impulse: velocity_ += force * inverseMass; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
}

Vector3 Rigidbody::TakePendingAcceleration() {
    const Vector3 a = pending_acceleration_;
    // Cleared on reading, so each request acts in one step only.
    pending_acceleration_ = {0, 0, 0};
    return a;
}

Vector3 Rigidbody::position() const {
    return gameObject() ? transform()->position() : Vector3{0, 0, 0};
}

Quaternion Rigidbody::rotation() const {
    return gameObject() ? transform()->rotation() : Quaternion();
}

void Rigidbody::set_position(const Vector3& p) {
    if (gameObject()) transform()->set_position(p);
}

void Rigidbody::set_rotation(const Quaternion& q) {
    if (gameObject()) transform()->set_rotation(q);
}

void Rigidbody::MovePosition(const Vector3& p) {
    target_position_ = p;
    move_position_ = true;
    if (gameObject()) PhysicsWorld::Current().BodyMoved(this);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    target_rotation_ = q;
    move_rotation_ = true;
    if (gameObject()) PhysicsWorld::Current().BodyMoved(this);
}

// An axis not asked for keeps its current value: after MovePosition alone, the rotation stays the
// transform's.
void Rigidbody::ApplyPendingMove() {
    if (gameObject()) {
        Transform* t = transform();
        t->SetPositionAndRotation(move_position_ ? target_position_ : t->position(),
                                  move_rotation_ ? target_rotation_ : t->rotation());
    }
    move_position_ = false;
    move_rotation_ = false;
}

void Rigidbody::OnEnable() {
    if (gameObject()) PhysicsWorld::Current().BodyChanged(this);
}

void Rigidbody::OnDisable() {
    Changed();
}

// Unlike OnEnable, this never creates a world just to report a change.
void Rigidbody::Changed() {
    if (!gameObject()) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->BodyChanged(this);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::Rigidbody)
