#pragma once

#include <cstdint>
#include <memory>

#include "battle/common/navigation/NodeRecords.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::scenescripts {

// Shows one node of the bots' navigation graph in the editor; an interesting node wears `InterestMat`.
class NodeProbeScript final : public engine::MonoBehaviour {
    FOX_CLASS(NodeProbeScript, "NodeProbeScript", engine::MonoBehaviour)
public:
    std::int32_t NodeIndex = 0;
    std::shared_ptr<engine::Material> NormalMat;
    std::shared_ptr<engine::Material> InterestMat;
    engine::Ref<engine::MeshRenderer> MeshRenderer;

    // Authoring: the renderer of its own object.
    void OnValidate() { MeshRenderer = GetComponent<engine::MeshRenderer>(); }
    void Drawing(bool flag) { _Drawing = flag; }
    void DrawingSelected(bool flag) { _DrawingSelected = flag; }
    void AssignNodeIndex(std::int32_t index) { NodeIndex = index; }
    void SetInterest(bool flag) {
        if (MeshRenderer) MeshRenderer->set_sharedMaterials({flag ? InterestMat : NormalMat});
    }
    // Whether its visibility links show: always while drawing, else only while it is selected.
    bool DrawsLinks(bool selected) const { return _Drawing || (_DrawingSelected && selected); }
    // The display pass: while it draws links, one debug line for this frame from the probe to each
    // node its node sees. A node or link outside the graph draws nothing.
    void DrawLinks(const battle::Nodes::NodeData& graph, bool selected) const;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(MeshRenderer); }

private:
    bool _Drawing = false;
    bool _DrawingSelected = false;
};

}  // namespace fox::scenescripts
