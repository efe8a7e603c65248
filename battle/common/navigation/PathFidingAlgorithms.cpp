/*
 * Decodes a map's node graph and interest points, keeps the graph in static state shared by the
 * whole process, and answers nearest-node, radius and path queries on it. LoadScene resets,
 * decodes and hands the data to SetGraph, which copies the positions, filters the visibility lists
 * against them, then derives the bit table and the grid. Both derived structures mirror that data,
 * so a change to the positions or lists means rebuilding them. Paths between two nodes stay cached
 * until Clear or Reset; paths with a free end point are computed each time.
 */
#include "battle/common/navigation/PathFidingAlgorithms.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::battle::Nodes {

namespace {

// Exceptions from the codec end here as text in `error`, so callers only test for null. A null
// record raises none, hence its own message.
template <class T>
std::shared_ptr<T> Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    try {
        auto value = platform::LZ4MessagePackSerializer::Deserialize<std::shared_ptr<T>>(bytes);
        if (!value) error = "the file holds no record";
        return value;
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<NodeData> PathFidingAlgorithms::DecodeNodeData(std::span<const std::uint8_t> bytes,
                                                               std::string& error) {
    auto data = Decode<NodeData>(bytes, error);
    if (!data) return nullptr;
    // Position i and list i describe the same node, so 3 positions with 2 lists are refused.
    if (data->PosInfos.size() != data->RayCastInfos.size()) {
        error = "the node data has " + std::to_string(data->PosInfos.size()) + " positions and " +
                std::to_string(data->RayCastInfos.size()) + " visibility lists";
        return nullptr;
    }
    return data;
}

std::shared_ptr<EditorInterestPointData> PathFidingAlgorithms::DecodeInterestPoints(
    std::span<const std::uint8_t> bytes, std::string& error) {
    return Decode<EditorInterestPointData>(bytes, error);
}

bool PathFidingAlgorithms::LoadScene(const std::string& sceneName) {
    // Resetting first means a failed load leaves no graph, not the previous map's.
    Reset();
    const std::string path = std::string("Nodes/") + sceneName + AINodeEditorStrings::NODE_DATA;
    auto* asset = engine::Resources::Load<engine::TextAsset>(path);
    std::string error = "no such resource";
    auto data = asset ? DecodeNodeData(asset->bytes(), error) : nullptr;
    if (!data) {
        core::ConsoleLog::LogError("The navigation graph " + path + " cannot be read: " + error);
        return false;
    }
    SetGraph(*data);
    return true;
}

void PathFidingAlgorithms::SetGraph(const NodeData& data) {
    _NodePosInfos = data.PosInfos;
    const std::int32_t count = static_cast<std::int32_t>(_NodePosInfos.size());
    _NodeRaycastInfos.Clear();
    _NodeRaycastInfos.Reserve(data.RayCastInfos.size(), data.RayCastInfos.All().size());
    std::size_t dropped = 0;
    for (const auto nodes : data.RayCastInfos) {
        _NodeRaycastInfos.BeginList();
        // With 3 nodes, the list {0, 3, -1} keeps 0 and adds 2 to the dropped count.
        for (const std::int32_t n : nodes) {
            if (n >= 0 && n < count)
                _NodeRaycastInfos.Push(n);
            else
                ++dropped;
        }
        _NodeRaycastInfos.EndList();
    }
    // Pads with empty lists or cuts the surplus to get one list per position, since data passed
    // straight to SetGraph has not had DecodeNodeData's size check. The bit table takes its size
    // from this.
    _NodeRaycastInfos.Resize(_NodePosInfos.size());
    if (dropped != 0)
        core::ConsoleLog::LogWarning("Node data: dropped " + std::to_string(dropped) +
                                     " visible node indices outside the graph of " + std::to_string(count) +
                                     " nodes");
    BuildLightBits();
    grid_ = NodeGrid(_NodePosInfos, std::sqrt(ClosestNodeRadius2));
    isInited_ = true;
}

void PathFidingAlgorithms::BuildLightBits() {
    const std::size_t count = _NodeRaycastInfos.size();
    lightCount_ = count;
    // Rounded up to whole words: 64 nodes need one word per row, 65 need two.
    lightWords_ = (count + 63) / 64;
    _LightBits.assign(count * lightWords_, 0);
    // One row per node, one bit per target; IsLit reads the same layout. With 100 nodes a row is 2
    // words, so node 1 seeing node 70 sets bit 6 of word 1 * 2 + 1 = 3. Targets must already be in
    // range, as SetGraph's filter ensures.
    for (std::size_t from = 0; from < count; ++from)
        for (const std::int32_t to : _NodeRaycastInfos[from])
            _LightBits[from * lightWords_ + static_cast<std::size_t>(to) / 64] |= std::uint64_t{1}
                                                                                  << (to % 64);
}

// The sizes go to zero with the bits, as IsLit checks lightCount_ before it indexes. A path finder
// set earlier stays.
void PathFidingAlgorithms::Reset() {
    _NodePosInfos.clear();
    _NodeRaycastInfos.Clear();
    _LightBits.clear();
    lightWords_ = 0;
    lightCount_ = 0;
    grid_ = NodeGrid();
    isInited_ = false;
    _Paths.clear();
}

void PathFidingAlgorithms::Clear() {
    _Paths.clear();
}

engine::Vector3 PathFidingAlgorithms::NodePosition(std::int32_t node) {
    return HasNode(node) ? _NodePosInfos[static_cast<std::size_t>(node)] : engine::Vector3{};
}

std::int32_t PathFidingAlgorithms::GetClosestNodeToPoint(const engine::Vector3& point) {
    return grid_.Closest(point);
}

std::vector<std::int32_t> PathFidingAlgorithms::GetNodesInRadius(const engine::Vector3& point, float radius) {
    std::vector<std::int32_t> out;
    // Scans every node, because the grid is built for one fixed radius only. The border counts as
    // inside, and the indices come out ascending.
    const double r2 = static_cast<double>(radius) * radius;
    for (std::size_t i = 0; i < _NodePosInfos.size(); ++i) {
        const double dx = static_cast<double>(_NodePosInfos[i].x) - point.x;
        const double dy = static_cast<double>(_NodePosInfos[i].y) - point.y;
        const double dz = static_cast<double>(_NodePosInfos[i].z) - point.z;
        if (dx * dx + dy * dy + dz * dz <= r2) out.push_back(static_cast<std::int32_t>(i));
    }
    return out;
}

std::vector<std::int32_t> PathFidingAlgorithms::GetNodesInRadius(std::int32_t pointIndex, float radius) {
    if (!HasNode(pointIndex)) return {};
    return GetNodesInRadius(_NodePosInfos[static_cast<std::size_t>(pointIndex)], radius);
}

std::shared_ptr<engine::NavMeshPath> PathFidingAlgorithms::Compute(const engine::Vector3& from,
                                                                   const engine::Vector3& to) {
    auto path = std::make_shared<engine::NavMeshPath>();
    if (pathFinder_)
        pathFinder_(from, to, *path);
    else
        engine::NavMesh::CalculatePath(from, to, engine::NavMesh::AllAreas, *path);
    return path;
}

std::shared_ptr<engine::NavMeshPath> PathFidingAlgorithms::CalculatePath(std::int32_t from, std::int32_t to) {
    const PathDescription key{from, to};
    // The key has a direction: 2 to 5 and 5 to 2 are separate entries.
    if (auto it = _Paths.find(key); it != _Paths.end()) return it->second;
    auto path = HasNode(from) && HasNode(to) ? Compute(_NodePosInfos[static_cast<std::size_t>(from)],
                                                       _NodePosInfos[static_cast<std::size_t>(to)])
                                             : std::make_shared<engine::NavMeshPath>();
    _Paths.emplace(key, path);
    return path;
}

std::shared_ptr<engine::NavMeshPath> PathFidingAlgorithms::CalculatePath(std::int32_t from,
                                                                         const engine::Vector3& to) {
    if (!HasNode(from)) return std::make_shared<engine::NavMeshPath>();
    return Compute(_NodePosInfos[static_cast<std::size_t>(from)], to);
}

std::shared_ptr<engine::NavMeshPath> PathFidingAlgorithms::CalculatePath(const engine::Vector3& from,
                                                                         std::int32_t to) {
    if (!HasNode(to)) return std::make_shared<engine::NavMeshPath>();
    return Compute(from, _NodePosInfos[static_cast<std::size_t>(to)]);
}

// An empty finder brings back the navigation mesh. Cached paths keep their results until Clear or
// Reset.
void PathFidingAlgorithms::SetPathFinder(PathFinder finder) {
    pathFinder_ = std::move(finder);
}

}  // namespace fox::battle::Nodes

FOX_TYPE(fox::battle::Nodes::NodeChangedSignal)
