/*
 * Keeps a joint's settings and passes them on to the physics world: enabling adds the joint,
 * disabling or destroying removes it, and each setter reports a change. Removal and change notices
 * go through Existing and are skipped when there is no world.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace fox::engine {

// Copies settings only; the copy joins the world through its own OnEnable.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Component(other),
      connected_(other.connected_),
      connected_set_(other.connected_set_),
      anchor_(other.anchor_),
      swing_(other.swing_),
      twist_(other.twist_) {}

CharacterJoint::~CharacterJoint() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

void CharacterJoint::set_connectedBody(Rigidbody* body) {
    connected_ = body;
    // Remembered apart from the reference, so connectedBodyLost can tell a body that has gone from
    // one never set.
    connected_set_ = body != nullptr;
    Changed();
}

void CharacterJoint::set_anchor(const Vector3& v) {
    anchor_ = v;
    Changed();
}

void CharacterJoint::set_swingLimit(float degrees) {
    swing_ = degrees;
    Changed();
}

void CharacterJoint::set_twistLimit(float degrees) {
    twist_ = degrees;
    Changed();
}

void CharacterJoint::OnEnable() {
    PhysicsWorld::Current().AddJoint(this);
}

void CharacterJoint::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveJoint(this);
}

void CharacterJoint::Changed() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->JointChanged(this);
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::CharacterJoint)
