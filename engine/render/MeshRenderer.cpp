/*
 * Finds the mesh through the object's MeshFilter on every call and caches nothing, so bounds
 * follows a replaced filter or mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace fox::engine {

const Mesh* MeshRenderer::mesh() const {
    const GameObject* object = gameObject();
    const MeshFilter* filter = object ? object->GetComponent<MeshFilter>() : nullptr;
    // Points into the filter component, so it must not outlive that component.
    return filter ? &filter->sharedMesh : nullptr;
}

Bounds MeshRenderer::bounds() const {
    const Mesh* m = mesh();
    return m && !m->vertices.empty() ? WorldBoundsOf(m->bounds) : Renderer::bounds();
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::MeshRenderer)
