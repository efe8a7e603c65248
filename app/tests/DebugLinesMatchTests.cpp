#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "cmake/TestPaths.h"
#include "engine/log/DebugLines.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// The bots' grenades bounce off the map in a played match, and each bounce shows its contacts' normals
// to development views: white lines of one metre that last half a second.
namespace fox::app {
namespace {

using fox::app::testing::TempFolder;

TEST(DebugLinesMatchTest, GrenadeBouncesShowTheirContactNormals) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = std::string(FOX_SOURCE_DIR) + "/content";
    options.data = (folder.path() / "data").string();
    options.matches = 1;
    SteppedGame run(options);
    for (int frame = 0; frame < 30 * 120 && !run.host(); ++frame) run.Frame();
    ASSERT_NE(run.host(), nullptr);

    engine::DebugLines& lines = engine::DebugLines::Of(run.game().engine());
    for (int frame = 0; frame < 30 * 120 && lines.Count() == 0; ++frame) run.Frame();
    ASSERT_GT(lines.Count(), 0u);
    const engine::DebugLines::Line first = lines.Visible().front();
    // It starts on a grenade's surface (a grenade that went off at the touch is already put away).
    run.Activate(0);
    const auto grenades = engine::Object::FindObjectsOfType<battle::consumables::GrenadeView>(true);
    EXPECT_TRUE(std::any_of(grenades.begin(), grenades.end(), [&](const auto* grenade) {
        return (grenade->transform()->position() - first.start).magnitude() < 1;
    }));
    // The first bounce's lines show for half a second of the match (15 frames), then go.
    int frames = 1;
    for (; frames < 30; ++frames) {
        run.Frame();
        const auto visible = lines.Visible();
        if (std::none_of(visible.begin(), visible.end(), [&](const auto& line) {
                return line.start == first.start && line.drawnAt == first.drawnAt;
            }))
            break;
    }
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 17);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        run.Frame();
        for (const auto& line : lines.Visible()) {
            EXPECT_EQ(line.color, engine::Color::white);
            EXPECT_FLOAT_EQ(line.duration, 0.5f);
            EXPECT_NEAR((line.end - line.start).magnitude(), 1.0f, 1e-3f);
        }
    }
    EXPECT_GT(lines.Count(), 1u);
}

}  // namespace
}  // namespace fox::app
