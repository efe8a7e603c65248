#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace fox::engine {

// Placement of a scene object and its place in the hierarchy: a parent, ordered children, local
// position, rotation and scale, and the world values derived from them. Every scene object has
// exactly one, as its first component.
class Transform final : public Component {
    FOX_CLASS(Transform, "Engine.Transform", Component)
public:
    Transform() = default;
    // Copies the local pose only; the copy has no parent or children.
    Transform(const Transform& other)
        : Component(other),
          local_position_(other.local_position_),
          local_rotation_(other.local_rotation_),
          local_scale_(other.local_scale_) {}

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void set_parent(Transform* parent) { SetParent(parent, true); }
    // With `worldPositionStays` the world pose is kept and the local pose recomputed; without it
    // the local values stay and the world pose follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child by name, or a descendant by a path of names ("a/b"); inactive ones included.
    Transform* Find(std::string_view path) const;
    // True for the transform itself and for any descendant of `parent`.
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    // Local pose.
    Vector3 localPosition() const { return local_position_; }
    void set_localPosition(const Vector3& v) {
        local_position_ = v;
        ++pose_version_;
    }
    Quaternion localRotation() const { return local_rotation_; }
    void set_localRotation(const Quaternion& q) {
        local_rotation_ = q;
        ++pose_version_;
    }
    Vector3 localScale() const { return local_scale_; }
    void set_localScale(const Vector3& v) {
        local_scale_ = v;
        ++pose_version_;
    }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
        local_position_ = p;
        local_rotation_ = q;
        ++pose_version_;
    }
    // Counts the writes of the local pose (each may change nothing). Under an unchanged parent
    // chain, an unchanged sum of the chain's counts means an unchanged world pose: a cache of
    // world poses checks that instead of computing the poses again.
    std::uint64_t poseVersion() const { return pose_version_; }
    std::uint64_t ChainPoseVersion() const {
        std::uint64_t sum = 0;
        for (const Transform* t = this; t; t = t->parent_) sum += t->pose_version_;
        return sum;
    }

    // World pose (engine/scene/TransformPose.cpp).
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    // Product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;
    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

private:
    friend class World;
    friend class GameObject;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 local_position_{0, 0, 0};
    Quaternion local_rotation_ = Quaternion::identity;
    Vector3 local_scale_{1, 1, 1};
    std::uint64_t pose_version_ = 0;
};

}  // namespace fox::engine
