#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/startup/InitializationParameters.h"
#include "engine/audio/AudioPlayLog.h"

// A match with bots against the match host is heard: every unit's shots (the local player's in 2D, the
// others' in 3D where they are) and the steps of the units that move.
namespace fox::app {
namespace {

using fox::app::testing::TempFolder;

TEST(BattleAudioMatchTest, ShotsAndStepsOfEveryUnitAreHeardInTheirPersonsForm) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = std::string(FOX_SOURCE_DIR) + "/content";
    options.data = (folder.path() / "data").string();
    options.matches = 1;
    SteppedGame run(options);
    std::vector<engine::AudioPlayLog::Entry> plays;
    engine::AudioPlayLog::Of(run.game().engine()).SetWriter([&plays](const auto& e) { plays.push_back(e); });
    for (int frame = 0; frame < 30 * 120 && !run.host(); ++frame) run.Frame();
    ASSERT_NE(run.host(), nullptr);
    const auto count = [&plays](const std::string& suffix, bool is3D) {
        return std::count_if(plays.begin(), plays.end(), [&](const engine::AudioPlayLog::Entry& e) {
            return e.is3D == is3D && e.source.ends_with(suffix);
        });
    };
    // 20 s of the match at least; then until the local bot has fired too (when it meets an enemy).
    for (int frame = 0; frame < 30 * 110 && (frame < 30 * 20 || count("_Shoot", false) == 0); ++frame)
        run.Frame();

    const std::vector<std::string> unbound = core::InitializationParameters::UnboundEntries();
    EXPECT_EQ(std::count(unbound.begin(), unbound.end(), "GameAudioContextService"), 0);
    EXPECT_GT(count("_Shoot", false), 0);
    EXPECT_GT(count("_Shoot", true), 0);
    EXPECT_GT(count("Footstep_Default", false), 0);
    EXPECT_GT(count("Footstep_Default", true), 0);
    // The others' shots sound where they are, never at the origin the local player's 2D sounds use.
    for (const auto& e : plays)
        if (e.is3D && e.source.ends_with("_Shoot")) {
            EXPECT_FALSE(e.position == engine::Vector3(0, 0, 0)) << e.source;
        }
}

}  // namespace
}  // namespace fox::app
