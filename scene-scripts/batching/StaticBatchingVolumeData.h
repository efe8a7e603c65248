#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace fox::scenescripts {

// The renderers of one material a static batching volume found, and their vertices (authoring).
struct StaticBatchingVolumeAggregationData {
    std::string MaterialName;
    int VertexCount = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderers;

    // The sum of the renderers' mesh vertices. A renderer without a mesh filter ("Missing MeshFilter")
    // or whose filter holds no mesh ("Missing sharedMesh", an empty one) is logged with itself as the
    // context and left out of the sum; a renderer that is gone counts nothing.
    void RecalculateVertexCount();
};

// A wire box the authoring view draws (nothing is drawn headless).
struct StaticBatchingGizmoBox {
    engine::Bounds Box;
    engine::Color Color;
};

// One batch a volume combines at load: renderers of one material whose meshes together stay within the
// volume's vertex limit.
struct StaticBatchingVolumeGroupData {
    std::string MaterialName;
    int VertexCount = 0;
    int Depth = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> MeshRenderers;

    StaticBatchingVolumeGroupData() = default;
    // A new group of the source's material: the name only, no renderers, count, depth or bounds.
    static StaticBatchingVolumeGroupData StartedFrom(const StaticBatchingVolumeGroupData& source);

    // As the aggregation's.
    void RecalculateVertexCount();
    // The box over the renderers' pivots (their objects' world positions, not what they draw); renderers
    // that are gone are skipped, and without any the box is left as it was.
    void RecalculateBounds();
    const engine::Bounds& Bounds() const { return _Bounds; }
    StaticBatchingGizmoBox DrawGizmoBounds(engine::Color color) const { return {_Bounds, color}; }

private:
    engine::Bounds _Bounds;
};

// The baked groups a volume combines at load, in order.
struct StaticBatchingVolumeData {
    std::vector<StaticBatchingVolumeGroupData> BatchingGroups;
};

}  // namespace fox::scenescripts
