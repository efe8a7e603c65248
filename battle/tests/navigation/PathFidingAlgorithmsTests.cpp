#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "battle/bots/navigation/PathFidingAlgorithms.h"
#include "core/logging/ScopedCaptureLog.h"
#include "engine/navigation/NavMesh.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::battle::Nodes {
namespace {

// [[[[1]],[[0]]],[[0,0,0],[3,0,0]]]: two nodes that see each other, positions as integers.
const std::vector<std::uint8_t> TwoNodes = {0x92, 0x92, 0x91, 0x91, 0x01, 0x91, 0x91, 0x00, 0x92,
                                            0x93, 0x00, 0x00, 0x00, 0x93, 0x03, 0x00, 0x00};

class NavigationGraphTest : public ::testing::Test {
protected:
    void SetUp() override { PathFidingAlgorithms::Reset(); }
    void TearDown() override {
        PathFidingAlgorithms::Reset();
        PathFidingAlgorithms::SetPathFinder(nullptr);
    }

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
    EXPECT_EQ(*PathFidingAlgorithms::NodeRaycastInfos()[0]->LightNodes, std::vector<std::int32_t>{1});
    EXPECT_EQ(PathFidingAlgorithms::NodePosition(1).x, 3.0f);

    struct Case {
        engine::Vector3 point;
        std::int32_t closest;
    };
    for (const Case& c :
         {Case{{1.4f, 0, 0}, 0}, Case{{1.6f, 0, 0}, 1}, Case{{1.5f, 0, 0}, 0},  // a tie: lower index
          Case{{1.5f, 40, 0}, -1}, Case{{-40, 0, 0}, -1}, Case{{3, 31, 0}, 1}})
        EXPECT_EQ(PathFidingAlgorithms::GetClosestNodeToPoint(c.point), c.closest)
            << c.point.x << "," << c.point.y << "," << c.point.z;

    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(engine::Vector3{3, 0, 0}, 0),
              std::vector<std::int32_t>{1});
    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(engine::Vector3{1.5f, 0, 0}, 1.5f),
              (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(PathFidingAlgorithms::GetNodesInRadius(0, 2.9f), std::vector<std::int32_t>{0});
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
    EXPECT_EQ(first, second);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->status, engine::NavMeshPathStatus::PathInvalid);

    // Paths to or from a point are not kept.
    PathFidingAlgorithms::CalculatePath(0, engine::Vector3{1, 0, 0});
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
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> xz(-400, 400), y(-10, 10);
    auto data = std::make_shared<NodeData>();
    data->PosInfos = std::vector<std::shared_ptr<NodePosInfo>>{};
    data->RayCastInfos = std::vector<std::shared_ptr<NodeRaycastInfo>>{};
    for (int i = 0; i < 4000; ++i) {
        // Rounded coordinates make ties and exact-radius distances happen.
        data->PosInfos->push_back(
            std::make_shared<NodePosInfo>(std::round(xz(rng)), std::round(y(rng)), std::round(xz(rng))));
        data->RayCastInfos->push_back(std::make_shared<NodeRaycastInfo>());
    }
    PathFidingAlgorithms::SetGraph(*data);
    std::uniform_real_distribution<float> query(-450, 450);
    for (int q = 0; q < 4000; ++q) {
        const engine::Vector3 p{std::round(query(rng)), std::round(y(rng)), std::round(query(rng))};
        float best = PathFidingAlgorithms::ClosestNodeRadius2;
        std::int32_t expected = -1;
        for (std::size_t i = 0; i < data->PosInfos->size(); ++i) {
            const float d = ((*data->PosInfos)[i]->ToVector3() - p).sqrMagnitude();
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
    // Not a record, a truncated one, positions and lists of different counts, a nil record.
    for (const auto& bytes : std::vector<std::vector<std::uint8_t>>{
             {0xc1}, {TwoNodes.begin(), TwoNodes.end() - 3}, {0x92, 0x91, 0x91, 0x90, 0x90}, {0xc0}}) {
        error.clear();
        EXPECT_FALSE(PathFidingAlgorithms::DecodeNodeData(bytes, error));
        EXPECT_FALSE(error.empty());
    }
    // An array header that claims more than the codec allows.
    const std::vector<std::uint8_t> huge = {0x92, 0xdd, 0x7f, 0xff, 0xff, 0xff};
    EXPECT_FALSE(PathFidingAlgorithms::DecodeNodeData(huge, error));

    core::ScopedCaptureLog log;
    // Node 0 sees 1, 5 and -2: only 1 is in the graph.
    const std::vector<std::uint8_t> stray = {0x92, 0x92, 0x91, 0x93, 0x01, 0x05, 0xfe, 0x91, 0x90,
                                             0x92, 0x93, 0x00, 0x00, 0x00, 0x93, 0x03, 0x00, 0x00};
    Load(stray);
    EXPECT_EQ(*PathFidingAlgorithms::NodeRaycastInfos()[0]->LightNodes, std::vector<std::int32_t>{1});
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "dropped 2 visible node indices"));
}

TEST(NodeRecordsTest, ANewerWritersFourthPositionValueIsSkipped) {
    // [1.5, 2, -1, 9] with the position as floats and an integer after it.
    const std::vector<std::uint8_t> bytes = {0x94, 0xca, 0x3f, 0xc0, 0x00, 0x00, 0xca, 0x40, 0x00,
                                             0x00, 0x00, 0xca, 0xbf, 0x80, 0x00, 0x00, 0x09};
    size_t read = 0;
    auto node = platform::MessagePackSerializer::Deserialize<NodePosInfo>(bytes, read);
    EXPECT_EQ(read, bytes.size());
    EXPECT_EQ(node->xPos, 1.5f);
    EXPECT_EQ(node->yPos, 2.0f);
    EXPECT_EQ(node->zPos, -1.0f);
}

TEST_F(NavigationGraphTest, TheLz4FormRoundTrips) {
    auto data = std::make_shared<NodeData>();
    data->PosInfos = std::vector<std::shared_ptr<NodePosInfo>>{};
    data->RayCastInfos = std::vector<std::shared_ptr<NodeRaycastInfo>>{};
    for (int i = 0; i < 50; ++i) {
        data->PosInfos->push_back(std::make_shared<NodePosInfo>(static_cast<float>(i) * 2.5f, 0.0f, 1.0f));
        auto info = std::make_shared<NodeRaycastInfo>();
        info->LightNodes = std::vector<std::int32_t>{(i + 1) % 50};
        data->RayCastInfos->push_back(info);
    }
    const auto bytes = platform::LZ4MessagePackSerializer::Serialize(data);
    ASSERT_EQ(bytes[0], 0xc9);  // the compressed form
    Load(bytes);
    EXPECT_EQ(PathFidingAlgorithms::NodeCount(), 50u);
    EXPECT_EQ(PathFidingAlgorithms::NodePosition(49).x, 122.5f);
}

TEST(NavMeshTest, PathsOverAFloorGoAroundAWall) {
    // A 20 × 20 floor split by a wall from x = -10 to x = 4 along z = 0.
    engine::NavMeshBuildSource floor;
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
    ASSERT_GE(path.corners.size(), 3u);  // around the wall's end
    EXPECT_NEAR(path.corners.back().z, 6, 0.3f);
    bool passesEnd = false;
    for (const auto& c : path.corners) passesEnd |= c.x > 4;
    EXPECT_TRUE(passesEnd);

    EXPECT_FALSE(engine::NavMesh::CalculatePath({100, 0, 100}, {-6, 0, 6}, engine::NavMesh::AllAreas, path));
    EXPECT_TRUE(path.corners.empty());
    engine::NavMesh::SetActive(nullptr);
    EXPECT_FALSE(engine::NavMesh::CalculatePath({-6, 0, -6}, {-6, 0, 6}, engine::NavMesh::AllAreas, path));

    engine::NavMeshBuildSource bad;
    bad.vertices = {{0, 0, 0}};
    bad.indices = {0, 0, 3};
    EXPECT_FALSE(engine::NavMeshData::Build(bad, {}, error));
}

}  // namespace
}  // namespace fox::battle::Nodes
