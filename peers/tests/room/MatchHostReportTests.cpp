#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/backend/BackendFault.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/http/RawConnection.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/PointType.h"

// The match host's report to the back-end: who played for which team with what result, signed; the
// end reaches the actors once the back-end has it or its time ran out.
namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace report_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;

using testing::HostClient;
using testing::kBattleId;
using testing::kUserA;
using testing::kUserB;

// Client 0 is user A (team 0), client 1 user B (team 1), client 2 a bot of team 0 that A drives.
constexpr std::int32_t kUnitA = 0;
constexpr std::int32_t kUnitB = 10;
constexpr std::int32_t kBot = 20;

std::shared_ptr<matchnet::match::UnitServerData> Unit() {
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    MaxHealthEquipmentMapData::MapType table;
    table.Add(1, std::make_shared<MaxHealthData>(100.0f, 0.0f));
    unit->MaxHealthEquipmentMapData = std::make_shared<MaxHealthEquipmentMapData>(std::move(table), 1);
    return unit;
}

class MatchHostReportTest : public testing::MatchHostTestBase {
protected:
    void SetUp() override { core::ConsoleLog::SetSink(log_); }
    void TearDown() override {
        // The held reply goes before the peer does.
        backend_.peer->ReleaseHeld();
        core::ConsoleLog::SetSink(nullptr);
    }

    // A developer server, so that damage needs no items and a match can be ended at once.
    void Start() {
        room::RoomServerSettings settings;
        settings.Developer = true;
        StartHost(settings, [this](MatchHostSettings& s) {
            s.ImmortalityTimeMs = 0;
            s.Backend = backend_.link;
        });
        const RoomProperties properties = testing::HostProperties(
            {{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}, {"", 0, DriverType::Bot}}, Unit);
        a_ = &Join(kUserA, &properties);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        b_ = &Join(kUserB, nullptr);
        Send(*a_, SpawnRequest(kUnitA, 101));
        Send(*a_, SpawnRequest(kBot, 301, true));
        Send(*b_, SpawnRequest(kUnitB, 201));
        Settle();
        ASSERT_EQ(plugin_->SpawnedUnits(), 3u);
    }
    // A kills B with developer damage, its bot helping.
    void KillB() {
        auto hit = [](std::int32_t author, float amount) {
            return std::make_shared<ApplyDamageSignal>(
                std::make_shared<IdIntData>(author), std::make_shared<IdIntData>(author),
                std::make_shared<EquipmentIdData>(0),
                std::vector{std::make_shared<DamageData>(std::make_shared<IdIntData>(kUnitB), amount, 10.0f,
                                                         1.0f, 1.0f)});
        };
        Send(*a_, hit(kBot, 30.0f));
        Send(*a_, hit(kUnitA, 100.0f));
        Settle();
        ASSERT_EQ(plugin_->StatisticsOf(kUnitB).deaths, 1);
    }
    void ForceEnd() {
        Send(*a_, std::make_shared<ForceEndGameSignal>());
        Settle();
        ASSERT_TRUE(plugin_->Ended());
    }
    static bool HeardTheEnd(const HostClient& c) { return !c.Of<GameEndSignal>().empty(); }
    // The end in the last snapshot a client got.
    static bool SnapshotEnded(const HostClient& c) {
        for (auto it = c.received.rbegin(); it != c.received.rend(); ++it)
            if (auto s = std::dynamic_pointer_cast<TeamDeathMatchModeSnapshotUpdateSignal>(*it))
                return s->TeamDeathMatchModeSnapshot && s->TeamDeathMatchModeSnapshot->GameStateSnapshot &&
                       s->TeamDeathMatchModeSnapshot->GameStateSnapshot->EndGame.has_value();
        return false;
    }
    std::optional<link::MatchReportParticipant> Reported(const char* user) {
        const auto kept = backend_.Kept(user);
        if (kept.size() != 1) return std::nullopt;
        for (const auto& p : kept[0].Report.Participants)
            if (p.PlayerId == rt::Guid::Parse(user)) return p;
        return std::nullopt;
    }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    testing::ReportBackend backend_;
};

TEST_F(MatchHostReportTest, TheEndWaitsForTheBackEndToHoldTheReport) {
    Start();
    KillB();
    // The back-end takes its time: the match is over on the host, but nobody hears of it yet.
    backend_.peer->AddFault(BackendFault::Held(std::chrono::hours(1), link::MatchReport::Route));
    ForceEnd();
    ASSERT_TRUE(http::testing::WaitFor([&] { return backend_.peer->heldCount() == 1; }));
    Settle();
    EXPECT_FALSE(plugin_->Announced());
    for (HostClient* c : {a_, b_}) EXPECT_FALSE(HeardTheEnd(*c) || SnapshotEnded(*c));

    backend_.peer->ReleaseHeld();
    backend_.Answer();
    Settle();
    ASSERT_TRUE(plugin_->Announced());
    for (HostClient* c : {a_, b_}) {
        ASSERT_EQ(c->Of<GameEndSignal>().size(), 1u);
        EXPECT_TRUE(SnapshotEnded(*c));
    }
    EXPECT_TRUE(
        log_->Contains(engine::LogType::Log, std::string("match report ") + kBattleId + ": 2 players"));

    // One report, both users (the bot is none of them), as the host counted them.
    const auto kept = backend_.Kept(kUserA);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].MatchId, kBattleId);
    EXPECT_EQ(kept[0].Report.Mode, matchnet::match::GameModeIds::TeamDeathmatch);
    EXPECT_EQ(kept[0].Report.EndTime.Ticks(), backend_.utc.load());
    ASSERT_EQ(kept[0].Report.Participants.size(), 2u);
    const auto a = Reported(kUserA), b = Reported(kUserB);
    ASSERT_TRUE(a && b);
    // A's team won on its kill.
    ASSERT_EQ(plugin_->Outcome()->WinTeam, 0);
    EXPECT_EQ(a->Team, 0);
    EXPECT_EQ(a->Result, shared::MatchResult::Win);
    EXPECT_EQ(a->Kills, plugin_->StatisticsOf(kUnitA).kills);
    EXPECT_EQ(a->Kills, 1);
    EXPECT_EQ(b->Team, 1);
    EXPECT_EQ(b->Result, shared::MatchResult::Lose);
    EXPECT_EQ(b->Deaths, 1);
    EXPECT_EQ(b->Kills, 0);
    // The match's first kill is A's: the report carries the grant.
    EXPECT_EQ(a->Achievements,
              std::vector<shared::protocol::PointType>{shared::protocol::PointType::FirstBlood});
    EXPECT_TRUE(b->Achievements.empty());
}

TEST_F(MatchHostReportTest, ABackEndThatNeverAnswersHoldsTheEndTwoSecondsAndGrantsNothing) {
    Start();
    KillB();
    backend_.peer->AddFault(BackendFault::Held(std::chrono::hours(1), link::MatchReport::Route));
    Send(*a_, std::make_shared<ForceEndGameSignal>());
    std::optional<std::int64_t> endedAt, heardAt;
    for (int round = 0; round < 400 && !heardAt; ++round) {
        Settle(1);
        if (!endedAt && plugin_->Ended()) endedAt = now_;
        if (!heardAt && HeardTheEnd(*a_) && HeardTheEnd(*b_)) heardAt = now_;
    }
    ASSERT_TRUE(endedAt && heardAt);
    // Within a round of the host's tick either side.
    EXPECT_GE(*heardAt - *endedAt, 2000 - 16);
    EXPECT_LE(*heardAt - *endedAt, 2000 + 16);
    EXPECT_TRUE(SnapshotEnded(*a_));
    EXPECT_TRUE(log_->Contains(engine::LogType::Warning,
                               std::string("match report ") + kBattleId + " not delivered"));

    // The report reaches the back-end after its time: it counts for nothing there.
    ASSERT_TRUE(http::testing::WaitFor([&] { return backend_.peer->heldCount() == 1; }));
    backend_.utc += 3 * rt::TimeSpan::TicksPerSecond;
    backend_.peer->ReleaseHeld();
    ASSERT_TRUE(http::testing::WaitFor([&] {
        return log_->Contains(engine::LogType::Warning, "Peer route MatchReport: refused an expired request");
    }));
    EXPECT_TRUE(backend_.Kept(kUserA).empty());
    EXPECT_TRUE(backend_.Kept(kUserB).empty());
}

TEST_F(MatchHostReportTest, AUserWhoLeavesIsReportedAtOnceAndTheRestAtTheEnd) {
    Start();
    KillB();
    b_->room->LeaveRoom(true);
    Settle();
    backend_.Answer();
    const auto left = Reported(kUserB);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Result, shared::MatchResult::Leave);
    EXPECT_EQ(left->Deaths, 1);
    EXPECT_EQ(backend_.Kept(kUserB)[0].Report.Participants.size(), 1u);
    EXPECT_TRUE(backend_.Kept(kUserA).empty());

    ForceEnd();
    backend_.Answer();
    Settle();
    ASSERT_TRUE(plugin_->Announced());
    const auto a = Reported(kUserA);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Result, shared::MatchResult::Win);
    // The leaver's one report stays the only one.
    EXPECT_EQ(backend_.Kept(kUserB).size(), 1u);
    EXPECT_TRUE(
        log_->Contains(engine::LogType::Log, std::string("match report ") + kBattleId + ": 1 player"));
}

// A lost connection may come back within the room's time-to-live: the player is no leaver until the
// end finds it gone.
TEST_F(MatchHostReportTest, ADroppedUserStillGoneAtTheEndIsReportedAsLeaving) {
    playerTtlMs_ = 60'000;
    Start();
    network_->Server().DropUser(core::GuidExtensions::ToShortGuid(std::string(kUserB)), now_);
    Settle();
    backend_.Answer();
    EXPECT_TRUE(backend_.Kept(kUserB).empty());

    ForceEnd();
    backend_.Answer();
    Settle();
    ASSERT_TRUE(plugin_->Announced());
    const auto a = Reported(kUserA), b = Reported(kUserB);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Result, shared::MatchResult::Leave);
    // Nobody scored: a draw for the one still there.
    EXPECT_EQ(a->Result, shared::MatchResult::Draw);
}

}  // namespace report_tests
}  // namespace fox::peers::matchhost
