#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/HostRefusals.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/TempFolder.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/ApplyDamageModEffectSignal.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "services/settings/StatisticsService.h"
#include "shared-logic/rules/ISharedLogic.h"

// A new player's first two matches against the real peers: the search carries the factor of the
// battles the rules counted, the player's unit fights with the tender's damage modifier, and the match
// host takes that damage; the statistics report counts both matches.
namespace fox::app {
namespace first_experience_match_tests {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// The sample's curve (content/Config/FirstExperienceSettings.json) and tender config.
constexpr float kFactorAtNoBattle = 0.1f;
constexpr float kFactorAtOneBattle = 0.1f + 0.7f / 9.0f;
float TenderBuff(float factor) {
    return 1.3f + (1.05f - 1.3f) * factor;
}

TEST(FirstExperienceMatch, TheSearchCarriesTheCountedBattlesFactorAndTheHostTakesTheBuffedDamage) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    WriteContentWithMatchLength(content, 30);
    PrintedLines printed;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path(), content.string());
    options.matches = 2;
    options.mode = 2;  // control points, on Lab
    options.print = printed.Sink();
    SteppedGame run(options);
    const auto all = [&] { return printed.All(); };
    ASSERT_TRUE(testing::StepIntoMenu(run)) << all();
    std::vector<float> buffs;
    auto bus = core::ContainerHolder::Container()->Resolve<core::SignalBus>();
    ASSERT_TRUE(bus);
    auto link = bus->SubscribeScoped<matchnet::protocol::ApplyDamageModEffectSignal>(
        [&buffs](const std::shared_ptr<matchnet::protocol::ApplyDamageModEffectSignal>& s) {
            buffs.push_back(s->UserDamageMod);
        },
        &buffs);

    // The player's own request of each search as its match starts (the others are the matchmaker's
    // bots; once the player has its room the matchmaker marks it as gone).
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    const std::string player = rules->PlayerId().ToString();
    std::vector<float> factors;
    std::size_t seen = 0;
    bool over = false;
    for (int frame = 0; frame < 900 * 30 && !over; ++frame) {
        over = !run.Frame();
        const auto started = run.peers().matchmaker()->StartedMatches();
        for (; seen < started.size(); ++seen)
            for (const auto& request : started[seen]->Party())
                if (request && request->ClientId == player) factors.push_back(request->FirstExperienceFactor);
    }
    ASSERT_TRUE(over) << all();
    link.Reset();

    ASSERT_EQ(factors.size(), 2u) << all();
    EXPECT_NEAR(factors[0], kFactorAtNoBattle, 1e-4f);
    EXPECT_NEAR(factors[1], kFactorAtOneBattle, 1e-4f) << "the first battle counted before the second search";

    // Every creation of the local unit's data is buffed by the factor its match carries.
    ASSERT_FALSE(buffs.empty()) << all();
    EXPECT_NEAR(buffs.front(), TenderBuff(kFactorAtNoBattle), 1e-4f);
    EXPECT_NEAR(buffs.back(), TenderBuff(kFactorAtOneBattle), 1e-4f);
    // Only the first battle asks the host to look for a unit, and the host takes it.
    const auto lines = run.log().Lines();
    int searches = 0;
    for (const auto& line : lines) {
        searches += line.find("looks for a unit (a new player's first battle)") != std::string::npos;
        EXPECT_EQ(line.find("a unit search"), std::string::npos) << line;
    }
    EXPECT_EQ(searches, 1) << all();
    // The buffed damage stays within what the host allows the shipped tender config.
    EXPECT_EQ(testing::RefusalsOfHonestPlay(lines), "");

    auto statistics = core::ContainerHolder::Container()->Resolve<services::settings::StatisticsService>();
    ASSERT_TRUE(statistics);
    const std::string report = statistics->Report();
    EXPECT_NE(report.find("MatchCount - 2\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Played Map:\nLab - 2\nPlayed Mode:\n"), std::string::npos) << report;
}

}  // namespace first_experience_match_tests
}  // namespace fox::app
