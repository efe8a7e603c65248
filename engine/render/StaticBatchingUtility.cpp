/*
 * Merges the meshes of chosen objects into one mesh in a root's space and files it as a batch in
 * the root's StaticBatch component. Combine first gathers the renderers that qualify, each with a
 * flattened mesh and a matrix, then builds and stores the batch, and last tells each renderer its
 * root and index. Batches are only ever appended, so an index given out keeps naming the same
 * batch.
 */
#include "engine/render/StaticBatchingUtility.h"

#include <algorithm>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::engine {

namespace {
// The mesh with its sub-meshes as one, so that a renderer's part of the batch is one sub-mesh and
// its vertices come along once.
Mesh StaticBatchPartOf(const Mesh& mesh) {
    Mesh flat;
    flat.vertices = mesh.vertices;
    flat.normals = mesh.normals;
    flat.colors = mesh.colors;
    flat.uv = mesh.uv;
    flat.uv2 = mesh.uv2;
    flat.triangles = mesh.triangles;
    return flat;
}
}  // namespace

int StaticBatch::Add(Batch batch) {
    batches_.push_back(std::move(batch));
    return static_cast<int>(batches_.size()) - 1;
}

int StaticBatchingUtility::Combine(std::span<GameObject* const> gameObjects, GameObject* staticBatchRoot) {
    if (!staticBatchRoot) return -1;
    const Matrix4x4 toRoot = staticBatchRoot->transform()->worldToLocalMatrix();
    std::vector<Mesh> flats;
    std::vector<Matrix4x4> matrices;
    StaticBatch::Batch batch;
    for (GameObject* go : gameObjects) {
        if (!go) continue;
        auto* renderer = go->GetComponent<MeshRenderer>();
        const Mesh* mesh = renderer ? renderer->mesh() : nullptr;
        // A missing renderer leaves mesh null, so the first test also guards the renderer call at
        // the end.
        if (!mesh || mesh->vertices.empty() || renderer->isPartOfStaticBatch()) continue;
        // An object listed twice is merged once.
        if (std::ranges::any_of(batch.renderers,
                                [renderer](const Ref<MeshRenderer>& r) { return r.get() == renderer; }))
            continue;
        flats.push_back(StaticBatchPartOf(*mesh));
        // For an unrotated, unscaled root at x = 2, an object at x = 5 lands at x = 3.
        matrices.push_back(toRoot * go->transform()->localToWorldMatrix());
        batch.renderers.emplace_back(renderer);
    }
    if (batch.renderers.empty()) return -1;
    std::vector<CombineInstance> parts;
    // The parts point into flats, so they are made only once it has stopped growing; a
    // reallocation would leave them dangling. Entry i of flats, matrices and batch.renderers
    // belongs to the same object.
    for (std::size_t i = 0; i < flats.size(); ++i) parts.push_back({&flats[i], 0, matrices[i]});
    batch.mesh.name = "Combined Mesh (root: " + staticBatchRoot->name() + ")";
    batch.mesh.CombineMeshes(parts, false);
    batch.mesh.RecalculateBounds();
    auto* holder = staticBatchRoot->GetComponent<StaticBatch>();
    if (!holder) holder = staticBatchRoot->AddComponent<StaticBatch>();
    // Copied before the move below, which gives the batch's own list away.
    const std::vector<Ref<MeshRenderer>> merged = batch.renderers;
    const int index = holder->Add(std::move(batch));
    for (const auto& renderer : merged) renderer->SetStaticBatch(staticBatchRoot->transform(), index);
    return index;
}

}  // namespace fox::engine

FOX_TYPE(fox::engine::StaticBatch)
