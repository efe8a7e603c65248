#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "scene-scripts/batching/StaticBatchingVolumeData.h"

namespace fox::scenescripts {

// A box in a level whose renderers are drawn as static batches under its object: the groups baked
// into `_VolumeData` are combined, in order, when the volume is created.
class StaticBatchingVolume final : public engine::MonoBehaviour {
    FOX_CLASS(StaticBatchingVolume, "StaticBatchingVolume", engine::MonoBehaviour)
public:
    static constexpr int MaxBatchVertexCount = 64000;

    engine::Vector3 Extents{1, 1, 1};
    bool DebugAggregateMeshes = false;
    std::vector<engine::Ref<engine::MeshRenderer>> _MeshRenderers;
    int RenderersCount = 0;
    bool _BakeVolume = false;
    std::vector<StaticBatchingVolumeAggregationData> AggregationData;
    StaticBatchingVolumeData _VolumeData;

    void Awake() override;

    // The toggle bakes once and goes off again.
    void OnValidate();
    // Authoring: finds the mesh renderers of active objects whose pivots lie in the box (in the
    // volume's space), aggregates them by their first material's name and splits each material's
    // renderers, in order, into groups of at most MaxBatchVertexCount vertices (Depth: the group's place
    // among its material's). A renderer the vertex count refuses, or larger than the limit on its own
    // (warned), is left to draw alone.
    void Bake();

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

}  // namespace fox::scenescripts
