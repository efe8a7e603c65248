/*
 * Bakes the renderers inside a box into per-material groups under a vertex limit, and combines
 * those groups when the object awakes. Bake fills three lists in turn: the renderers found, their
 * aggregation by material name, and the final groups. Awake reads only the last of these.
 */
#include "scene-scripts/batching/StaticBatchingVolume.h"

#include <cmath>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/StaticBatchingUtility.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

void StaticBatchingVolume::Awake() {
    for (const StaticBatchingVolumeGroupData& group : _VolumeData.BatchingGroups) {
        std::vector<engine::GameObject*> objects;
        objects.reserve(group.MeshRenderers.size());
        for (const auto& renderer : group.MeshRenderers) {
            // A reference may be empty, for instance when its renderer is gone, and is passed
            // over.
            if (renderer) objects.push_back(renderer->gameObject());
        }
        engine::StaticBatchingUtility::Combine(objects, gameObject());
    }
}

void StaticBatchingVolume::OnValidate() {
    if (!_BakeVolume) return;
    // Cleared before baking, so a later validation does not bake again.
    _BakeVolume = false;
    Bake();
}

void StaticBatchingVolume::Bake() {
    // Everything from an earlier bake is dropped first; otherwise renderers would be listed twice.
    _MeshRenderers.clear();
    AggregationData.clear();
    _VolumeData.BatchingGroups.clear();
    const engine::Transform* box = transform();
    for (engine::MeshRenderer* renderer : Object::FindObjectsOfType<engine::MeshRenderer>()) {
        // In the box's own space the test is a plain comparison per axis, whatever the volume's
        // rotation. Extents are half sizes: 1 accepts -1 to 1, both ends included.
        const engine::Vector3 local = box->InverseTransformPoint(renderer->transform()->position());
        if (std::abs(local.x) <= Extents.x && std::abs(local.y) <= Extents.y &&
            std::abs(local.z) <= Extents.z)
            _MeshRenderers.emplace_back(renderer);
    }
    RenderersCount = static_cast<int>(_MeshRenderers.size());

    for (const auto& renderer : _MeshRenderers) {
        const auto material = renderer->sharedMaterial();
        // Renderers without a material share the empty name, and different materials of the same
        // name fall together.
        const std::string name = material ? material->name() : std::string();
        auto it =
            std::ranges::find(AggregationData, name, &StaticBatchingVolumeAggregationData::MaterialName);
        if (it == AggregationData.end()) {
            AggregationData.push_back({name, 0, {}});
            // push_back may reallocate the vector and invalidate the iterator, so it is taken
            // again from the end.
            it = AggregationData.end() - 1;
        }
        it->MeshRenderers.push_back(renderer);
    }

    for (StaticBatchingVolumeAggregationData& aggregation : AggregationData) {
        aggregation.RecalculateVertexCount();  // names the renderers it cannot count
        StaticBatchingVolumeGroupData group;
        group.MaterialName = aggregation.MaterialName;
        // Stores a copy, so the caller can go on to replace its group.
        const auto close = [this](StaticBatchingVolumeGroupData& done) {
            done.RecalculateVertexCount();
            done.RecalculateBounds();
            _VolumeData.BatchingGroups.push_back(done);
        };
        for (const auto& renderer : aggregation.MeshRenderers) {
            const auto* filter = renderer->GetComponent<engine::MeshFilter>();
            const int vertices = filter ? static_cast<int>(filter->sharedMesh.vertices.size()) : 0;
            // Renderers with no filter or no vertices stay out of the groups.
            if (vertices == 0) continue;
            if (vertices > MaxBatchVertexCount) {
                core::ConsoleLog::LogWarning(renderer->name() + " has " + std::to_string(vertices) +
                                                 " vertices, more than one static batch holds",
                                             renderer.get());
                continue;
            }
            // With 40,000 vertices in the group, a renderer of 30,000 would make 70,000, over
            // 64,000. The group is closed at 40,000 and the renderer opens the next one, at Depth
            // 1. The group closed here is never empty, since a single renderer above the limit was
            // skipped already.
            if (group.VertexCount + vertices > MaxBatchVertexCount) {
                close(group);
                // Worked out before the group is replaced, because StartedFrom carries over only
                // the material name.
                const int depth = group.Depth + 1;
                group = StaticBatchingVolumeGroupData::StartedFrom(group);
                group.Depth = depth;
            }
            group.MeshRenderers.push_back(renderer);
            group.VertexCount += vertices;
        }
        // Closes the last group, and adds none for a material whose renderers were all skipped.
        if (!group.MeshRenderers.empty()) close(group);
    }
}

// All three lists hold their own references to the renderers, so each has to be remapped.
void StaticBatchingVolume::RemapReferences(const engine::ObjectRemap& remap) {
    for (auto& renderer : _MeshRenderers) remap(renderer);
    for (auto& aggregation : AggregationData) {
        for (auto& renderer : aggregation.MeshRenderers) remap(renderer);
    }
    for (auto& group : _VolumeData.BatchingGroups) {
        for (auto& renderer : group.MeshRenderers) remap(renderer);
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::StaticBatchingVolume)
