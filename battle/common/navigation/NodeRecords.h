#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/codec/Formatter.h"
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

// Every node's visible nodes in one list, with each node's start in it: a graph of many short lists
// decodes and copies as two blocks. Indexing gives node i's list.
class LightNodeLists {
public:
    class iterator {
    public:
        using value_type = std::span<const std::int32_t>;
        using difference_type = std::ptrdiff_t;
        iterator() = default;
        iterator(const LightNodeLists* lists, std::size_t node) : lists_(lists), node_(node) {}
        value_type operator*() const { return (*lists_)[node_]; }
        iterator& operator++() {
            ++node_;
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++node_;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.node_ == b.node_; }

    private:
        const LightNodeLists* lists_ = nullptr;
        std::size_t node_ = 0;
    };

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::span<const std::int32_t> operator[](std::size_t node) const {
        return std::span<const std::int32_t>(nodes_).subspan(starts_[node],
                                                             starts_[node + 1] - starts_[node]);
    }
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size()}; }
    // All lists one after the other.
    std::span<const std::int32_t> All() const { return nodes_; }

    // Adds the next node's list.
    void Append(std::span<const std::int32_t> nodes) {
        BeginList();
        nodes_.insert(nodes_.end(), nodes.begin(), nodes.end());
        EndList();
    }
    void Append(std::initializer_list<std::int32_t> nodes) {
        Append(std::span<const std::int32_t>(nodes.begin(), nodes.size()));
    }
    // Builds the next node's list in place: BeginList, then Push for each of its nodes, then EndList.
    void BeginList() {
        if (starts_.empty()) starts_.push_back(0);
    }
    void Push(std::int32_t node) { nodes_.push_back(node); }
    void EndList() { starts_.push_back(static_cast<std::uint32_t>(nodes_.size())); }
    void Reserve(std::size_t lists, std::size_t nodes = 0) {
        starts_.reserve(lists + 1);
        nodes_.reserve(nodes);
    }
    // Keeps the first `lists` lists, or adds empty ones up to that many.
    void Resize(std::size_t lists);
    void Clear() {
        starts_.clear();
        nodes_.clear();
    }

private:
    std::vector<std::uint32_t> starts_;  // one per list and one past the last; empty when there is none
    std::vector<std::int32_t> nodes_;
};

// The graph's record. The file holds a NodeRaycastInfo and a NodePosInfo record per node; in memory
// they are flat (the positions as vectors, the lists as LightNodeLists), read and written in the
// records' form by the formatter below. A nil visibility record or list reads as an empty list; a nil
// position, or nil for either array, fails the read, as nothing here stands for it.
class NodeData : public rt::Object, public INodeData {
    FOX_CLASS(NodeData, "Nodes.NodeData", rt::Object, INodeData)
public:
    // One per node, in the order of the positions; a node's index is its id.
    LightNodeLists RayCastInfos;
    std::vector<engine::Vector3> PosInfos;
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

namespace fox::platform {

template <>
struct Formatter<battle::Nodes::NodeData> {
    static void Write(MessagePackWriter& w, const battle::Nodes::NodeData& value);
    static void Read(MessagePackReader& r, battle::Nodes::NodeData& value);
    static void Json(JsonWriter& j, const battle::Nodes::NodeData& value);
};

}  // namespace fox::platform
