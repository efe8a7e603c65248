/*
 * Supplies a decal's local-to-world matrix and finds by name, or creates when absent, the one
 * scene object that generated decal meshes take as root.
 */
#include "scene-scripts/decals/Decal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

engine::Matrix4x4 Decal::LocalToWorldMatrix() const {
    return transform()->localToWorldMatrix();
}

engine::GameObject* Decal::Root() {
    engine::GameObject* root = engine::GameObject::Find("Decal Root");
    return root ? root : engine::GameObject::Create("Decal Root");
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::Decal)
