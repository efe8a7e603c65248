#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

// The per-map navigation files: the bots' node graph and the interest points, each one LZ4 MessagePack
// record whose fields travel by position.
namespace fox::battle::Nodes {

class INodeData {
    FOX_INTERFACE(INodeData, "Nodes.INodeData")
};

class NodePosInfo : public rt::Object, public INodeData {
    FOX_CLASS(NodePosInfo, "Nodes.NodePosInfo", rt::Object, INodeData)
public:
    NodePosInfo() = default;
    explicit NodePosInfo(const engine::Vector3& v) : xPos(v.x), yPos(v.y), zPos(v.z) {}
    NodePosInfo(float x, float y, float z) : xPos(x), yPos(y), zPos(z) {}

    engine::Vector3 ToVector3() const { return {xPos, yPos, zPos}; }

    float xPos = 0;
    float yPos = 0;
    float zPos = 0;
    FOX_RECORD(NodePosInfo, FOX_KEY(0, xPos), FOX_KEY(1, yPos), FOX_KEY(2, zPos))
};

class NodeRaycastInfo : public rt::Object, public INodeData {
    FOX_CLASS(NodeRaycastInfo, "Nodes.NodeRaycastInfo", rt::Object, INodeData)
public:
    // The nodes seen from this one.
    rt::Nullable<std::vector<std::int32_t>> LightNodes;
    FOX_RECORD(NodeRaycastInfo, FOX_KEY(0, LightNodes))
};

class NodeData : public rt::Object, public INodeData {
    FOX_CLASS(NodeData, "Nodes.NodeData", rt::Object, INodeData)
public:
    // One per node, in the order of the positions; a node's index is its id.
    rt::Nullable<std::vector<std::shared_ptr<NodeRaycastInfo>>> RayCastInfos;
    rt::Nullable<std::vector<std::shared_ptr<NodePosInfo>>> PosInfos;
    FOX_RECORD(NodeData, FOX_KEY(0, RayCastInfos), FOX_KEY(1, PosInfos))
};

class EditorInterestPointData : public rt::Object, public INodeData {
    FOX_CLASS(EditorInterestPointData, "Nodes.EditorInterestPointData", rt::Object, INodeData)
public:
    rt::Nullable<std::vector<std::shared_ptr<NodePosInfo>>> Position;
    rt::Nullable<std::vector<float>> Range;
    // Teams allowed at each point; an empty list allows all.
    rt::Nullable<std::vector<std::vector<std::int32_t>>> Teams;
    FOX_RECORD(EditorInterestPointData, FOX_KEY(0, Position), FOX_KEY(1, Range), FOX_KEY(2, Teams))
};

// The resource names: "Nodes/" + scene name + the suffix.
struct AINodeEditorStrings {
    static constexpr const char* NODE_DATA = "NodeData";
    static constexpr const char* EDITOR_INTEREST_POINT_DATA = "EditorInterestPointData";
};

}  // namespace fox::battle::Nodes
