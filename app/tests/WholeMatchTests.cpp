#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/HostRefusals.h"
#include "app/tests/PrintedLines.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "battle/match-flow/end/HeadlessMatchReport.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/startup/MatchmakerConnectionSettings.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "match-network/protocol/snapshots/ISnapshot.h"
#include "match-network/protocol/snapshots/ModeSnapshotLists.h"
#include "match-network/protocol/snapshots/StatisticsDataSnapshot.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/ShopViews.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ProfileStore.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/StatisticsModuleState.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/serialization/Serializer.h"

// The client plays whole matches in this process on a stepped clock: start-up against the embedded
// back-end, the search on the embedded matchmaker, the battle in a room of an in-process room server
// with the match host, the end of the match and the way back to the menu.
namespace fox::app {
namespace {

namespace fs = std::filesystem;

using fox::app::testing::PrintedLines;
using fox::app::testing::TempFolder;

// The matches a profile's statistics count.
std::int32_t MatchesPlayed(const S::UserProfile& profile) {
    const auto statistics = testing::StatisticsOf(profile);
    return statistics ? statistics->MatchCount : -1;
}

class WholeMatchTest : public ::testing::TestWithParam<std::uint8_t> {};

TEST_P(WholeMatchTest, PlaysAMatchFromTheMenuToItsEndAndBack) {
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    // Long enough for fights: bots find each other within seconds and trade kills (a 60 s match has
    // had 17 to 27).
    WriteContentWithMatchLength(content, 30);
    fs::create_directories(folder.path() / "data");

    PrintedLines printed;
    SteppedGame::Options options;
    options.content = content.string();
    options.data = (folder.path() / "data").string();
    options.mode = GetParam();
    options.print = printed.Sink();
    SteppedGame run(options);
    const auto all = [&] { return printed.All(); };

    // The battle's start-up ends once every unit is built and the player's own is driven: with a
    // loading limit shorter than the match, one that never ended would throw the player out mid-match.
    for (int frame = 0; frame < 3000 && !run.game().InMenu(); ++frame) run.Frame();
    // What the menu shows before the match: the wallet's soft currency and the experience.
    const auto menuSoft = [] {
        auto wallet = core::ContainerHolder::Container()
                          ->Resolve<core::MenuContainer>()
                          ->Resolve<menu::WalletService>();
        auto* widget = wallet ? wallet->Widget(shared::CurrencyType::CURRENCY_SOFT) : nullptr;
        auto* count = widget ? widget->GetView<menu::ZeroBackgroundTextView>() : nullptr;
        return count ? count->Text() : std::string("no wallet");
    };
    const auto experience = [] {
        return core::ContainerHolder::Container()
            ->Resolve<matchnet::ClientContextDataGroup>()
            ->ExperienceData;
    };
    const std::string softBefore = menuSoft();
    const std::int32_t experienceBefore = experience()->Experience;
    auto connection = core::ContainerHolder::Container()->Resolve<core::MatchmakerConnectionSettings>();
    ASSERT_TRUE(connection) << all();
    connection->MaxLoadingTime = 8;

    // The host's last word on the match, once the actors hear of its end.
    std::optional<matchnet::protocol::EndGame> outcome;
    std::shared_ptr<matchnet::protocol::StatisticsDataSnapshot> counted;
    std::optional<std::uint8_t> team;
    const rt::Guid player = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>()->PlayerId();
    for (int frame = 0; frame < 30 * 300 && !outcome; ++frame) {
        run.Frame();
        auto* host = run.host();
        if (!host || !host->Announced()) continue;
        outcome = host->Outcome();
        auto match = core::ContainerHolder::Container()->Resolve<matchnet::match::MatchData>();
        ASSERT_TRUE(match && match->ClientsData);
        std::int32_t unit = -1;
        for (std::size_t i = 0; i < match->ClientsData->size(); ++i) {
            const auto& client = (*match->ClientsData)[i];
            // The bots' ids are no player ids.
            if (client && client->ClientId && rt::Guid::TryParse(*client->ClientId) == player) {
                unit =
                    static_cast<std::int32_t>(i) * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient;
                team = client->TeamIndex;
            }
        }
        auto last = host->Snapshot(host->LastSnapshotNumber());
        const auto* lists = dynamic_cast<const matchnet::protocol::ModeSnapshotLists*>(last.get());
        ASSERT_TRUE(lists && lists->StatisticsSnapshot);
        for (const auto& s : *lists->StatisticsSnapshot)
            if (s && s->Id && s->Id->Id == unit) counted = s;
    }
    ASSERT_TRUE(outcome && team) << all();

    // The host's one report of the match, at the back-end before the end reached the client: the one
    // user's team, counts and result.
    const auto reports = run.peers().backend()->UnspentReports(player);
    ASSERT_EQ(reports.size(), 1u) << all();
    const auto report = reports[0].Report;
    ASSERT_EQ(report.Participants.size(), 1u);
    const auto& me = report.Participants[0];
    EXPECT_EQ(me.PlayerId, player);
    EXPECT_EQ(me.Team, *team);
    EXPECT_EQ(me.Kills, counted ? counted->Kills.value_or(0) : 0);
    EXPECT_EQ(me.Deaths, counted ? counted->Deaths.value_or(0) : 0);
    EXPECT_EQ(me.Assists, counted ? counted->Assists.value_or(0) : 0);
    const auto result = !outcome->WinTeam            ? shared::MatchResult::Draw
                        : *outcome->WinTeam == *team ? shared::MatchResult::Win
                                                     : shared::MatchResult::Lose;
    EXPECT_EQ(me.Result, result);
    EXPECT_EQ(me.TeamSize, kPlayersPerMatch / 2);
    EXPECT_NE(all().find("[info] match report " + report.MatchId + ": 1 player"), std::string::npos) << all();

    ASSERT_TRUE(run.RunUntilDone(300)) << all();
    EXPECT_EQ(run.game().MatchesEnded(), 1) << all();
    EXPECT_FALSE(run.log().Contains("MaxSceneLoadingTime")) << all();
    // What the match earned leaves with the last commands, and the back-end takes every batch.
    EXPECT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    EXPECT_FALSE(run.log().Contains("CRITICAL EXCEPTION"));
    EXPECT_FALSE(run.log().Contains("the back-end refused"));
    // The battle canvas is there from the battle's load, before the services that look for their panels.
    EXPECT_FALSE(run.log().Contains("Cant find HitFeedbackPanel"));
    EXPECT_FALSE(run.log().Contains("There is no EquipmentSelectionPanel"));
    // Every animator parameter the battle sets is one the unit's animators declare.
    EXPECT_FALSE(run.log().Contains(engine::LogType::Warning, "Parameter '"));
    // Honest phones, the shipped rules: the host takes every unit's items from the back-end and the
    // matchmaker and holds none of their records to another item than the one they fired.
    EXPECT_EQ(testing::RefusalsOfHonestPlay(run.log().Lines(engine::LogType::Warning)), "");
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    ASSERT_TRUE(rules);
    auto statistics = rules->GetModule<shared::StatisticsModule>();
    ASSERT_TRUE(statistics && statistics->Statistics());
    EXPECT_EQ(statistics->Statistics()->MatchCount, 1);
    // Back in the menu, the wallet and the client data show what the match added.
    auto wallet =
        core::ContainerHolder::Container()->Resolve<core::MenuContainer>()->Resolve<menu::WalletService>();
    ASSERT_TRUE(wallet);
    EXPECT_EQ(menuSoft(), std::to_string(wallet->GetCurrencyFromInventory("CURRENCY_SOFT")));
    EXPECT_NE(menuSoft(), softBefore);
    auto levels = rules->GetModule<shared::ExperienceModule>();
    ASSERT_TRUE(levels);
    EXPECT_EQ(experience()->Experience, levels->Experience());
    EXPECT_GT(experience()->Experience, experienceBefore);
    EXPECT_EQ(experience()->Level, levels->Level());
    // The back-end holds the same profile: every command of the match, its statistics included.
    run.peers().Stop();
    auto stored = run.peers().backend()->profiles().Store().Find(rules->PlayerId());
    ASSERT_TRUE(stored);
    auto profile = shared::Serializer::Deserialize<S::UserProfile>(stored->Profile);
    EXPECT_EQ(profile->CommandSerialNumber, rules->CommandSerialNumber());
    EXPECT_EQ(MatchesPlayed(*profile), 1);

    // The match's end batch spent the host's report.
    EXPECT_TRUE(run.peers().backend()->matchReports().Store().Unspent(player).empty()) << all();
    EXPECT_NE(all().find("[info] match report " + report.MatchId + " spent"), std::string::npos) << all();

    const std::string mode =
        GetParam() == matchnet::match::GameModeIds::PointCapture ? "control points" : "team deathmatch";
    bool started = false, ended = false;
    std::string summary;
    for (const auto& line : printed.Lines()) {
        started |= line.rfind("[info] match started: " + mode, 0) == 0;
        ended |= line.rfind("[info] match ended: ", 0) == 0;
        if (line.rfind("[info] match 1: " + mode, 0) == 0) summary = line;
    }
    EXPECT_TRUE(started && ended && !summary.empty()) << all();
    // Units shoot, the host takes their damage, and some die.
    ASSERT_EQ(run.game().report().Matches().size(), 1u) << all();
    int kills = 0;
    for (const auto& [id, unit] : run.game().report().Matches().front().units) kills += unit.kills;
    EXPECT_GT(kills, 0) << all();
    // A team deathmatch is scored by its kills.
    if (GetParam() == matchnet::match::GameModeIds::TeamDeathmatch) {
        EXPECT_EQ(summary.find(", score 0:0,"), std::string::npos) << all();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeMatchTest,
                         ::testing::Values(matchnet::match::GameModeIds::TeamDeathmatch,
                                           matchnet::match::GameModeIds::PointCapture),
                         [](const auto& info) {
                             return info.param == matchnet::match::GameModeIds::PointCapture
                                        ? std::string("ControlPoints")
                                        : std::string("TeamDeathmatch");
                         });

}  // namespace
}  // namespace fox::app
