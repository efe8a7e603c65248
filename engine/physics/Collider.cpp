/*
 * Ties colliders to the physics world. OnEnable registers a collider and OnDisable or the
 * destructor takes it out, while setters report changes through ShapeChanged. The registered_ flag
 * gates those reports, so a setting changed while unregistered is only stored until OnEnable adds
 * the collider.
 */
#include "engine/physics/Collider.h"

#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

Collider::~Collider() {
    if (registered_) {
        if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
    }
}

void Collider::set_enabled(bool value) {
    // Setting the same value again returns here and costs the world no rebuild.
    if (enabled_ == value) return;
    enabled_ = value;
    ShapeChanged();
    // The first collider of a body may have changed.
    if (Rigidbody* body = attachedRigidbody(); body && registered_) PhysicsWorld::Current().BodyChanged(body);
}

void Collider::set_isTrigger(bool value) {
    if (trigger_ == value) return;
    trigger_ = value;
    ShapeChanged();
    if (Rigidbody* body = attachedRigidbody(); body && registered_) PhysicsWorld::Current().BodyChanged(body);
}

void Collider::set_sharedMaterial(const PhysicMaterial& material) {
    material_ = material;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? GetComponent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() {
    registered_ = true;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.AddCollider(this);
    if (Rigidbody* body = attachedRigidbody()) world.BodyChanged(body);
}

void Collider::OnDisable() {
    if (!registered_) return;
    // Cleared first, so a later ShapeChanged or the destructor does not reach the world for a
    // collider already removed.
    registered_ = false;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (!registered_) return;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->ColliderChanged(this);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles) {
    // All indices are checked before either member is assigned, so a throw leaves the old mesh
    // whole. With 3 vertices, index 2 passes and 3 is refused.
    for (std::int32_t index : triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw std::invalid_argument("MeshCollider: triangle index out of range");
        }
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::BoxCollider)
FOX_TYPE(fox::engine::CapsuleCollider)
FOX_TYPE(fox::engine::Collider)
FOX_TYPE(fox::engine::MeshCollider)
FOX_TYPE(fox::engine::SphereCollider)
