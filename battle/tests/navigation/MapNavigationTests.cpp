/*
 * Checks the maps' navigation data and scenes against the content in the source tree. The first
 * test bakes nodes and interest points from each listed map's layout and compares them with the
 * committed files. The scene tests build a map, load or decode a node graph, ask it for nodes and
 * a path, and watch the battle container while the map's objects come and go. The graph and the
 * active mesh are static state, so the scene fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/common/navigation/MapNavigationBaker.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "cmake/TestPaths.h"
#include "core/battle-helpers/GodModeSceneSettings.h"
#include "core/di/GameContainer.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/settings/FGSettingsService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "match-network/state/ControlPointsSettings.h"

namespace fox::battle {
namespace {

// Built from the source directory, so the tests do not depend on the directory they are started
// in.
const std::string Content = std::string(FOX_SOURCE_DIR) + "/content";

// Binary mode and stream buffer iterators keep line ends and white space as they are. A file that
// cannot be opened gives an empty vector and no error, so the failure shows only later, where the
// bytes are used.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whole files are compared byte by byte, so baking must give the same output for the same layout
// each time. A changed layout or format fails here until the files are baked again. EXPECT instead
// of ASSERT lets one run name each stale file.
TEST(MapNavigationFilesTest, TheCommittedFilesAreWhatTheMapsGive) {
    for (const char* scene : {"Map2", "Lab", "ShootingRange"}) {
        const auto layout = matchnet::match::MapLayout::Read(Content + "/maps", scene);
        const std::string nodes =
            Content + "/Nodes/" + scene + Nodes::AINodeEditorStrings::NODE_DATA + ".bytes";
        const std::string points =
            Content + "/Nodes/" + scene + Nodes::AINodeEditorStrings::EDITOR_INTEREST_POINT_DATA + ".bytes";
        EXPECT_EQ(ReadFile(nodes), Nodes::MapNavigationBaker::NodeDataBytes(layout))
            << nodes << " is not current: run foxglove-mapbake";
        EXPECT_EQ(ReadFile(points), Nodes::MapNavigationBaker::InterestPointBytes(layout))
            << points << " is not current: run foxglove-mapbake";
    }
}

class MapSceneTest : public core::testing::CoreEngineTest {
protected:
    // A derived destructor runs before its base's, so mesh and graph are dropped while the base
    // fixture's engine is still there.
    ~MapSceneTest() override {
        engine::NavMesh::SetActive(nullptr);
        Nodes::PathFidingAlgorithms::Reset();
    }
};

TEST_F(MapSceneTest, TheTeamMapsSceneHasItsSpawnsGraphAndPaths) {
    const auto layout = matchnet::match::MapLayout::Read(Content + "/maps", "Map2");
    auto scene = MapSceneBuilder::Build(layout);
    ASSERT_TRUE(scene.SpawnSettings);
    ASSERT_EQ(scene.SpawnSettings->Groups.size(), 3u);
    // The second group's fourth point: the indices rely on the order in the map's layout. From x
    // 30 a yaw of 270 degrees faces -x, towards the other side of the map.
    const auto& point = scene.SpawnSettings->Groups[1]->SpawnPoints[3];
    EXPECT_EQ(point->transform()->position(), (engine::Vector3{30, 0, 5}));
    EXPECT_NEAR(point->transform()->rotation().eulerAngles().y, 270.0f, 1e-3f);
    EXPECT_TRUE(point->GetComponent<SpawnPointObserver>());
    EXPECT_EQ(scene.SpawnGroups->PlayerRespawnCameras.size(), 2u);
    ASSERT_TRUE(scene.NavMesh) << "no navigation mesh";

    std::string error;
    auto graph =
        Nodes::PathFidingAlgorithms::DecodeNodeData(ReadFile(Content + "/Nodes/Map2NodeData.bytes"), error);
    // Has to stop the test on failure, because the next line dereferences the graph.
    ASSERT_TRUE(graph) << error;
    Nodes::PathFidingAlgorithms::SetGraph(*graph);
    const auto from = Nodes::PathFidingAlgorithms::GetClosestNodeToPoint({-30, 0, 0});
    const auto to = Nodes::PathFidingAlgorithms::GetClosestNodeToPoint({30, 0, 0});
    // A search that finds no node gives -1, which must not go on into CalculatePath.
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    // Across the map, between the two walls.
    auto path = Nodes::PathFidingAlgorithms::CalculatePath(from, to);
    EXPECT_EQ(path->status, engine::NavMeshPathStatus::PathComplete);
    ASSERT_GE(path->corners.size(), 2u);
    // The path leads to the node nearest to x 30, so its last corner is held against that node's
    // position and not against 30 itself.
    EXPECT_NEAR(path->corners.back().x, Nodes::PathFidingAlgorithms::NodePosition(to).x, 0.5f);
}

}  // namespace
}  // namespace fox::battle

namespace fox::battle {
namespace {

TEST_F(MapSceneTest, ASceneGraphLoadsFromItsResourceAndABadOneLeavesNoGraph) {
    core::ScopedCaptureLog log;
    // A good graph comes first so that the failing load after it has something to lose: a failed
    // load drops the old graph instead of keeping it. An unreadable file and an absent one end in
    // the same state and the same error.
    ASSERT_TRUE(Nodes::PathFidingAlgorithms::LoadScene("TwoNodes"));
    EXPECT_TRUE(Nodes::PathFidingAlgorithms::IsInited());
    EXPECT_EQ(Nodes::PathFidingAlgorithms::NodeCount(), 2u);
    for (const char* scene : {"Broken", "Missing"}) {
        EXPECT_FALSE(Nodes::PathFidingAlgorithms::LoadScene(scene));
        EXPECT_FALSE(Nodes::PathFidingAlgorithms::IsInited());
        EXPECT_EQ(Nodes::PathFidingAlgorithms::GetClosestNodeToPoint({0, 0, 0}), -1);
        EXPECT_TRUE(
            log->Contains(engine::LogType::Error, std::string("Nodes/") + scene + "NodeData cannot be read"));
    }
}

}  // namespace
}  // namespace fox::battle

namespace fox::battle {
namespace {

// The map's objects are what the battle's services are given: they stand in the battle container
// (made before the scene loads) while they live.
TEST_F(MapSceneTest, ABattleMapsObjectsStandInTheBattleContainerWhileTheyLive) {
    auto battle = std::make_shared<core::GameContainer>();
    // BuildFromContent takes no container, so the battle's one has to be found through the global
    // container and must stand there before the map is built.
    container().RegisterInstance<core::GameContainer>(battle);
    // The start-up's settings service, which the map's scene settings follow.
    container().RegisterInstance(core::FGSettingsService::Defaults());
    core::ScopedCaptureLog log;

    MapSceneBuilder::BuildFromContent(Content + "/maps", "Menu");  // no layout: nothing, quietly
    EXPECT_FALSE(battle->IsRegistred<PlayersSpawnSettings>());
    MapSceneBuilder::BuildFromContent(Content + "/maps", "Lab");
    ASSERT_TRUE(battle->IsRegistred<PlayersSpawnSettings>());
    ASSERT_TRUE(battle->IsRegistred<SpawnGroupSceneObject>());
    ASSERT_TRUE(battle->IsRegistred<matchnet::ControlPointsSettings>());
    const auto layout = matchnet::match::MapLayout::Read(Content + "/maps", "Lab");
    auto points = battle->Resolve<matchnet::ControlPointsSettings>();
    EXPECT_EQ(points->ControlPointsLevelViews().size(), layout.ControlPoints.size());
    EXPECT_EQ(battle->Resolve<PlayersSpawnSettings>()->Groups.size(), layout.SpawnGroups.size());
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u) << log->Lines().size();
    // Its look: the five god-mode looks in the global container, the match's own applied.
    ASSERT_TRUE(container().IsRegistred<core::StandardGodModeSettings>());
    EXPECT_TRUE(container().IsRegistred<core::NoneGodModeSettings>());
    EXPECT_EQ(container().Resolve<core::StandardGodModeSettings>()->Applied(), 1);

    // The root is reached through a resolved object, as the build call hands nothing back here.
    // Destroying it takes the whole map down.
    auto* root = battle->Resolve<PlayersSpawnSettings>()->transform()->root()->gameObject();
    // Immediate, because an ordinary destroy waits for the end of the frame and no frame runs
    // before the checks below. The variable points is still in scope, so a registration ends with
    // its scene object and not with the last reference to it.
    engine::Object::DestroyImmediate(root);
    EXPECT_FALSE(battle->IsRegistred<PlayersSpawnSettings>());
    EXPECT_FALSE(container().IsRegistred<core::StandardGodModeSettings>());
    EXPECT_FALSE(battle->IsRegistred<matchnet::ControlPointsSettings>());
}

}  // namespace
}  // namespace fox::battle
