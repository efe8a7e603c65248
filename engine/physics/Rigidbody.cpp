#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace fox::engine {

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
    pending_acceleration_ = {0, 0, 0};
    return a;
}

void Rigidbody::OnEnable() {
    if (gameObject()) PhysicsWorld::Current().BodyChanged(this);
}

void Rigidbody::OnDisable() {
    Changed();
}

void Rigidbody::Changed() {
    if (!gameObject()) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->BodyChanged(this);
}

}  // namespace fox::engine
