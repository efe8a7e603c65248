#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Component.h"

namespace fox::engine {

class Rigidbody;

// A shape of the physics world, placed by its object's transform and on its object's layer. It
// takes part while its object is active and it is enabled; the world reads its transform before
// every query and every fixed step.
class Collider : public Component {
    FOX_CLASS(Collider, "Engine.Collider", Component)
public:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other), enabled_(other.enabled_), trigger_(other.trigger_), material_(other.material_) {}
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isTrigger() const { return trigger_; }
    void set_isTrigger(bool value);
    const PhysicMaterial& sharedMaterial() const { return material_; }
    void set_sharedMaterial(const PhysicMaterial& material);
    // The body on the same object, if any.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // A shape setting changed: the world builds the shape again before its next use.
    void ShapeChanged();

private:
    bool enabled_ = true;
    bool trigger_ = false;
    PhysicMaterial material_;
    bool registered_ = false;
};

class BoxCollider final : public Collider {
    FOX_CLASS(BoxCollider, "Engine.BoxCollider", Collider)
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v) { center_ = v, ShapeChanged(); }
    Vector3 size() const { return size_; }
    void set_size(const Vector3& v) { size_ = v, ShapeChanged(); }

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

class SphereCollider final : public Collider {
    FOX_CLASS(SphereCollider, "Engine.SphereCollider", Collider)
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v) { center_ = v, ShapeChanged(); }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r, ShapeChanged(); }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
    FOX_CLASS(CapsuleCollider, "Engine.CapsuleCollider", Collider)
public:
    Vector3 center() const { return center_; }
    void set_center(const Vector3& v) { center_ = v, ShapeChanged(); }
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r, ShapeChanged(); }
    // Whole height, caps included.
    float height() const { return height_; }
    void set_height(float h) { height_ = h, ShapeChanged(); }
    // 0 = X, 1 = Y, 2 = Z.
    int direction() const { return direction_; }
    void set_direction(int d) { direction_ = d, ShapeChanged(); }

private:
    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

// Triangles in the object's space; static geometry only (a body on its object does not move it).
class MeshCollider final : public Collider {
    FOX_CLASS(MeshCollider, "Engine.MeshCollider", Collider)
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<std::int32_t>& triangles() const { return triangles_; }
    // Indices out of range are refused with std::invalid_argument.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles);

private:
    std::vector<Vector3> vertices_;
    std::vector<std::int32_t> triangles_;
};

}  // namespace fox::engine
