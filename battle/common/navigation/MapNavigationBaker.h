#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/navigation/NodeRecords.h"
#include "engine/navigation/NavMesh.h"
#include "match-network/protocol/maps/MapLayout.h"

namespace fox::battle::Nodes {

// The bots' navigation made from a map's geometry: the node graph over the walkable floors, each
// node's visible nodes by casting between them, the interest points, and the navigation mesh's source
// triangles. The same map always gives the same bytes.
class MapNavigationBaker {
public:
    // Nodes this far apart on the floors; nodes see each other up to MaxSight.
    static constexpr float Spacing = 4.0f;
    static constexpr float MaxSight = 40.0f;
    // Sight runs between points this high above the nodes.
    static constexpr float EyeHeight = 1.5f;

    static std::shared_ptr<NodeData> BakeNodes(const matchnet::match::MapLayout& layout);
    static std::shared_ptr<EditorInterestPointData> BakeInterestPoints(
        const matchnet::match::MapLayout& layout);
    static engine::NavMeshBuildSource NavMeshSource(const matchnet::match::MapLayout& layout);

    // The files' bytes as the client reads them (LZ4 MessagePack).
    static std::vector<std::uint8_t> NodeDataBytes(const matchnet::match::MapLayout& layout);
    static std::vector<std::uint8_t> InterestPointBytes(const matchnet::match::MapLayout& layout);
};

}  // namespace fox::battle::Nodes
