#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/common/navigation/NodeGrid.h"
#include "battle/common/navigation/NodeRecords.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::battle::Nodes {

// A cached path's key: the node pair.
struct PathDescription {
    std::int32_t From = 0;
    std::int32_t To = 0;
    friend bool operator==(const PathDescription&, const PathDescription&) = default;
};

struct PathDescriptionHash {
    std::size_t operator()(const PathDescription& d) const noexcept {
        // Wraps at 32 bits: a large node index must not overflow the signed product.
        return static_cast<std::size_t>((static_cast<std::uint32_t>(d.From) * 397u) ^
                                        static_cast<std::uint32_t>(d.To));
    }
};

// A unit's nearest node changed.
struct NodeChangedSignal {
    FOX_STRUCT(NodeChangedSignal, "Nodes.NodeChangedSignal")
    std::shared_ptr<shared::protocol::IdIntData> Data;
    std::int32_t NewNode = 0;
};

// The battle map's node graph and the paths between its nodes, for the whole process: the director
// fills it when a battle scene loads and the next battle's load replaces it.
class PathFidingAlgorithms {
public:
    // Nodes farther than this (√1000) from a point are never its closest node.
    static constexpr float ClosestNodeRadius2 = 1000.0f;

    // The graph's file decoded, or null with `error` set (not a record, over the codec's limits, no
    // positions, a missing one, or visibility lists that do not match the positions).
    static std::shared_ptr<NodeData> DecodeNodeData(std::span<const std::uint8_t> bytes, std::string& error);
    static std::shared_ptr<EditorInterestPointData> DecodeInterestPoints(std::span<const std::uint8_t> bytes,
                                                                         std::string& error);

    // The battle scene's load: the path cache cleared, then the scene's graph from its resource
    // ("Nodes/" + scene + "NodeData"). A missing or malformed file is an error and leaves the graph
    // empty (IsInited false), so nothing uses it.
    static bool LoadScene(const std::string& sceneName);

    // Takes the graph (IsInited after); visibility indices outside the graph are dropped with a warning.
    static void SetGraph(const NodeData& data);
    // Forgets the graph and the paths (IsInited false).
    static void Reset();
    static void Clear();

    static bool IsInited() { return isInited_; }
    static std::span<const engine::Vector3> NodePosInfos() { return _NodePosInfos; }
    // One list per node, indices outside the graph dropped.
    static const LightNodeLists& NodeRaycastInfos() { return _NodeRaycastInfos; }
    static std::size_t NodeCount() { return _NodePosInfos.size(); }
    // Whether `to` is in the visibility list of `from`, through a bit table built with the graph (the
    // lists are long and asked for every pair of units twice a second); false for nodes outside it.
    static bool IsLit(std::int32_t from, std::int32_t to) {
        if (from < 0 || to < 0) return false;
        const auto f = static_cast<std::size_t>(from);
        const auto t = static_cast<std::size_t>(to);
        if (f >= lightCount_ || t >= lightCount_) return false;
        return (_LightBits[f * lightWords_ + t / 64] >> (t % 64)) & 1u;
    }
    static engine::Vector3 NodePosition(std::int32_t node);

    // The nearest node closer than √1000, the lowest index on a tie; -1 when there is none.
    static std::int32_t GetClosestNodeToPoint(const engine::Vector3& point);
    static std::vector<std::int32_t> GetNodesInRadius(const engine::Vector3& point, float radius);
    static std::vector<std::int32_t> GetNodesInRadius(std::int32_t pointIndex, float radius);

    // Cached per node pair, failed paths too; the same object for every caller. A node outside the
    // graph (-1 included) gives an empty, invalid path.
    static std::shared_ptr<engine::NavMeshPath> CalculatePath(std::int32_t from, std::int32_t to);
    // Computed afresh on every call.
    static std::shared_ptr<engine::NavMeshPath> CalculatePath(std::int32_t from, const engine::Vector3& to);
    static std::shared_ptr<engine::NavMeshPath> CalculatePath(const engine::Vector3& from, std::int32_t to);

    // The path finder between two points; the engine's active navigation mesh unless set.
    using PathFinder =
        std::function<void(const engine::Vector3&, const engine::Vector3&, engine::NavMeshPath&)>;
    static void SetPathFinder(PathFinder finder);

    static std::size_t CachedPathCount() { return _Paths.size(); }

private:
    static bool HasNode(std::int32_t node) {
        return node >= 0 && static_cast<std::size_t>(node) < _NodePosInfos.size();
    }
    static void BuildLightBits();
    static std::shared_ptr<engine::NavMeshPath> Compute(const engine::Vector3& from,
                                                        const engine::Vector3& to);

    static inline std::vector<engine::Vector3> _NodePosInfos;
    static inline LightNodeLists _NodeRaycastInfos;
    static inline std::vector<std::int32_t> _ControlPointNodes;
    static inline std::vector<std::uint64_t> _LightBits;
    static inline std::size_t lightWords_ = 0;
    static inline std::size_t lightCount_ = 0;
    static inline NodeGrid grid_;
    static inline bool isInited_ = false;
    static inline std::unordered_map<PathDescription, std::shared_ptr<engine::NavMeshPath>,
                                     PathDescriptionHash>
        _Paths;
    static inline PathFinder pathFinder_;
};

}  // namespace fox::battle::Nodes
