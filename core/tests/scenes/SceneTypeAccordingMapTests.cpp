/*
 * Checks that lookups by scene type and by name take the first matching entry, and that a miss
 * gives an empty result.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneTypeAccordingMap.h"

namespace fox::core::testing {
namespace {

TEST(SceneTypeAccordingMapTest, FirstEntryOfATypeOrNameWins) {
    SceneTypeAccordingMap map;
    map.AccordingMap = {
        {SceneType::Menu, "MainMenu"}, {SceneType::Menu, "OldMenu"}, {SceneType::Matchmaking, "MainMenu"}};
    EXPECT_EQ(map.GetSceneRealName(SceneType::Menu), "MainMenu");
    // "MainMenu" is listed for both Menu and Matchmaking; the earlier Menu entry, value 1, is
    // returned. "OldMenu" is still found by name although its type resolves to "MainMenu".
    EXPECT_EQ(map.GetSceneTypeByName("MainMenu"), std::uint8_t{1});
    EXPECT_EQ(map.GetSceneTypeByName("OldMenu"), std::uint8_t{1});
    EXPECT_EQ(map.GetSceneTypeByName("mainmenu"), std::nullopt);  // exact names only
    EXPECT_EQ(map.GetSceneRealName(SceneType::Loading), std::nullopt);
}

}  // namespace
}  // namespace fox::core::testing
