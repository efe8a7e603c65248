/*
 * Draws debug lines from this probe to the nodes listed for its node: NodeIndex picks a row of
 * RayCastInfos, and the row's entries index PosInfos.
 */
#include "scene-scripts/navigation/NodeProbeScript.h"

#include "engine/log/Debug.h"
#include "engine/scene/Transform.h"

namespace fox::scenescripts {

void NodeProbeScript::DrawLinks(const battle::Nodes::NodeData& graph, bool selected) const {
    // The sign is tested before the cast, since -1 as an unsigned index would become a huge
    // number.
    if (!DrawsLinks(selected) || NodeIndex < 0) return;
    const auto node = static_cast<std::size_t>(NodeIndex);
    if (node >= graph.RayCastInfos.size()) return;
    const engine::Vector3 from = transform()->position();
    for (const std::int32_t seen : graph.RayCastInfos[node]) {
        if (seen < 0 || static_cast<std::size_t>(seen) >= graph.PosInfos.size()) continue;
        engine::Debug::DrawLine(from, graph.PosInfos[static_cast<std::size_t>(seen)]);
    }
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::NodeProbeScript)
