/*
 * Reads the map layouts and the scene configuration from the content folder and checks that they
 * agree with the tables in MapLayout, then feeds the parser hand-written texts. The first two
 * tests depend on real content, so editing a map or a scene entry can fail them without a code
 * change. The others pin the numbering of spawn groups and the errors for bad input.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "cmake/TestPaths.h"
#include "core/scenes/SceneType.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/maps/MapLayout.h"
#include "runtime/Json.h"

namespace fox::matchnet::match {
namespace {

// Built from the source directory, so the tests do not depend on the working directory they are
// started in.
const std::string kMaps = std::string(FOX_SOURCE_DIR) + "/content/maps";

TEST(MapLayoutTest, EachModeHasAMapOfItsModeInTheContent) {
    for (std::uint8_t mode : {GameModeIds::TeamDeathmatch, GameModeIds::PointCapture}) {
        MapLayout map = MapLayout::Read(kMaps, MapLayout::SceneForMode(mode));
        EXPECT_EQ(map.GameMode, mode);
        EXPECT_FALSE(map.SpawnGroups.empty());
        // Works in both directions: a team deathmatch map must have no control points and a point
        // capture map must have at least one.
        EXPECT_EQ(map.ControlPoints.empty(), mode == GameModeIds::TeamDeathmatch);
    }
    EXPECT_EQ(MapLayout::SceneForMode(GameModeIds::Random), "");
}

// The matchmade maps as the content has them: each one's layout of its mode, its index the client's
// scene number, and in the app exactly when the scene configuration holds it outside a bundle.
TEST(MapLayoutTest, TheListedMapsAgreeWithTheContentAndTheClientsScenes) {
    std::ifstream in(std::string(FOX_SOURCE_DIR) + "/content/Config/SceneResources.json");
    const auto scenes = nlohmann::json::parse(in).at("Config").at("Configs");
    for (const MapListing& listed : MapLayout::Maps()) {
        EXPECT_EQ(MapLayout::Read(kMaps, listed.SceneName).GameMode, listed.GameMode) << listed.SceneName;
        // Parse gives an empty optional for an unknown name, which never equals the filled one, so
        // a listed scene missing from the enumeration fails too.
        EXPECT_EQ(core::SceneTypes::Parse(listed.SceneName),
                  std::optional(static_cast<core::SceneType>(listed.MapIndex)))
            << listed.SceneName;
        int configured = 0;
        for (const auto& scene : scenes) {
            if (scene.at("SceneName") != listed.SceneName) continue;
            ++configured;
            EXPECT_TRUE(scene.at("GameScene").get<bool>()) << listed.SceneName;
            EXPECT_EQ(scene.at("UseBundles").get<bool>(), !listed.InApp) << listed.SceneName;
        }
        // The checks inside the loop pass trivially if no entry matches; the count catches a
        // missing entry as well as a duplicate.
        EXPECT_EQ(configured, 1) << listed.SceneName;
    }
    // A match's data names its map; one of another mode, or none, gives the mode's app map.
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::TeamDeathmatch, 11), "Shipment");
    // Index 11 is a team deathmatch map and is kept for that mode, but under point capture it
    // belongs to the other mode and falls back to Lab. The random mode has no map to fall back to,
    // so even 11 gives an empty name.
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::TeamDeathmatch, 3), "Map2");
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::TeamDeathmatch, 4), "Map2");
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::PointCapture, 11), "Lab");
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::PointCapture, 0), "Lab");
    EXPECT_EQ(MapLayout::SceneForMatch(GameModeIds::Random, 11), "");
}

TEST(MapLayoutTest, SpawnGroupsAreReportedByTheirIndex) {
    MapLayout map = MapLayout::Parse(
        R"({"GameMode": 1, "SpawnGroups": [{"DefaultTeam": 1, "Points": [[0, 0, 0]]},
                                           {"DefaultTeam": 255, "Points": [[1, 2, 3], [4, 5, 6]]}]})",
        "Test");
    auto groups = map.SpawnGroupsData();
    ASSERT_EQ(groups.size(), 2u);
    // The id is the position in the list, not a value from the text: the second group gets 1. Its
    // amount is the number of its points, here 2.
    EXPECT_EQ(groups[1]->Id, 1);
    EXPECT_EQ(groups[1]->DefaultTeam, 255);
    EXPECT_EQ(groups[1]->PointsAmount, 2);
    EXPECT_FLOAT_EQ(map.SpawnGroups[1].Points[1].z, 6.0f);
}

TEST(MapLayoutTest, TextThatIsNoLayoutFailsWithTheMapsName) {
    // Each text breaks one rule: cut-off JSON, no game mode, a mode of 256 that is past the range
    // of a byte, a point with two coordinates, and a negative control point id.
    const char* bad[] = {
        "{",
        R"({"SpawnGroups": []})",
        R"({"GameMode": 256, "SpawnGroups": []})",
        R"({"GameMode": 1, "SpawnGroups": [{"DefaultTeam": 0, "Points": [[0, 0]]}]})",
        R"({"GameMode": 2, "SpawnGroups": [], "ControlPoints": [{"Id": -1, "Centre": [0, 0, 0], "Radius": 1}]})",
    };
    for (const char* text : bad) {
        try {
            MapLayout::Parse(text, "Broken");
            // Reached only when Parse accepts the text. An exception of another type, such as the
            // JSON library's own, would escape the catch and fail the test, so Parse has to turn
            // those into a runtime_error that names the map.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("map Broken"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(MapLayout::Read(kMaps, "NoSuchMap"), std::runtime_error);
}

}  // namespace
}  // namespace fox::matchnet::match
