#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/BattleGrants.h"
#include "peers/backend/MatchReportStore.h"
#include "peers/backend/ProfileStore.h"
#include "peers/link/MatchReport.h"
#include "peers/link/PeerEnvelope.h"
#include "peers/link/PeerLinkClient.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/TimeSpan.h"

// The back-end peer's route "MatchReport": only what the match host's key signed, for known players,
// once per match and player, and at most 16 unspent reports a player.
namespace fox::peers {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace match_report_tests {

using link::MatchReport;
using link::MatchReportParticipant;
using link::PeerLinkClient;
using link::PeerSigningKey;

constexpr std::int64_t kStart = 638'000'000'000'000'000;

const rt::Guid kPlayerA = rt::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
const rt::Guid kPlayerB = rt::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7");
const rt::Guid kStranger = rt::Guid::Parse("16fd2706-8baf-433b-82eb-8c7fada847da");

MatchReport Report(const std::string& id, std::vector<rt::Guid> players) {
    MatchReport report;
    report.MatchId = id;
    report.Map = 1;
    report.Mode = 2;
    report.EndTime = rt::DateTime(kStart, rt::DateTimeKind::Utc);
    for (std::size_t i = 0; i < players.size(); ++i) {
        MatchReportParticipant p;
        p.PlayerId = players[i];
        p.Team = static_cast<std::uint8_t>(i % 2);
        p.Kills = 3;
        p.Deaths = 1;
        p.Assists = 2;
        p.Result = i % 2 == 0 ? shared::MatchResult::Win : shared::MatchResult::Lose;
        p.Achievements = {shared::protocol::PointType::FirstBlood};
        p.HealedHealth = 40.0f;
        report.Participants.push_back(p);
    }
    return report;
}

class MatchReportRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::ConsoleLog::SetSink(log_);
        BackendPeer::Options options;
        options.nowTicks = [this] { return now_.load(); };
        options.matchHostKey = key_.Public();
        peer_ = std::make_unique<BackendPeer>(options);
        peer_->Start();
        for (const rt::Guid& player : {kPlayerA, kPlayerB})
            peer_->profiles().Store().Create(player, {}, 1, {});
        host_ = Link(key_);
    }
    void TearDown() override {
        host_.reset();
        peer_.reset();
        core::ConsoleLog::SetSink(nullptr);
    }

    std::unique_ptr<PeerLinkClient> Link(const PeerSigningKey& key) {
        return std::make_unique<PeerLinkClient>(peer_->baseUrl(), key, std::chrono::milliseconds(2000),
                                                [this] { return now_.load(); });
    }
    // The back-end's answer to a report sent over `link` (the host's own by default).
    http::HttpClientResult Send(const MatchReport& report, PeerLinkClient* link = nullptr) {
        auto call = (link ? link : host_.get())
                        ->Send(MatchReport::Route, platform::MessagePackSerializer::Serialize(report));
        (link ? link : host_.get())->WaitForCalls(std::chrono::seconds(10));
        EXPECT_TRUE(call->Done());
        return call->Result();
    }
    std::size_t Kept(const rt::Guid& player) { return peer_->matchReports().Store().Unspent(player).size(); }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
    std::atomic<std::int64_t> now_{kStart};
    PeerSigningKey key_ = PeerSigningKey::Generate();
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<PeerLinkClient> host_;
};

TEST_F(MatchReportRouteTest, KeepsASignedReportForEachOfItsPlayers) {
    const auto result = Send(Report("match-1", {kPlayerA, kPlayerB}));
    ASSERT_TRUE(result.answered) << result.error;
    EXPECT_EQ(result.status, 200) << result.body;
    EXPECT_TRUE(log_->Contains(engine::LogType::Log, "match report match-1: 2 players"));
    for (const rt::Guid& player : {kPlayerA, kPlayerB}) {
        const auto kept = peer_->matchReports().Store().Unspent(player);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].MatchId, "match-1");
        EXPECT_EQ(kept[0].ReceivedTicks, kStart);
        // The whole report as its host signed it.
        EXPECT_EQ(platform::MessagePackSerializer::Serialize(kept[0].Report),
                  platform::MessagePackSerializer::Serialize(Report("match-1", {kPlayerA, kPlayerB})));
    }
    Send(Report("match-2", {kPlayerA}));
    EXPECT_TRUE(log_->Contains(engine::LogType::Log, "match report match-2: 1 player"));
    EXPECT_EQ(Kept(kPlayerA), 2u);
}

// Each refused report is logged with its reason and stored nowhere, its other players' part included.
TEST_F(MatchReportRouteTest, RefusesWhatItCannotBack) {
    ASSERT_EQ(Send(Report("match-1", {kPlayerA})).status, 200);
    const PeerSigningKey forger = PeerSigningKey::Generate();
    const auto forged = Link(forger);
    MatchReport negative = Report("match-5", {kPlayerB});
    negative.Participants[0].Kills = -1;
    MatchReport twice = Report("match-6", {kPlayerB, kPlayerB});
    MatchReport badHeal = Report("match-7", {kPlayerB});
    badHeal.Participants[0].HealedArmor = std::numeric_limits<float>::quiet_NaN();
    MatchReport badTeam = Report("match-8", {kPlayerB});
    badTeam.Participants[0].TeamSize = -1;
    struct Case {
        const char* name;
        MatchReport report;
        PeerLinkClient* link;
        int status;
        const char* logged;
    } cases[] = {
        {"a forged signature", Report("match-2", {kPlayerB}), forged.get(), 403,
         "not signed with the match host's key"},
        {"an unknown player", Report("match-3", {kPlayerB, kStranger}), nullptr, 422,
         "match report match-3 refused: player 16fd2706-8baf-433b-82eb-8c7fada847da is unknown"},
        {"a repeated match and player", Report("match-1", {kPlayerB, kPlayerA}), nullptr, 422,
         "match report match-1 refused: player 0f8fad5b-d9cb-469f-a165-70867728950e was reported in this "
         "match already"},
        {"no match id", Report("", {kPlayerB}), nullptr, 422, "refused: it names no match"},
        {"no player", Report("match-4", {}), nullptr, 422,
         "match report match-4 refused: it names no player"},
        {"negative counts", negative, nullptr, 422, "has negative counts"},
        {"a player named twice", twice, nullptr, 422, "is named twice"},
        {"a malformed heal", badHeal, nullptr, 422, "has a malformed heal"},
        {"a malformed team size", badTeam, nullptr, 422, "has a malformed team size"},
    };
    for (const Case& c : cases) {
        log_->Clear();
        const auto result = Send(c.report, c.link);
        ASSERT_TRUE(result.answered) << c.name << ": " << result.error;
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.body;
        EXPECT_TRUE(log_->Contains(engine::LogType::Warning, c.logged)) << c.name;
    }
    EXPECT_EQ(Kept(kPlayerA), 1u);
    EXPECT_EQ(Kept(kPlayerB), 0u);
}

// The envelope binds its route and its time: a request made for another route, one that expired, one
// valid far too long, or bytes that are no envelope at all.
TEST_F(MatchReportRouteTest, RefusesRequestsForAnotherRouteOrTime) {
    const rt::Bytes body = platform::MessagePackSerializer::Serialize(Report("match-1", {kPlayerA}));
    const std::int64_t second = rt::TimeSpan::TicksPerSecond;
    struct Case {
        const char* name;
        rt::Bytes envelope;
        const char* logged;
    } cases[] = {
        {"another route", link::PeerEnvelope::Seal(key_, "EquippedItems", kStart + second, body),
         "for route EquippedItems"},
        {"expired", link::PeerEnvelope::Seal(key_, MatchReport::Route, kStart - 1, body),
         "an expired request"},
        {"too long", link::PeerEnvelope::Seal(key_, MatchReport::Route, kStart + 3600 * second, body),
         "valid for too long"},
        {"no envelope", body, "an unreadable request"},
    };
    http::HttpClient http;
    for (const Case& c : cases) {
        log_->Clear();
        const auto result =
            http.Post(peer_->baseUrl() + "/MatchReport", "application/octet-stream",
                      std::string(c.envelope.begin(), c.envelope.end()), std::chrono::seconds(10))
                .get();
        ASSERT_TRUE(result.answered) << c.name << ": " << result.error;
        EXPECT_EQ(result.status, 403) << c.name;
        EXPECT_TRUE(log_->Contains(engine::LogType::Warning, c.logged)) << c.name;
    }
    EXPECT_EQ(Kept(kPlayerA), 0u);
}

TEST_F(MatchReportRouteTest, KeepsSixteenUnspentReportsAPlayerDroppingTheOldest) {
    for (int i = 1; i <= MatchReportStore::kKeptPerPlayer; ++i)
        ASSERT_EQ(Send(Report("match-" + std::to_string(i), {kPlayerA})).status, 200);
    EXPECT_FALSE(log_->Contains(engine::LogType::Warning, "dropped unspent"));
    ASSERT_EQ(Send(Report("match-17", {kPlayerA, kPlayerB})).status, 200);
    EXPECT_TRUE(log_->Contains(
        engine::LogType::Warning,
        "match report match-1 of player 0f8fad5b-d9cb-469f-a165-70867728950e dropped unspent"));
    const auto kept = peer_->matchReports().Store().Unspent(kPlayerA);
    ASSERT_EQ(kept.size(), 16u);
    EXPECT_EQ(kept.front().MatchId, "match-2");
    EXPECT_EQ(kept.back().MatchId, "match-17");
    EXPECT_EQ(Kept(kPlayerB), 1u);
    // A dropped report's match still counts once.
    EXPECT_EQ(Send(Report("match-1", {kPlayerA})).status, 422);
}

TEST(MatchReportRoute, RefusesEveryReportWithoutTheHostsKey) {
    auto log = std::make_shared<engine::CaptureLogSink>();
    core::ConsoleLog::SetSink(log);
    BackendPeer peer;
    peer.Start();
    peer.profiles().Store().Create(kPlayerA, {}, 1, {});
    PeerLinkClient host(peer.baseUrl(), PeerSigningKey::Generate());
    auto call =
        host.Send(MatchReport::Route, platform::MessagePackSerializer::Serialize(Report("m", {kPlayerA})));
    host.WaitForCalls(std::chrono::seconds(10));
    ASSERT_TRUE(call->Done() && call->Result().answered);
    EXPECT_EQ(call->Result().status, 403);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "no match host key is set"));
    EXPECT_TRUE(peer.matchReports().Store().Unspent(kPlayerA).empty());
    core::ConsoleLog::SetSink(nullptr);
}

// A players' database in a folder of its own, removed with it.
struct ReportStoreFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("fox-match-reports-" + rt::Guid::NewGuid().ToString());
    ReportStoreFolder() { std::filesystem::create_directories(path); }
    ~ReportStoreFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// What a batch took of a player's reports is kept in memory and in the database alike: a peer
// started again over the same database sees the same allowance; a transaction that rolled back
// leaves, once the player is forgotten, what the database holds; a spent report's row goes with the
// player's next report and counts against none of the kept ones.
TEST(MatchReportStore, WhatWasTakenOfTheReportsOutlivesARestartAndNotARollBack) {
    const ReportStoreFolder folder;
    const auto add = [](MatchReportStore& reports, const std::string& id) {
        const MatchReport report = Report(id, {kPlayerA});
        return reports.Add(report, platform::MessagePackSerializer::Serialize(report), kStart);
    };
    const std::int32_t all = BattleGrants::AllowedFor(shared::MatchResult::Win);
    const auto expectKept = [](MatchReportStore& reports, const char* when) {
        const auto kept = reports.Unspent(kPlayerA);
        ASSERT_EQ(kept.size(), 2u) << when;
        EXPECT_EQ(kept[0].MatchId, "partly") << when;
        EXPECT_EQ(kept[0].Used, BattleGrants::EndBattle | BattleGrants::League) << when;
        EXPECT_EQ(kept[1].MatchId, "rolled-back") << when;
        EXPECT_EQ(kept[1].Used, 0) << when;
    };
    {
        ProfileStore players(folder.path);
        players.Create(kPlayerA, {}, 1, {});
        MatchReportStore reports(players.Database());
        for (const char* id : {"partly", "spent", "rolled-back"}) add(reports, id);
        const auto kept = reports.Kept(kPlayerA);
        ASSERT_EQ(kept.size(), 3u);
        {
            SQLite::Transaction transaction(players.Database());
            reports.Spend(kPlayerA, kept[0]->Id, BattleGrants::EndBattle, false);
            reports.Spend(kPlayerA, kept[1]->Id, all, true);
            transaction.commit();
        }
        {
            SQLite::Transaction transaction(players.Database());
            reports.Spend(kPlayerA, kept[0]->Id, BattleGrants::EndBattle | BattleGrants::League, false);
            transaction.commit();
        }
        {
            SQLite::Transaction rolledBack(players.Database());
            reports.Spend(kPlayerA, kept[2]->Id, all, true);
        }
        ASSERT_EQ(reports.Unspent(kPlayerA).size(), 1u) << "memory follows a spend at once";
        reports.Forget(kPlayerA);
        expectKept(reports, "after the roll-back");
    }
    ProfileStore players(folder.path);
    MatchReportStore reports(players.Database());
    expectKept(reports, "after a restart");
    for (int i = 0; i < MatchReportStore::kKeptPerPlayer - 2; ++i)
        EXPECT_TRUE(add(reports, "more-" + std::to_string(i)).empty()) << i;
    EXPECT_EQ(reports.Unspent(kPlayerA).size(), static_cast<std::size_t>(MatchReportStore::kKeptPerPlayer));
    const auto dropped = add(reports, "one-more");
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].MatchId, "partly");
    reports.Forget(kPlayerA);
    const auto kept = reports.Unspent(kPlayerA);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(MatchReportStore::kKeptPerPlayer));
    EXPECT_EQ(kept.front().MatchId, "rolled-back");
    EXPECT_EQ(kept.back().MatchId, "one-more");
}

}  // namespace match_report_tests
}  // namespace fox::peers
