// The match host against room creators and users it does not expect: a match it cannot run fails its
// room alone, strangers stay out, and what it logs and keeps of each actor is bounded.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/signals/SnapshotReceivedSignal.h"
#include "peers/room/BackendSessionCheck.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace bounds_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;
using platform::LZ4MessagePackSerializer;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;

// Passed to HostProperties as a function, and also called directly where a case needs a unit. It
// sets no field, since these tests need units that exist but carry nothing.
std::shared_ptr<matchnet::match::UnitServerData> PlainUnit() {
    return std::make_shared<matchnet::match::UnitServerData>();
}

// Users A and B are clients 0 and 1 of a match that the host accepts. Tests that need a bad match
// start from this one and spoil a single part of it.
RoomProperties TwoUsers() {
    return testing::HostProperties({{kUserA, 0, DriverType::User}, {kUserB, 1, DriverType::User}}, PlainUnit);
}

class MatchHostBoundsTest : public testing::MatchHostTestBase {
protected:
    void SetUp() override {
        // The sink is static state of ConsoleLog, so it is set before the host starts and reset in
        // TearDown; otherwise later tests would still log through this fixture's sink.
        core::ConsoleLog::SetSink(log_);
        StartHost({}, [](MatchHostSettings& s) {
            // Both limits are small so that the tests pass them quickly: 500 refusals against 4
            // lines a second, and more than 10 acknowledgements against 5 kept.
            s.AcknowledgementsKept = 5;
            s.RefusalLinesPerSecond = 4;
        });
    }
    void TearDown() override { core::ConsoleLog::SetSink(nullptr); }

    // A phone of `user` connected, outside any room.
    IRoomClient& Phone(const std::string& user) {
        auto client = std::make_unique<HostClient>();
        client->room = network_->CreateClient();
        client->room->AuthValues().UserId = core::GuidExtensions::ToShortGuid(user);
        // The reference is taken before the move. It stays valid because moving the unique_ptr
        // does not move the HostClient it owns, and clients_ keeps that client alive.
        IRoomClient& c = *client->room;
        clients_.push_back(std::move(client));
        // EXPECT and not ASSERT, since a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(c.ConnectToMaster("127.0.0.1", 0, "app", "0.0.1"));
        Settle();
        return c;
    }
    // What a create of a match room with these properties answers: its code and message.
    std::pair<std::int32_t, std::string> Create(IRoomClient& c, const std::string& name,
                                                const RoomProperties& properties) {
        // Starts at kRoomOk with no text, so a create that raises no failure event reads as a
        // success.
        std::pair<std::int32_t, std::string> failed{kRoomOk, {}};
        auto sub = c.OnCreateRoomFailed.Subscribe([&](std::int32_t code, const std::string& message) {
            failed = {code, message};
        });
        RoomOptions options;
        options.Plugins = {MatchHostPlugin::Descriptor};
        options.CustomRoomProperties = properties;
        // True here does not mean that the room was made: the failing cases pass this check too.
        // The answer arrives during Settle, which must run before the return because the callback
        // writes to a local.
        EXPECT_TRUE(c.CreateRoom(name, options));
        Settle();
        return failed;
    }

    std::shared_ptr<engine::CaptureLogSink> log_ = std::make_shared<engine::CaptureLogSink>();
};

TEST_F(MatchHostBoundsTest, AMatchTheHostCannotRunFailsItsRoomAndTheServerPlaysOn) {
    using matchnet::match::MatchData;
    using matchnet::match::TimeConfig;
    // Decodes the match data of a good match, applies one change and encodes it again, so a
    // refusal can be put down to that change alone.
    auto withMatch = [](const std::function<void(MatchData&)>& change) {
        RoomProperties p = TwoUsers();
        auto data = LZ4MessagePackSerializer::Deserialize<MatchData>(p[MatchData::ConfigKey]);
        change(*data);
        p[MatchData::ConfigKey] = LZ4MessagePackSerializer::Serialize(*data);
        return p;
    };
    // Replaces the whole time config: the duration is the given one and the other fields keep
    // their defaults.
    auto withLength = [](std::int32_t seconds) {
        RoomProperties p = TwoUsers();
        TimeConfig time;
        time.GameDurationInSeconds = seconds;
        p[TimeConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(time);
        return p;
    };
    struct Case {
        const char* name;
        RoomProperties properties;
        // A part of the failure message, searched for as a substring, so the wording around it may
        // change.
        const char* reason;
    };
    // Each name also serves as the room's name, so no case meets the room of another. The 11 units
    // are one shared unit listed 11 times, which is enough because the expected refusal is about
    // their number.
    const std::vector<Case> cases = {
        {"no clients", withMatch([](MatchData& m) { m.ClientsData = nullptr; }), "lists no clients"},
        {"too many units", withMatch([](MatchData& m) {
             (*m.ClientsData)[0]->UnitDatas =
                 std::vector<std::shared_ptr<matchnet::match::UnitServerData>>(11, PlainUnit());
         }),
         "has 11 units"},
        {"no length", withLength(0), "a match of 0 s"},
        {"endless", withLength(2'000'000'000), "a match of 2000000000 s"},
    };
    IRoomClient& a = Phone(kUserA);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [code, message] = Create(a, c.name, c.properties);
        EXPECT_EQ(code, kRoomFailed);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        // A failed create must leave nothing behind under that name on the server.
        EXPECT_FALSE(network_->Server().HasRoom(c.name));
    }
    // The same phone and server go on to a match that runs.
    a.Disconnect();
    // Join with properties creates the room and Join with null enters it, so user A comes first.
    const RoomProperties good = TwoUsers();
    a_ = &Join(kUserA, &good);
    b_ = &Join(kUserB, nullptr);
    Send(*a_, SpawnRequest(0, 101));
    Settle();
    EXPECT_EQ(plugin_->SpawnedUnits(), 1u);
}

// Only the users the match data lists enter; the master is one of them.
TEST_F(MatchHostBoundsTest, StrangersStayOutOfAMatchRoomAndNeverBecomeItsMaster) {
    // A new random id, so it matches neither user that the match lists.
    const std::string stranger = rt::Guid::NewGuid().ToString();
    IRoomClient& s = Phone(stranger);
    // A stranger cannot make the room of others' match.
    EXPECT_EQ(Create(s, "match", TwoUsers()).first, kNotAllowed);
    EXPECT_FALSE(network_->Server().HasRoom("match"));
    // The refused create left the name free, so user A can now make the room the stranger tried to
    // make.
    const RoomProperties properties = TwoUsers();
    a_ = &Join(kUserA, &properties);
    // Preset to kRoomOk, so a join that gets no answer at all fails the check below instead of
    // passing unseen.
    std::int32_t refused = kRoomOk;
    auto sub = s.OnJoinRoomFailed.Subscribe([&](std::int32_t code, const std::string&) { refused = code; });
    ASSERT_TRUE(s.JoinRoom("match"));
    Settle();
    EXPECT_EQ(refused, kNotAllowed);
    EXPECT_FALSE(s.InRoom());
    b_ = &Join(kUserB, nullptr);
    // The creator leaves while the stranger is still connected to the server. The master role has
    // to pass to user B, and the single actor left shows that neither A nor the stranger is
    // counted.
    ASSERT_TRUE(a_->room->LeaveRoom(false));
    Settle();
    EXPECT_TRUE(b_->room->IsMasterClient());
    EXPECT_EQ(network_->Server().RoomState("match")->Actors.size(), 1u);
}

TEST_F(MatchHostBoundsTest, RefusalsAreLoggedWithinABudgetAndCounted) {
    const RoomProperties properties = TwoUsers();
    a_ = &Join(kUserA, &properties);
    // Drops the lines logged during the join, so the counts below start from zero.
    log_->Clear();
    // Unit -1 belongs to nobody, so each of the 500 requests is refused. Refused() counts them
    // all, while the log stops at 4 lines.
    for (int i = 0; i < 500; ++i) Send(*a_, SpawnRequest(-1, 101));
    Settle(2);
    EXPECT_EQ(plugin_->Refused(), 500);
    auto refusals = [&] {
        const auto lines = log_->Lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("Match host: refused") != std::string::npos;
        });
    };
    EXPECT_EQ(refusals(), 4);
    // A second later the count of what was left out is told once.
    Settle(70);
    Send(*a_, SpawnRequest(-1, 101));
    Settle(2);
    // 500 refusals less the 4 logged leave 496. The summary does not contain the text that
    // refusals() looks for, so the count goes from 4 to 5 through the new refusal only.
    EXPECT_TRUE(log_->Contains("496 more refusals not logged"));
    EXPECT_EQ(refusals(), 5);
}

TEST_F(MatchHostBoundsTest, TheAcknowledgementsKeptPerActorAreBounded) {
    const RoomProperties properties = TwoUsers();
    a_ = &Join(kUserA, &properties);
    Settle(100);
    const std::int32_t last = plugin_->LastSnapshotNumber();
    // More than 10 snapshots means at least twice the 5 kept, so the bound must have dropped some
    // for the test to pass.
    ASSERT_GT(last, 10);
    for (std::int32_t n = 1; n <= last; ++n) {
        auto ack = std::make_shared<SnapshotReceivedSignal>();
        ack->SnapshotId = n;
        Send(*a_, ack);
    }
    Settle(2);
    const auto kept = plugin_->Acknowledged(a_->room->LocalActorNumber());
    // With last at 12, for example, twelve acknowledgements go in and five remain, the newest of
    // them 12.
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.back(), last);
    EXPECT_EQ(plugin_->LastAcknowledged(a_->room->LocalActorNumber()), last);
}

// The back-end, over the peers' route, vouches for a user's own session in the user id's one spelling,
// and only to a room server that holds the host's key.
TEST(RoomSessionCheckTest, TheBackEndVouchesOnlyForAPlayersOwnSession) {
    // Declared first, so it outlives the clients and the clock callback below that refer to it.
    testing::ReportBackend backend;
    using Verdict = room::IRoomSessionCheck::Verdict;
    // Check only starts the call. The back-end has to answer it before Poll can give the verdict,
    // so the three steps keep this order.
    auto verdict = [&](room::IRoomSessionCheck& check, const std::string& user, std::int64_t session) {
        auto call = check.Check(user, session);
        backend.Answer();
        return call->Poll();
    };
    room::BackendSessionCheck check(backend.link);
    const std::string a = core::GuidExtensions::ToShortGuid(std::string(kUserA));
    // Session 1 is accepted for both users; the same user with session 2 or 0 is refused.
    EXPECT_EQ(verdict(check, a, 1), Verdict::Valid);
    EXPECT_EQ(verdict(check, core::GuidExtensions::ToShortGuid(std::string(kUserB)), 1), Verdict::Valid);
    EXPECT_EQ(verdict(check, a, 2), Verdict::Refused);
    EXPECT_EQ(verdict(check, a, 0), Verdict::Refused);
    // The same user and session as the first check, but with the id in its long spelling, so the
    // spelling alone causes the refusal.
    EXPECT_EQ(verdict(check, kUserA, 1), Verdict::Refused);
    EXPECT_EQ(verdict(check, "not a player", 1), Verdict::Refused);
    // A well-formed short id of a player the back-end does not know.
    EXPECT_EQ(verdict(check, core::GuidExtensions::ToShortGuid(rt::Guid::NewGuid()), 1), Verdict::Refused);
    // Uses the same address and clock as the good link but a newly generated key. The check that
    // follows repeats the first question, user A with session 1, so the key alone turns Valid into
    // Refused.
    auto otherKey = std::make_shared<link::PeerLinkClient>(
        backend.peer->baseUrl(), link::PeerSigningKey::Generate(), std::chrono::milliseconds(2000),
        [&backend] { return backend.utc.load(); });
    room::BackendSessionCheck stranger(otherKey);
    auto call = stranger.Check(a, 1);
    // This call runs on otherKey and not on backend.link, so the wait is on that client.
    otherKey->WaitForCalls(std::chrono::seconds(10));
    EXPECT_EQ(call->Poll(), Verdict::Refused);
}

}  // namespace bounds_tests
}  // namespace fox::peers::matchhost
