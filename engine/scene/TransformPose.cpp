// The world-pose maths of Transform, kept apart so that the vector types can change under it.
#include "engine/scene/Transform.h"

namespace fox::engine {
namespace {

Vector3 Scale(const Vector3& a, const Vector3& b) {
    return Vector3{a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Unscale(const Vector3& a, const Vector3& b) {
    // A zero scale component has no inverse; that axis collapses to 0 rather than to infinity.
    return Vector3{b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

// Scales, then rotates, then moves. With scale 2, no rotation and position (10, 0, 0), the point
// (1, 0, 0) becomes (2, 0, 0) and then (12, 0, 0).
Vector3 FromParentSpace(const Transform* t, Vector3 p) {
    return t->localRotation() * Scale(t->localScale(), p) + t->localPosition();
}

// Undoes FromParentSpace in reverse order: (12, 0, 0) from its example goes back to (2, 0, 0) and
// then (1, 0, 0).
Vector3 ToParentSpace(const Transform* t, Vector3 p) {
    return Unscale(Quaternion::Inverse(t->localRotation()) * (p - t->localPosition()), t->localScale());
}

Vector3 WorldToLocalPoint(const Transform* t, const Vector3& p) {
    // Undo the chain from the root down.
    Vector3 q = t->parent() ? WorldToLocalPoint(t->parent(), p) : p;
    return ToParentSpace(t, q);
}

}  // namespace

// The local position is already in the parent's space, so the walk starts at the parent and this
// transform's own rotation and scale play no part.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void Transform::set_position(const Vector3& p) {
    local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    ++pose_version_;
}

Quaternion Transform::rotation() const {
    Quaternion q = local_rotation_;
    // Each ancestor multiplies from the left, so the rotation nearest the object applies first.
    for (const Transform* t = parent_; t; t = t->parent_) q = t->local_rotation_ * q;
    return q;
}

void Transform::set_rotation(const Quaternion& q) {
    // Solves parent * local = q for local, hence the inverse on the left.
    local_rotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    ++pose_version_;
}

// Neither setter reads what the other writes, so their order is free; pose_version_ goes up by
// two.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    set_position(p);
    set_rotation(q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = local_scale_;
    for (const Transform* t = parent_; t; t = t->parent_) s = Scale(s, t->local_scale_);
    return s;
}

Vector3 Transform::forward() const {
    return rotation() * Vector3{0, 0, 1};
}
Vector3 Transform::right() const {
    return rotation() * Vector3{1, 0, 0};
}
Vector3 Transform::up() const {
    return rotation() * Vector3{0, 1, 0};
}

// Starts at this transform, so p is taken in its own local space and climbs one parent at a time
// to the world.
Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 q = p;
    for (const Transform* t = this; t; t = t->parent_) q = FromParentSpace(t, q);
    return q;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return WorldToLocalPoint(this, p);
}

// Uses rotation alone: position and scale do not affect a direction.
Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

// Built from lossyScale, so it is exact only where that is.
Matrix4x4 Transform::localToWorldMatrix() const {
    return Matrix4x4::TRS(position(), rotation(), lossyScale());
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

}  // namespace fox::engine
