/*
 * Puts a given material in the first slot of the mesh renderer found at creation, and does nothing
 * without a renderer.
 */
#include "rendering/camera-rig/Hoverable.h"

#include <vector>

namespace fox::rendering::camerarig {

void Hoverable::GetComponents() {
    m_meshRenderer = GetComponent<engine::MeshRenderer>();
    m_myMat = m_meshRenderer ? m_meshRenderer->material() : nullptr;
}

void Hoverable::PutMaterial(std::shared_ptr<engine::Material> material) {
    engine::MeshRenderer* renderer = m_meshRenderer.get();
    if (!renderer) return;
    // The whole list is read, changed and set again, so the materials after the first slot are
    // kept.
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
    renderer->set_sharedMaterials(std::move(materials));
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::Hoverable)
