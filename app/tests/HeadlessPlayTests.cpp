#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/TempFolder.h"
#include "battle/bots/director/AIDirectorContextService.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/match-flow/end/HeadlessMatchReport.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/math/Random.h"
#include "engine/time/ManualClock.h"
#include "match-network/protocol/configs/GameModeIds.h"

// The client's own unit played by the bots through whole matches of the shipped content, in-process on
// a stepped clock, as `foxglove --matches` plays them: it turns to its enemies and hits them, scores as
// a bot of its team does, and in control points both teams take points.
namespace fox::app {
namespace headless_play_tests {

namespace fs = std::filesystem;

using battle::HeadlessMatchReport;
using fox::app::testing::TempFolder;

struct Played {
    HeadlessMatchReport::Summary summary;
    // Degrees the local unit turned over the match, summed frame by frame.
    float turned = 0;
    std::string progress;
};

// The current client's unit: the one of this client's brains whose unit is the current one.
const battle::ai::BotControlDataGroup* LocalUnit() {
    auto root = core::ContainerHolder::Container();
    if (!root || !root->IsRegistred<core::GameContainer>()) return nullptr;
    auto battle = root->Resolve<core::GameContainer>();
    if (!battle->IsRegistred<battle::ai::AIDirectorContextService>()) return nullptr;
    const auto* roster = battle->Resolve<battle::ai::AIDirectorContextService>()->Roster();
    if (!roster) return nullptr;
    for (const auto& [id, brain] : roster->Brains())
        if (brain && brain->Data && brain->Data->CurrentClientData &&
            brain->Data->CurrentClientData->IsCurrent())
            return brain->Data.get();
    return nullptr;
}

Played Play(std::uint8_t mode, int seed) {
    TempFolder folder;
    Played played;
    SteppedGame::Options options;
    options.content = std::string(FOX_SOURCE_DIR) + "/content";
    options.data = folder.path().string();
    options.mode = mode;
    options.print = [&played](bool error, const std::string& line) {
        played.progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    SteppedGame run(options);
    // The matchmaker answers on its own thread in real time, which the stepped clock outruns on a busy
    // machine: the search must not give up before it answers.
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    auto connection = core::ContainerHolder::Container()->Resolve<core::MatchmakerConnectionSettings>();
    EXPECT_TRUE(connection) << played.progress;
    if (connection) connection->MaxWaitTime = 3600;

    float lastYaw = NAN;
    bool seeded = false;
    for (double until = run.clock().MonotonicSeconds() + 400;
         run.clock().MonotonicSeconds() < until && run.Frame();) {
        // The start-up waits on the peers' threads for as long as they take; the battle, all of it on
        // the stepped clock, draws the same numbers from the seed on.
        if (!seeded && core::ContainerHolder::Container()->IsRegistred<core::GameContainer>()) {
            seeded = true;
            engine::Random::InitState(seed);
            battle::RandomUtils::Seed(seed);
        }
        const auto* unit = LocalUnit();
        const bool alive =
            unit && !unit->IsDead() && unit->LookRotationData && unit->LookRotationData->GameCameraRotation;
        if (!alive) {
            lastYaw = NAN;
            continue;
        }
        const float yaw = unit->LookRotationData->GameCameraRotation->HorizontalAngle();
        if (!std::isnan(lastYaw)) played.turned += std::fabs(std::remainder(yaw - lastYaw, 360.0f));
        lastYaw = yaw;
    }
    const auto& matches = run.game().report().Matches();
    EXPECT_EQ(matches.size(), 1u) << played.progress;
    if (!matches.empty()) played.summary = matches.front();
    return played;
}

// The fewest kills of the bots on the local unit's team.
std::int32_t FewestOfTeammates(const HeadlessMatchReport::Summary& s) {
    const auto* local = s.Local();
    std::int32_t fewest = INT32_MAX;
    for (const auto& [id, unit] : s.units)
        if (local && id != s.localUnit && unit.team == local->team) fewest = std::min(fewest, unit.kills);
    return fewest == INT32_MAX ? 0 : fewest;
}

TEST(HeadlessPlayTest, TheLocalUnitFightsAsABotAndBothTeamsTakePointsOnTheShippedRules) {
    std::vector<Played> matches;
    for (int seed = 1; seed <= 5; ++seed)
        matches.push_back(Play(matchnet::match::GameModeIds::PointCapture, seed));
    matches.push_back(Play(matchnet::match::GameModeIds::TeamDeathmatch, 6));

    std::string all;
    for (const auto& m : matches) all += m.progress;
    int bothCaptured = 0;
    std::int32_t kills = 0;
    std::int32_t fewestTeammates = 0;
    for (const auto& m : matches) {
        const auto& s = m.summary;
        const auto* local = s.Local();
        ASSERT_NE(local, nullptr) << m.progress;
        // It turns to its enemies and hits them: its look is its brain's, not the empty screen's.
        EXPECT_GT(m.turned, 90.0f) << m.progress;
        EXPECT_GT(s.hits, 0) << m.progress;
        kills += local->kills;
        fewestTeammates += FewestOfTeammates(s);
        if (s.mode != "control points") continue;
        ASSERT_EQ(s.captures.size(), 2u) << m.progress;
        bothCaptured += s.captures.at(0) > 0 && s.captures.at(1) > 0;
        EXPECT_TRUE(s.points.at(0) > 0 || s.points.at(1) > 0) << m.progress;
    }
    // A unit that fought blind scores fewer kills than the weakest bot of its side. One match's kills
    // are too few to tell that from chance (the matchmaker's thread moves the start a little on a busy
    // machine), so the six matches' counts are compared.
    EXPECT_GE(kills, fewestTeammates) << all;
    EXPECT_GE(bothCaptured, 3) << all;
}

}  // namespace headless_play_tests
}  // namespace fox::app
