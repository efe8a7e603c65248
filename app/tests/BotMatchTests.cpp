#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/HostRefusals.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/room/RoomServer.h"
#include "peers/room/match/MatchHostPlugin.h"

// Bots play whole matches against the match host: they capture control points by the shipped rules
// until a side wins on points, and in team deathmatch every one of them keeps moving until the time
// runs out.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::TempFolder;

// How a match is played: the shipped content, or a copy of it with shorter matches; the room server
// in-process or on ENet, there this many times faster than the wall clock.
struct MatchRules {
    // 0: the shipped length.
    int seconds = 0;
    double speed = 1;
};

struct Played {
    std::vector<std::string> progress;
    std::optional<matchnet::protocol::EndGame> outcome;
    std::int32_t captures = -1;
    // What the host accepted of the units' consumables (in-process, where its console is the test's).
    int consumableUses = 0;

    std::string All() const {
        std::string text;
        for (const auto& line : progress) text += line + "\n";
        return text;
    }
    // The walk report of the match's end: the bots' count, their average walk and the least.
    bool Walks(int& bots, int& average, int& least) const {
        static const std::regex report(
            R"(Headless play: the local unit walked \d+ m, the (\d+) bots of this client (\d+) m each, the least (\d+) m)");
        std::smatch m;
        for (const auto& line : progress)
            if (std::regex_search(line, m, report)) {
                bots = std::stoi(m[1]);
                average = std::stoi(m[2]);
                least = std::stoi(m[3]);
                return true;
            }
        return false;
    }
};

Played Play(std::uint8_t mode, const MatchRules& rules, bool enet) {
    TempFolder folder;
    fs::path content = fs::path(FOX_SOURCE_DIR) / "content";
    if (rules.seconds > 0) {
        content = folder.path() / "content";
        WriteContentWithMatchLength(content, rules.seconds);
    }
    fs::create_directories(folder.path() / "data");

    Played played;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.mode = mode;
    options.enet = enet;
    options.speed = rules.speed;
    options.print = [&played](bool error, const std::string& line) {
        played.progress.push_back((error ? "[error] " : "[info] ") + line);
    };
    SteppedGame run(options);
    // The matchmaker answers on its own thread in real time, which the stepped clock outruns on a busy
    // machine: the search must not give up before it answers.
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    auto connection = core::ContainerHolder::Container()->Resolve<core::MatchmakerConnectionSettings>();
    EXPECT_TRUE(connection) << played.All();
    if (connection) connection->MaxWaitTime = 3600;
    // The shipped matches last three minutes at most.
    EXPECT_TRUE(run.RunUntilDone((rules.seconds > 0 ? rules.seconds : 180) + 120)) << played.All();
    EXPECT_EQ(run.game().MatchesEnded(), 1) << played.All();
    for (const auto& line : run.log().Lines()) {
        played.consumableUses += line.find("Match host: accepted a consumable use") != std::string::npos;
    }
    // The bots fire, throw and heal as the matchmaker equipped them: the host refuses none of it.
    EXPECT_EQ(testing::RefusalsOfHonestPlay(run.log().Lines(engine::LogType::Warning)), "");
    if (auto* host = run.host()) {
        played.outcome = host->Outcome();
        played.captures = host->Captures();
    }
    return played;
}

bool EndedBy(const Played& played, const std::string& reason) {
    for (const auto& line : played.progress)
        if (line.rfind("[info] match ended: ", 0) == 0)
            return line.find("(" + reason + ")") != std::string::npos;
    return false;
}

TEST(BotMatchTest, BotsCaptureControlPointsUntilASideWinsOnPoints) {
    const Played played = Play(matchnet::match::GameModeIds::PointCapture, {}, false);
    ASSERT_TRUE(played.outcome) << played.All();
    EXPECT_EQ(played.outcome->GameEndReason, matchnet::protocol::GameEndReason::PointsWin) << played.All();
    EXPECT_GT(played.captures, 0) << played.All();
    EXPECT_TRUE(EndedBy(played, "PointsWin")) << played.All();
}

// Every bot of this client walks a few metres over the match: between fights to its team's tasks,
// stepping about while it fights or waits for one.
void ExpectEveryBotWalked(const Played& played) {
    int bots = 0, average = 0, least = 0;
    ASSERT_TRUE(played.Walks(bots, average, least)) << played.All();
    EXPECT_EQ(bots, 9) << played.All();
    EXPECT_GE(average, 5) << played.All();
    EXPECT_GE(least, 3) << played.All();
    ::testing::Test::RecordProperty("least_walk_m", least);
}

TEST(BotMatchTest, TeamDeathmatchRunsToTimeoutWithEveryBotWalking) {
    MatchRules rules;
    rules.seconds = 30;
    const Played played = Play(matchnet::match::GameModeIds::TeamDeathmatch, rules, false);
    ASSERT_TRUE(played.outcome) << played.All();
    EXPECT_TRUE(played.outcome->GameEndReason == matchnet::protocol::GameEndReason::Timeout ||
                played.outcome->GameEndReason == matchnet::protocol::GameEndReason::Draw)
        << played.All();
    ExpectEveryBotWalked(played);
    // Kits and grenades are used, and the host accepts the uses.
    EXPECT_GT(played.consumableUses, 0) << played.All();
}

// The same match with the room server on ENet, as `foxglove --speed 4` plays it.
TEST(BotMatchTest, OnEnetBotsWinAControlPointsMatchOnPoints) {
    MatchRules rules;
    rules.speed = 4;
    const Played played = Play(matchnet::match::GameModeIds::PointCapture, rules, true);
    EXPECT_TRUE(EndedBy(played, "PointsWin")) << played.All();
}

TEST(BotMatchTest, OnEnetATeamDeathmatchRunsToTimeoutWithEveryBotWalking) {
    MatchRules rules;
    rules.seconds = 20;
    const Played played = Play(matchnet::match::GameModeIds::TeamDeathmatch, rules, true);
    EXPECT_TRUE(EndedBy(played, "Timeout") || EndedBy(played, "Draw")) << played.All();
    ExpectEveryBotWalked(played);
}

// Clients that search one after another, the bots filling each search at once, play matches of
// their own side by side in one room server; without the stagger they would meet in one.
TEST(BotMatchTest, StaggeredSearchesGiveEachClientARoomOfItsOwn) {
    TempFolder folder;
    WriteContentWithMatchLength(folder.path() / "content", 600);
    fs::create_directories(folder.path() / "data");
    SteppedGame::Options options;
    options.content = (folder.path() / "content").string();
    options.data = (folder.path() / "data").string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.clients = 2;
    options.botFillMs = 0;
    options.staggerSearches = true;
    int started = 0;
    std::string progress;
    options.print = [&](bool, const std::string& line) {
        progress += line + "\n";
        started += line.rfind("match started: ", 0) == 0;
    };
    SteppedGame run(options);
    for (int frame = 0; frame < 30 * 300 && started < 2; ++frame) run.Frame();
    ASSERT_EQ(started, 2) << progress;
    EXPECT_EQ(run.network().Server().RoomCount(), 2u) << progress;
}

}  // namespace
}  // namespace fox::app
