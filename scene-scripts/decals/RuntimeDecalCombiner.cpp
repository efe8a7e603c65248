/*
 * Works in two passes: the first sorts eligible decals into groups by atlas, the second builds one
 * mesh object for each group and switches the source decals off. Geometry gathers in a
 * DecalDynamicMesh, in the new object's local space, and is converted once after the last decal is
 * in.
 */
#include "scene-scripts/decals/RuntimeDecalCombiner.h"

#include <memory>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

namespace {
// Both passes ask this before they follow a decal's atlas or projector pointer.
bool CombinesDecal(const Decal* decal) {
    return decal && decal->SourceMode == DecalSourceMode::Atlas && decal->Projector && decal->Atlas;
}
}  // namespace

std::vector<engine::GameObject*> RuntimeDecalCombiner::Combine(const std::vector<Decal*>& decals) {
    std::vector<std::pair<std::shared_ptr<DecalAtlas>, std::vector<Decal*>>> groups;
    for (Decal* decal : decals) {
        if (!CombinesDecal(decal)) continue;
        // Atlases match by pointer, so two with equal names stay apart. The linear search over a
        // vector keeps the order of first meeting.
        auto it = std::ranges::find(groups, decal->Atlas, &decltype(groups)::value_type::first);
        if (it == groups.end()) {
            groups.emplace_back(decal->Atlas, std::vector<Decal*>{});
            it = groups.end() - 1;
        }
        it->second.push_back(decal);
    }

    std::vector<engine::GameObject*> combined;
    for (const auto& [atlas, members] : groups) {
        if (members.empty()) continue;
        DecalDynamicMesh mesh(Decal::Root(), DynamicMeshMode::RecreateAlways);
        engine::GameObject* root = engine::GameObject::Create("Combined Decals Root [" + atlas->name + "]");
        auto* filter = root->AddComponent<engine::MeshFilter>();
        auto* renderer = root->AddComponent<engine::MeshRenderer>();
        const engine::Matrix4x4 toRoot = root->transform()->worldToLocalMatrix();
        for (Decal* decal : members) {
            if (!CombinesDecal(decal)) continue;
            // Applied right to left: decal space to world, then world to the combined object's
            // space.
            mesh.Add(decal->Projector->dynamicMesh, toRoot * decal->LocalToWorldMatrix());
            decal->gameObject()->SetActive(false);
        }
        if (atlas->material) renderer->set_sharedMaterials({atlas->material});
        filter->sharedMesh = mesh.ConvertToMesh();
        combined.push_back(root);
    }
    return combined;
}

}  // namespace fox::scenescripts
