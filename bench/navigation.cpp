// links: fox_battle fox_core fox_engine fox_platform fox_runtime fox_bench
// The bots' navigation queries against their plain forms in the same run: the closest node through
// the grid against the linear scan (same answers checked first), a path between points against
// Detour's findPath + findStraightPath alone, and the node file's decode against decompressing its
// LZ4 block.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "engine/navigation/NavMesh.h"
#include "platform/codec/MessagePackSerializer.h"

namespace {

using fox::battle::Nodes::NodeData;
using fox::battle::Nodes::PathFidingAlgorithms;
using fox::engine::Vector3;

// 100 × 100 nodes 10 apart with a little jitter, each seeing its four neighbours.
std::shared_ptr<NodeData> Graph() {
    // The fixed seed gives the same graph on each run, both for the closest-node queries and for
    // the decode.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> jitter(-2, 2);
    auto data = std::make_shared<NodeData>();
    for (int z = 0; z < 100; ++z)
        for (int x = 0; x < 100; ++x) {
            // Pushed row by row, so a node's index is z * 100 + x: node 203 is column 3 of row 2,
            // at about x = -465, z = -475. The offset of 495 centres the grid on the origin.
            data->PosInfos.push_back(
                {x * 10.0f - 495 + jitter(rng), jitter(rng), z * 10.0f - 495 + jitter(rng)});
            // One list per node, opened right after its position is pushed, so list n belongs to
            // node n. Indexes outside the graph are dropped: node 5 gets 4, 6 and 105, but not
            // -95.
            data->RayCastInfos.BeginList();
            for (int n : {z * 100 + x - 1, z * 100 + x + 1, (z - 1) * 100 + x, (z + 1) * 100 + x})
                if (n >= 0 && n < 10000) data->RayCastInfos.Push(n);
            data->RayCastInfos.EndList();
        }
    return data;
}

std::vector<Vector3> Points(int count) {
    std::mt19937 rng(5);
    // The range reaches past the outermost nodes, which lie within 497 of the centre, so some
    // queries come from outside the grid.
    std::uniform_real_distribution<float> xz(-520, 520), y(-5, 5);
    std::vector<Vector3> out;
    for (int i = 0; i < count; ++i) out.push_back({xz(rng), y(rng), xz(rng)});
    return out;
}

std::int32_t LinearClosest(const std::vector<Vector3>& nodes, const Vector3& p) {
    // Starting from the squared radius means a node at or beyond it is not accepted, and -1 comes
    // back when none is nearer. The strict comparison keeps the lower index on a tie, and the grid
    // has to give the same answer.
    float best = PathFidingAlgorithms::ClosestNodeRadius2;
    std::int32_t found = -1;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const float d = (nodes[i] - p).sqrMagnitude();
        if (d < best) {
            best = d;
            found = static_cast<std::int32_t>(i);
        }
    }
    return found;
}

void BM_ClosestNode(benchmark::State& state) {
    auto graph = Graph();
    PathFidingAlgorithms::SetGraph(*graph);
    const std::vector<Vector3>& nodes = graph->PosInfos;
    const auto points = Points(10000);
    // Runs before the timing and compares indexes, not distances, so the -1 answers and ties must
    // agree as well.
    for (const auto& p : points)
        if (PathFidingAlgorithms::GetClosestNodeToPoint(p) != LinearClosest(nodes, p)) {
            state.SkipWithError("the grid and the scan disagree");
            return;
        }
    fox::bench::TimeAgainstBaseline(
        state, static_cast<long long>(points.size()), "allocs_per_query",
        [&] {
            long long sum = 0;
            for (const auto& p : points) sum += PathFidingAlgorithms::GetClosestNodeToPoint(p);
            return sum;
        },
        [&] {
            long long sum = 0;
            for (const auto& p : points) sum += LinearClosest(nodes, p);
            return sum;
        });
}
BENCHMARK(BM_ClosestNode)->UseManualTime()->Unit(benchmark::kMillisecond);

// A 100 × 100 floor with rows of walls that paths wind between.
std::shared_ptr<fox::engine::NavMeshData> Mesh() {
    fox::engine::NavMeshBuildSource s;
    auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
        const auto base = static_cast<std::int32_t>(s.vertices.size());
        s.vertices.insert(s.vertices.end(), {a, b, c, d});
        // Splits the quad into triangles 0, 2, 1 and 0, 3, 2. With the floor's corners in the
        // order given below, their cross products point up.
        s.indices.insert(s.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    };
    quad({-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50});
    for (int row = -3; row <= 3; ++row) {
        const float z = row * 12.0f;
        // Even rows leave a gap from x = 35 to 50 and odd rows from -50 to -35, so a path has to
        // swing from side to side. For row -3 the remainder is -1, which is not 0, so negative odd
        // rows still count as odd.
        const float x0 = row % 2 == 0 ? -50.0f : -35.0f, x1 = row % 2 == 0 ? 35.0f : 50.0f;
        // Two faces of a wall 3 high; Recast fills what lies between.
        quad({x0, 0, z - 0.5f}, {x1, 0, z - 0.5f}, {x1, 3, z - 0.5f}, {x0, 3, z - 0.5f});
        quad({x0, 0, z + 0.5f}, {x0, 3, z + 0.5f}, {x1, 3, z + 0.5f}, {x1, 0, z + 0.5f});
    }
    std::string error;
    auto mesh = fox::engine::NavMeshData::Build(s, {}, error);
    if (!mesh) std::fprintf(stderr, "navigation mesh: %s\n", error.c_str());
    return mesh;
}

void BM_CalculatePath(benchmark::State& state) {
    auto mesh = Mesh();
    if (!mesh) {
        state.SkipWithError("no navigation mesh");
        return;
    }
    // The active mesh is shared by the whole process, so it is set before any path is asked for
    // and reset at the end.
    fox::engine::NavMesh::SetActive(mesh);
    PathFidingAlgorithms::SetPathFinder(nullptr);
    NodeData graph;
    // The single node has index 0 and lies exactly at end, so CalculatePath(s, 0) and the raw
    // query share their goal.
    graph.PosInfos = {{0.0f, 0.0f, 45.0f}};
    PathFidingAlgorithms::SetGraph(graph);
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> xz(-45, 45);
    std::vector<Vector3> starts;
    // All starts lie at z = -45 and the goal at z = 45, so each path has to get past the seven
    // wall rows between -36 and 36.
    for (int i = 0; i < 200; ++i) starts.push_back({xz(rng), 0, -45});
    const Vector3 end{0, 0, 45};

    dtNavMeshQuery* query = mesh->query();
    dtQueryFilter filter;
    // Half sizes of the search box: a point is matched to a polygon within 2 in x and z and 4 in
    // y.
    const float extents[3] = {2, 4, 2};
    auto raw = [&](const Vector3& from) {
        const float s[3] = {from.x, from.y, from.z}, e[3] = {end.x, end.y, end.z};
        dtPolyRef sr = 0, er = 0;
        float sn[3], en[3];
        query->findNearestPoly(s, extents, &filter, &sr, sn);
        query->findNearestPoly(e, extents, &filter, &er, en);
        dtPolyRef polys[256];
        int n = 0;
        query->findPath(sr, er, sn, en, &filter, polys, &n, 256);
        float straight[256 * 3];
        int corners = 0;
        query->findStraightPath(sn, en, polys, n, straight, nullptr, nullptr, &corners, 256);
        // The corners are copied into a vector of their own, so the baseline also pays one
        // allocation for handing back a path.
        std::vector<Vector3> out;
        out.reserve(static_cast<std::size_t>(corners));
        for (int i = 0; i < corners; ++i)
            out.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
        return static_cast<long long>(out.size());
    };
    fox::bench::TimeAgainstBaseline(
        state, static_cast<long long>(starts.size()), "allocs_per_path",
        [&] {
            long long sum = 0;
            for (const auto& s : starts)
                sum += static_cast<long long>(PathFidingAlgorithms::CalculatePath(s, 0)->corners.size());
            return sum;
        },
        [&] {
            long long sum = 0;
            for (const auto& s : starts) sum += raw(s);
            return sum;
        });
    fox::engine::NavMesh::SetActive(nullptr);
}
BENCHMARK(BM_CalculatePath)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NodeDataDecode(benchmark::State& state) {
    const auto bytes = fox::platform::LZ4MessagePackSerializer::Serialize(Graph());
    // The LZ4 form: ext32 (1 + 4 + 1 bytes), the plain length as an int32 (5 bytes), then the block.
    constexpr std::size_t header = 11;
    // The length's four bytes follow its type byte at index 6, highest first: 0, 1, 0, 0 would
    // mean 65536.
    const auto plainSize =
        static_cast<int>((std::uint32_t{bytes[7]} << 24) | (std::uint32_t{bytes[8]} << 16) |
                         (std::uint32_t{bytes[9]} << 8) | bytes[10]);
    // Allocated once before the timing, so the baseline measures decompression into a ready
    // buffer, while our side also builds the node data.
    std::vector<char> plain(static_cast<std::size_t>(plainSize));
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_decode",
        [&] {
            std::string error;
            auto data = PathFidingAlgorithms::DecodeNodeData(bytes, error);
            // A good decode returns 10000, the number of positions, and a failed one -1. The other
            // side returns LZ4's byte count, so the two results are not meant to be equal.
            return data ? static_cast<long long>(data->PosInfos.size()) : -1LL;
        },
        [&] {
            return static_cast<long long>(
                LZ4_decompress_safe(reinterpret_cast<const char*>(bytes.data() + header), plain.data(),
                                    static_cast<int>(bytes.size() - header), plainSize));
        });
}
BENCHMARK(BM_NodeDataDecode)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
