/*
 * Checks the navigation graph from bytes to answers: a record is decoded, handed to SetGraph, and
 * then queried for nearest nodes, nodes in a radius and paths. PathFidingAlgorithms is used
 * through static calls, so the graph, the path cache and the path finder outlive a test unless the
 * fixture puts them back. One test compares nearest-node answers with a plain scan of thousands of
 * points, and others feed the decoder damaged, foreign and compressed bytes. The tests at the end
 * cover the record types, the hash of the path cache's key, and path finding on a small built
 * mesh.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "core/logging/ScopedCaptureLog.h"
#include "engine/navigation/NavMesh.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::battle::Nodes {
namespace {

// [[[[1]],[[0]]],[[0,0,0],[3,0,0]]]: two nodes that see each other, positions as integers.
const std::vector<std::uint8_t> TwoNodes = {0x92, 0x92, 0x91, 0x91, 0x01, 0x91, 0x91, 0x00, 0x92,
                                            0x93, 0x00, 0x00, 0x00, 0x93, 0x03, 0x00, 0x00};

// Gives each test an empty graph and takes back what the test installed, because that state is
// static and shared by the whole process.
class NavigationGraphTest : public ::testing::Test {
protected:
    void SetUp() override { PathFidingAlgorithms::Reset(); }
    // The finder must go as well as the graph: a test may install a lambda that captures its own
    // locals by reference, and those are gone once its body ends.
    void TearDown() override {
        PathFidingAlgorithms::Reset();
        PathFidingAlgorithms::SetPathFinder(nullptr);
    }

    // Takes the same two steps for each byte form, decode and then SetGraph. The ASSERT leaves
    // only this helper when decoding fails; the calling test runs on, with whatever graph was set
    // before.
    void Load(const std::vector<std::uint8_t>& bytes) {
        std::string error;
        auto data = PathFidingAlgorithms::DecodeNodeData(bytes, error);
        ASSERT_TRUE(data) << error;
        PathFidingAlgorithms::SetGraph(*data);
    }
};

TEST_F(NavigationGraphTest, TheTwoNodeFileLoadsAndAnswersItsQueries) {
    Load(TwoNodes);
    ASSERT_TRUE(PathFidingAlgorithms::IsInited());
    ASSERT_EQ(PathFidingAlgorithms::NodeCount(), 2u);
    EXPECT_THAT(PathFidingAlgorithms::NodeRaycastInfos()[0], ::testing::ElementsAre(1));
    EXPECT_EQ(PathFidingAlgorithms::NodePosition(1).x, 3.0f);

    struct Case {
        engine::Vector3 point;
        std::int32_t closest;
    };
    // The squared distance decides: 1.4 gives 1.96 to node 0 against 2.56 to node 1. There is also
    // a limit on how far a node may be, after which the answer is -1: 31 above node 1 still finds
    // it, while 40 away from node 0 finds nothing.
    for (const Case& c :
         {Case{{1.4f, 0, 0}, 0}, Case{{1.6f, 0, 0}, 1}, Case{{1.5f, 0, 0}, 0},  // a tie: lower index
          Case{{1.5f, 40, 0}, -1}, Case{{-40, 0, 0}, -1}, Case{{3, 31, 0}, 1}})
        EXPECT_EQ(PathFidingAlgorithms::GetClosestNodeToPoint(c.point), c.closest)
            << c.point.x << "," << c.point.y << "," << c.point.z;

    // The radius is inclusive, so a radius of 0 still finds the node standing exactly on the
    // point.
    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(engine::Vector3{3, 0, 0}, 0),
              std::vector<std::int32_t>{1});
    // Both nodes lie exactly 1.5 from the point and both count; the result is in index order.
    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(engine::Vector3{1.5f, 0, 0}, 1.5f),
              (std::vector<std::int32_t>{0, 1}));
    // Given a node index, the search starts at that node and includes it. Node 1 is 3 away, just
    // outside 2.9.
    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(0, 2.9f), std::vector<std::int32_t>{0});
    // An index outside the graph gives an empty list, even with a radius that would cover both
    // nodes.
    EXPECT_TRUE(PathFidingAlgorithms::GetNodesInRadius(7, 100).empty());
}

TEST_F(NavigationGraphTest, NodePathsAreCachedFailedOnesTooAndShared) {
    Load(TwoNodes);
    int calls = 0;
    PathFidingAlgorithms::SetPathFinder(
        [&](const engine::Vector3&, const engine::Vector3&, engine::NavMeshPath& p) {
            ++calls;
            p.ClearCorners();  // no path
        });
    auto first = PathFidingAlgorithms::CalculatePath(0, 1);
    auto second = PathFidingAlgorithms::CalculatePath(0, 1);
    // Equality of the two results, with one call to the finder, shows that the second answer came
    // from the cache. A pair with no path is therefore not searched again until the cache is
    // cleared.
    EXPECT_EQ(first, second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->status, engine::NavMeshPathStatus::PathInvalid);

    // Paths to or from a point are not kept.
    PathFidingAlgorithms::CalculatePath(0, engine::Vector3{1, 0, 0});
    // Each of the two mixed calls asks the finder, taking the count from 1 to 3, while the cache
    // still holds just the pair (0, 1).
    PathFidingAlgorithms::CalculatePath(engine::Vector3{1, 0, 0}, 1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(PathFidingAlgorithms::CachedPathCount(), 1u);

    // No node (-1) gives an empty path without asking the finder.
    EXPECT_TRUE(PathFidingAlgorithms::CalculatePath(-1, 1)->corners.empty());
    EXPECT_TRUE(PathFidingAlgorithms::CalculatePath(-1, engine::Vector3{})->corners.empty());
    EXPECT_EQ(calls, 3);
    PathFidingAlgorithms::Clear();
    EXPECT_EQ(PathFidingAlgorithms::CachedPathCount(), 0u);
}

TEST_F(NavigationGraphTest, TheGridAnswersAsTheLinearScan) {
    // The seed is fixed so that a failure comes back with the same points on the next run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> xz(-400, 400), y(-10, 10);
    auto data = std::make_shared<NodeData>();
    for (int i = 0; i < 4000; ++i) {
        // Rounded coordinates make ties and exact-radius distances happen.
        data->PosInfos.push_back({std::round(xz(rng)), std::round(y(rng)), std::round(xz(rng))});
        // One empty visibility list per node keeps the two tables equally long.
        data->RayCastInfos.Append({});
    }
    PathFidingAlgorithms::SetGraph(*data);
    // Queries reach 50 past the square that holds the nodes, so points outside its edges are tried
    // too, including some that may have no node near enough.
    std::uniform_real_distribution<float> query(-450, 450);
    for (int q = 0; q < 4000; ++q) {
        const engine::Vector3 p{std::round(query(rng)), std::round(y(rng)), std::round(query(rng))};
        // The scan starts from the limit itself and accepts only smaller values, which settles two
        // edge cases: a node exactly at the limit is not found, and of two equally near nodes the
        // lower index stays. The grid has to agree on both, whatever order it visits its cells in.
        float best = PathFidingAlgorithms::ClosestNodeRadius2;
        std::int32_t expected = -1;
        for (std::size_t i = 0; i < data->PosInfos.size(); ++i) {
            // Coordinates are whole numbers, and the largest possible squared distance, 850² + 20²
            // + 850² = 1,445,400, is below 2^24. Floats hold such values exactly, so a tie here is
            // a true tie and not a matter of rounding.
            const float d = (data->PosInfos[i] - p).sqrMagnitude();
            if (d < best) {
                best = d;
                expected = static_cast<std::int32_t>(i);
            }
        }
        ASSERT_EQ(PathFidingAlgorithms::GetClosestNodeToPoint(p), expected)
            << p.x << "," << p.y << "," << p.z;
    }
}

TEST_F(NavigationGraphTest, BadFilesAreRefusedAndStrayIndicesDropped) {
    std::string error;
    // Not a record, a truncated one, positions and lists of different counts, a nil record, one field
    // only, nil for the positions, a nil position.
    for (const auto& bytes : std::vector<std::vector<std::uint8_t>>{{0xc1},
                                                                    {TwoNodes.begin(), TwoNodes.end() - 3},
                                                                    {0x92, 0x91, 0x91, 0x90, 0x90},
                                                                    {0xc0},
                                                                    {0x91, 0x90},
                                                                    {0x92, 0x90, 0xc0},
                                                                    {0x92, 0x91, 0x90, 0x91, 0xc0}}) {
        // Cleared for each case, so that a message left by the case before cannot satisfy the
        // check below.
        error.clear();
        EXPECT_FALSE(PathFidingAlgorithms::DecodeNodeData(bytes, error));
        EXPECT_FALSE(error.empty());
    }
    // An array header that claims more than the codec allows.
    const std::vector<std::uint8_t> huge = {0x92, 0xdd, 0x7f, 0xff, 0xff, 0xff};
    EXPECT_FALSE(PathFidingAlgorithms::DecodeNodeData(huge, error));

    // The capture has to exist before Load, because the warning is written while the graph is
    // being loaded.
    core::ScopedCaptureLog log;
    // Node 0 sees 1, 5 and -2: only 1 is in the graph.
    const std::vector<std::uint8_t> stray = {0x92, 0x92, 0x91, 0x93, 0x01, 0x05, 0xfe, 0x91, 0x90,
                                             0x92, 0x93, 0x00, 0x00, 0x00, 0x93, 0x03, 0x00, 0x00};
    Load(stray);
    EXPECT_THAT(PathFidingAlgorithms::NodeRaycastInfos()[0], ::testing::ElementsAre(1));
    // The two dropped indices are 5, past the end, and -2, below zero. A stray index costs a
    // warning and not the whole graph.
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "dropped 2 visible node indices"));

    // [[nil, [nil]], [[0,0,0],[3,0,0]]]: a nil visibility record and a nil list are empty lists.
    Load({0x92, 0x92, 0xc0, 0x91, 0xc0, 0x92, 0x93, 0x00, 0x00, 0x00, 0x93, 0x03, 0x00, 0x00});
    // This Load replaces the earlier graph without a Reset between them: node 0 saw node 1 before
    // and now sees nothing. The count is asserted first because the next lines index the list.
    ASSERT_EQ(PathFidingAlgorithms::NodeRaycastInfos().size(), 2u);
    EXPECT_TRUE(PathFidingAlgorithms::NodeRaycastInfos()[0].empty());
    EXPECT_TRUE(PathFidingAlgorithms::NodeRaycastInfos()[1].empty());
}

TEST_F(NavigationGraphTest, EveryFormOfTheRecordsReadsAsTheWritersOwn) {
    // The writer's forms, then the same graph with indices in other integer forms (int8, int16, a
    // uint32, an int32), an extra key in a visibility record and the positions as float64 and ints.
    NodeData plain;
    plain.PosInfos = {{1.5f, 0, -2}, {300, 2, 0}};
    // Index 1000 is far outside this two-node graph on purpose. The decoder returns indices as
    // they were written, so dropping the stray ones is left to SetGraph.
    plain.RayCastInfos.Append({1, 1000});
    plain.RayCastInfos.Append({0});
    const std::vector<std::uint8_t> other = {
        0x92,                                                  // NodeData
        0x92,                                                  // RayCastInfos
        0x92, 0x92, 0xd0, 0x01, 0xd1, 0x03, 0xe8, 0xa1, 0x78,  // [[int8 1, int16 1000], "x"]
        0x91, 0x92, 0xce, 0x00, 0x00, 0x00, 0x00, 0xd2, 0xff, 0xff, 0xff, 0xff,  // [[uint32 0, int32 -1]]
        0x92,                                                                    // PosInfos
        0x93, 0xcb, 0x3f, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xfe,  // [1.5 as float64, 0, -2]
        0x93, 0xcd, 0x01, 0x2c, 0x02, 0x00};                                     // [300, 2, 0]
    for (const auto& bytes : {platform::MessagePackSerializer::Serialize(plain), other}) {
        std::string error;
        auto data = PathFidingAlgorithms::DecodeNodeData(bytes, error);
        ASSERT_TRUE(data) << error;
        ASSERT_EQ(data->RayCastInfos.size(), 2u);
        EXPECT_THAT(data->RayCastInfos[0], ::testing::ElementsAre(1, 1000));
        // Just the first entry is compared, because the two inputs differ here: the writer's list
        // is {0} and the other one is {0, -1}.
        EXPECT_EQ(data->RayCastInfos[1][0], 0);
        ASSERT_EQ(data->PosInfos.size(), 2u);
        EXPECT_EQ(data->PosInfos[0], (engine::Vector3{1.5f, 0, -2}));
        EXPECT_EQ(data->PosInfos[1], (engine::Vector3{300, 2, 0}));
    }
}

TEST(NodeRecordsTest, ANewerWritersFourthPositionValueIsSkipped) {
    // [1.5, 2, -1, 9] with the position as floats and an integer after it.
    const std::vector<std::uint8_t> bytes = {0x94, 0xca, 0x3f, 0xc0, 0x00, 0x00, 0xca, 0x40, 0x00,
                                             0x00, 0x00, 0xca, 0xbf, 0x80, 0x00, 0x00, 0x09};
    size_t read = 0;
    auto node = platform::MessagePackSerializer::Deserialize<NodePosInfo>(bytes, read);
    // The fourth value must be consumed and not merely ignored; otherwise a reader going through a
    // list would take it for the start of the next record.
    EXPECT_EQ(read, bytes.size());
    EXPECT_EQ(node->xPos, 1.5f);
    EXPECT_EQ(node->yPos, 2.0f);
    EXPECT_EQ(node->zPos, -1.0f);
}

TEST_F(NavigationGraphTest, TheLz4FormRoundTrips) {
    auto data = std::make_shared<NodeData>();
    for (int i = 0; i < 50; ++i) {
        data->PosInfos.push_back({static_cast<float>(i) * 2.5f, 0.0f, 1.0f});
        // The nodes form a ring, each seeing the next. The remainder brings node 49 back to 0, so
        // that no index falls outside the graph.
        data->RayCastInfos.Append({(i + 1) % 50});
    }
    const auto bytes = platform::LZ4MessagePackSerializer::Serialize(data);
    // Makes sure that the bytes loaded below really are compressed. Without this check the round
    // trip could pass on plain bytes and say nothing about the compressed form.
    ASSERT_EQ(bytes[0], 0xc9);  // the compressed form
    Load(bytes);
    EXPECT_EQ(PathFidingAlgorithms::NodeCount(), 50u);
    EXPECT_EQ(PathFidingAlgorithms::NodePosition(49).x, 122.5f);
    EXPECT_THAT(PathFidingAlgorithms::NodeRaycastInfos()[49], ::testing::ElementsAre(0));
    EXPECT_THAT(PathFidingAlgorithms::NodeRaycastInfos()[7], ::testing::ElementsAre(8));
}

TEST(PathDescriptionTest, TheKeyIsOrderedAndItsHashWrapsAt32Bits) {
    const PathDescriptionHash hash;
    EXPECT_NE((PathDescription{2, 5}), (PathDescription{5, 2}));
    // 2 * 397 is 794, and 794 ^ 5 is 799. The pair the other way round gives 1985 ^ 2 = 1987, so a
    // path and its reverse hash differently.
    EXPECT_EQ(hash({2, 5}), static_cast<std::size_t>((2 * 397) ^ 5));
    EXPECT_NE(hash({2, 5}), hash({5, 2}));
    const std::int32_t big = 0x7fffffff;
    // The product must wrap in unsigned 32-bit arithmetic: 0x7fffffff * 397 leaves 2147483251. A
    // signed product would overflow, which is undefined, and a 64-bit one would keep the high bits
    // and give another value.
    EXPECT_EQ(hash({big, 0}), static_cast<std::size_t>(static_cast<std::uint32_t>(big) * 397u));
}

TEST(NavMeshTest, PathsOverAFloorGoAroundAWall) {
    // A 20 × 20 floor split by a wall from x = -10 to x = 4 along z = 0.
    engine::NavMeshBuildSource floor;
    // Vertices 0 to 3 are the floor, 4 to 7 the wall's face at z = -0.5 and 8 to 11 its face at z
    // = 0.5. The wall begins at the floor's edge, so the one way past it is the gap from x = 4 to
    // x = 10.
    floor.vertices = {{-10, 0, -10},   {10, 0, -10},  {10, 0, 10},   {-10, 0, 10},
                      {-10, 0, -0.5f}, {4, 0, -0.5f}, {4, 3, -0.5f}, {-10, 3, -0.5f},
                      {-10, 0, 0.5f},  {4, 0, 0.5f},  {4, 3, 0.5f},  {-10, 3, 0.5f}};
    floor.indices = {0, 2, 1,  0, 3,  2,   // the floor, facing up
                     7, 6, 10, 7, 10, 11,  // the wall's top
                     4, 5, 6,  4, 6,  7,  8, 10, 9, 8, 11, 10, 5, 9, 10, 5, 10, 6};
    std::string error;
    auto mesh = engine::NavMeshData::Build(floor, {}, error);
    ASSERT_TRUE(mesh) << error;
    engine::NavMesh::SetActive(mesh);

    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath({-6, 0, -6}, {-6, 0, 6}, engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    // Start and goal share x = -6 with the wall between them, so two corners, a straight line,
    // would mean that the wall was ignored.
    ASSERT_GE(path.corners.size(), 3u);  // around the wall's end
    EXPECT_NEAR(path.corners.back().z, 6, 0.3f);
    bool passesEnd = false;
    for (const auto& c : path.corners) passesEnd |= c.x > 4;
    EXPECT_TRUE(passesEnd);

    // The start is far off the floor. The same path object is reused, so this also shows that a
    // failed call removes the corners of the successful one before it.
    EXPECT_FALSE(engine::NavMesh::CalculatePath({100, 0, 100}, {-6, 0, 6}, engine::NavMesh::AllAreas, path));
    EXPECT_TRUE(path.corners.empty());
    // The active mesh is global as well. Clearing it keeps it from later tests and lets the next
    // call show that a query without a mesh fails.
    engine::NavMesh::SetActive(nullptr);
    EXPECT_FALSE(engine::NavMesh::CalculatePath({-6, 0, -6}, {-6, 0, 6}, engine::NavMesh::AllAreas, path));

    engine::NavMeshBuildSource bad;
    bad.vertices = {{0, 0, 0}};
    // Index 3 points past the single vertex, and Build has to refuse it instead of reading beyond
    // the list.
    bad.indices = {0, 0, 3};
    EXPECT_FALSE(engine::NavMeshData::Build(bad, {}, error));
}

}  // namespace
}  // namespace fox::battle::Nodes
