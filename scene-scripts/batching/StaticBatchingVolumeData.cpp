/*
 * Sums mesh vertices for aggregations and groups through one shared helper, and computes a group's
 * bounds from its renderers' positions.
 */
#include "scene-scripts/batching/StaticBatchingVolumeData.h"

#include <span>

#include "core/logging/ConsoleLog.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

namespace {

// Both passes of the checks run before the sum, so every faulty renderer is named in one go.
int StaticBatchingVertexSum(std::span<const engine::Ref<engine::MeshRenderer>> renderers) {
    for (const auto& renderer : renderers) {
        if (renderer && !renderer->GetComponent<engine::MeshFilter>())
            core::ConsoleLog::LogError("Missing MeshFilter", renderer.get());
    }
    // A renderer without a filter was reported by the first pass and is skipped here, so each gets
    // at most one message.
    for (const auto& renderer : renderers) {
        const auto* filter = renderer ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter && filter->sharedMesh.vertices.empty())
            core::ConsoleLog::LogError("Missing sharedMesh", renderer.get());
    }
    int sum = 0;
    for (const auto& renderer : renderers) {
        const auto* filter = renderer ? renderer->GetComponent<engine::MeshFilter>() : nullptr;
        if (filter) sum += static_cast<int>(filter->sharedMesh.vertices.size());
    }
    return sum;
}

}  // namespace

void StaticBatchingVolumeAggregationData::RecalculateVertexCount() {
    VertexCount = StaticBatchingVertexSum(MeshRenderers);
}

// Copies the name alone; the remaining members keep their defaults, so a caller that needs a depth
// sets it afterwards.
StaticBatchingVolumeGroupData StaticBatchingVolumeGroupData::StartedFrom(
    const StaticBatchingVolumeGroupData& source) {
    StaticBatchingVolumeGroupData group;
    group.MaterialName = source.MaterialName;
    return group;
}

void StaticBatchingVolumeGroupData::RecalculateVertexCount() {
    VertexCount = StaticBatchingVertexSum(MeshRenderers);
}

void StaticBatchingVolumeGroupData::RecalculateBounds() {
    bool any = false;
    engine::Vector3 lo, hi;
    for (const auto& renderer : MeshRenderers) {
        if (!renderer) continue;
        const engine::Vector3 pivot = renderer->transform()->position();
        // The first pivot seeds both corners, so the initial values of lo and hi never enter the
        // box. Pivots (2, 0, 0) and (5, 1, 0) give exactly those two corners, and a single pivot
        // gives a box of no size.
        lo = any ? engine::Vector3::Min(lo, pivot) : pivot;
        hi = any ? engine::Vector3::Max(hi, pivot) : pivot;
        any = true;
    }
    if (any) _Bounds.SetMinMax(lo, hi);
}

}  // namespace fox::scenescripts
