/*
 * Drives the room server from both ends: most tests go through real clients on the fixture's
 * stepped clock, while the last two hand raw bytes straight to a server with a sink for a
 * transport. The client tests create a room as "a", join others in order, and rely on the actor
 * numbers 1, 2 and 3 that follow from it. Requests are answered later, so a test subscribes first,
 * sends, then services with Until or Step before it checks. Scripted faults stay set on the server
 * until the test clears them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "peers/tests/room/RoomServerFixture.h"
#include "platform/room/RoomWire.h"

namespace fox::peers::room {
namespace {

using namespace platform::room;
using testing::RecordingPlugin;
using testing::RoomServerTest;
using testing::SeenEvent;

// The values hold a zero and bytes above 0x7f, and one is empty, so text handling or dropping
// empty entries on the way would show up.
TEST_F(RoomServerTest, CreatedRoomsPropertiesReadBackByteEqualOnEveryClient) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    for (RoomClient* c : {&a, &b}) {
        ASSERT_EQ(c->Room().CustomProperties.size(), 2u);
        EXPECT_EQ(c->Room().CustomProperties.at("match"),
                  (std::vector<std::uint8_t>{0x00, 0xff, 0x10, 0x80}));
        EXPECT_TRUE(c->Room().CustomProperties.at("empty").empty());
        EXPECT_EQ(c->Room().MasterClientId, 1);
    }
    EXPECT_EQ(a.LocalActorNumber(), 1);
    EXPECT_EQ(b.LocalActorNumber(), 2);
    EXPECT_TRUE(a.IsMasterClient());
    // InRoom waited only for b's own state, so a may need more rounds before it counts the second
    // player.
    EXPECT_TRUE(Until([&] { return a.Room().ActiveCount() == 2; }));
}

TEST_F(RoomServerTest, EventToActorZeroReachesThePluginOnlyWithItsChannelAndReliability) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    // Counts whatever reaches b, to show that an event for the server alone is not relayed to the
    // other player.
    int b_events = 0;
    auto sub = b.OnEvent.Subscribe([&](const RoomEvent&) { ++b_events; });
    RaiseEventOptions to_server;
    to_server.TargetActors = {kServerActor};
    to_server.SequenceChannel = 0;
    ASSERT_TRUE(a.RaiseEvent(11, {1, 2, 3}, to_server, true));
    // The second event differs in both channel and reliability, so a plug-in call with fixed or
    // swapped values would fail one of the two checks.
    to_server.SequenceChannel = 125;
    ASSERT_TRUE(a.RaiseEvent(11, {4}, to_server, false));
    // Two passes of service and tick carry both events to the plug-in before the record is read.
    Step(200);
    ASSERT_EQ(seen_->size(), 2u);
    EXPECT_EQ((*seen_)[0].sender, 1);
    EXPECT_EQ((*seen_)[0].content, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ((*seen_)[0].channel, 0);
    EXPECT_TRUE((*seen_)[0].reliable);
    EXPECT_EQ((*seen_)[1].channel, 125);
    EXPECT_FALSE((*seen_)[1].reliable);
    EXPECT_EQ(b_events, 0);

    // The plug-in answers as actor 0.
    std::vector<RoomEvent> got;
    auto sub2 = b.OnEvent.Subscribe([&](const RoomEvent& e) { got.push_back(e); });
    // Set when a's create built the plug-in; without this stop the next line would go through a
    // null pointer.
    ASSERT_NE(host_, nullptr);
    host_->RaiseEvent({2}, 10, {9, 9}, 0, true);
    ASSERT_TRUE(Until([&] { return !got.empty(); }));
    EXPECT_EQ(got[0].Sender, kServerActor);
    EXPECT_EQ(got[0].Code, 10);
}

TEST_F(RoomServerTest, EventsBetweenClientsCarryTheSenderAndNeverTheSenderItself) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    std::vector<RoomEvent> at_a, at_b;
    auto s1 = a.OnEvent.Subscribe([&](const RoomEvent& e) { at_a.push_back(e); });
    auto s2 = b.OnEvent.Subscribe([&](const RoomEvent& e) { at_b.push_back(e); });
    // Default options name no target, which here reaches b but not a, the sender.
    ASSERT_TRUE(a.RaiseEvent(5, {7}, {}, true));
    ASSERT_TRUE(Until([&] { return !at_b.empty(); }));
    EXPECT_EQ(at_b[0].Sender, 1);
    EXPECT_TRUE(at_a.empty());
}

// CreateRoom itself returns true because the request went out; the refusal comes later through
// OnCreateRoomFailed.
TEST_F(RoomServerTest, UnknownPluginFailsTheCreate) {
    RoomClient& a = Connected("a");
    std::vector<std::int32_t> codes;
    auto sub =
        a.OnCreateRoomFailed.Subscribe([&](std::int32_t code, const std::string&) { codes.push_back(code); });
    RoomOptions o = Options();
    o.Plugins = {"FoxglovePlugin:FoxglovePlugin:v9"};
    ASSERT_TRUE(a.CreateRoom("room", o));
    ASSERT_TRUE(Until([&] { return !codes.empty(); }));
    EXPECT_EQ(codes[0], kUnknownPlugin);
    EXPECT_FALSE(network_.Server().HasRoom("room"));
    // Back in the state from which a create or join can start, so a failed create costs the client
    // neither its connection nor its next attempt.
    EXPECT_EQ(a.State(), ClientState::ConnectedToMaster);
}

TEST_F(RoomServerTest, ScriptedCreateAndJoinFailuresCarryTheirCodeAndMessage) {
    // Set before the create is sent, and the room options are the valid ones, so the failure can
    // come only from the script.
    network_.Server().Faults().FailCreate = ScriptedFailure{77, "no rooms today"};
    RoomClient& a = Connected("a");
    std::pair<std::int32_t, std::string> failed;
    auto s1 = a.OnCreateRoomFailed.Subscribe([&](std::int32_t c, const std::string& m) { failed = {c, m}; });
    a.CreateRoom("room", Options());
    // A code of 0 stands for no answer yet, so the scripted codes must not be 0.
    ASSERT_TRUE(Until([&] { return failed.first != 0; }));
    EXPECT_EQ(failed, (std::pair<std::int32_t, std::string>{77, "no rooms today"}));

    // The create fault has to go before a tries again. The join fault can be set already, since a
    // enters by creating the room and only b joins.
    network_.Server().Faults().FailCreate.reset();
    network_.Server().Faults().FailJoin = ScriptedFailure{78, "closed for you"};
    a.CreateRoom("room", Options());
    ASSERT_TRUE(Until([&] { return a.InRoom(); }));
    RoomClient& b = Connected("b");
    // Clears the 77 left from the create; otherwise the wait below would end at once on the old
    // failure.
    failed = {};
    auto s2 = b.OnJoinRoomFailed.Subscribe([&](std::int32_t c, const std::string& m) { failed = {c, m}; });
    b.JoinRoom("room");
    ASSERT_TRUE(Until([&] { return failed.first != 0; }));
    EXPECT_EQ(failed, (std::pair<std::int32_t, std::string>{78, "closed for you"}));
}

TEST_F(RoomServerTest, EmptyRoomIsGoneAfterItsTimeToLive) {
    RoomClient& a = InRoom("a", true);
    a.Disconnect();
    // The clock stands still here, so the steps below count from the disconnect: after 59'900 ms
    // the room is within its 60'000 ms, and after 60'100 ms it is past them.
    network_.Tick();
    ASSERT_TRUE(network_.Server().HasRoom("room"));
    Step(59'900);
    EXPECT_TRUE(network_.Server().HasRoom("room"));
    Step(200);
    EXPECT_FALSE(network_.Server().HasRoom("room"));
}

// The options ask for 2'147'483'647 ms and the server grants 300'000. a stays in the room
// throughout, so the shorter empty-room time of 60'000 ms can't remove the room while b's slot
// runs out.
TEST_F(RoomServerTest, PlayerTimeToLiveIsClampedToTheServerLimitAndThenTheSlotGoes) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    EXPECT_EQ(network_.Server().EffectivePlayerTtl("room"), 300'000);
    b.Disconnect();
    // Long enough for the server to mark b's slot inactive, far too short for it to expire.
    Step(200);
    auto state = network_.Server().RoomState("room");
    ASSERT_TRUE(state);
    ASSERT_NE(state->Actor(2), nullptr);
    EXPECT_TRUE(state->Actor(2)->IsInactive);
    // With the 200 ms before it, this puts the clock 300'200 ms past the disconnect, just over the
    // limit.
    Step(300'000);
    EXPECT_EQ(network_.Server().RoomState("room")->Actor(2), nullptr);
    // The removal must reach the remaining client's copy of the room too, not just the server's
    // state.
    EXPECT_EQ(a.Room().Actor(2), nullptr);
}

TEST_F(RoomServerTest, MasterIsReElectedAsTheLowestActorStillInTheRoom) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    RoomClient& c = InRoom("c", false);
    std::vector<std::int32_t> switched;
    auto sub = c.OnMasterClientSwitched.Subscribe([&](std::int32_t m) { switched.push_back(m); });
    // a's slot outlives the disconnect as an inactive one, so the election must pass over number 1
    // and choose 2 from the connected 2 and 3.
    a.Disconnect();
    ASSERT_TRUE(Until([&] { return !switched.empty(); }));
    EXPECT_EQ(switched, std::vector<std::int32_t>{2});
    EXPECT_TRUE(Until([&] { return b.IsMasterClient(); }));

    // A forced switch holds until that master goes.
    ASSERT_TRUE(network_.Server().ForceMasterSwitch("room", 3, now_));
    // Actor 2 is present and lower than 3, so this holds only if the forced choice isn't undone by
    // another election. Both the new master and b must agree on it.
    EXPECT_TRUE(Until([&] { return c.IsMasterClient() && b.Room().MasterClientId == 3; }));
}

TEST_F(RoomServerTest, RejoinTakesTheInactiveSlotBack) {
    InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    b.Disconnect();
    // 500 ms is well inside the granted 300'000 ms, so the slot still waits for its user, and a
    // keeps the room occupied.
    Step(500);
    ASSERT_TRUE(b.ReconnectAndRejoin());
    ASSERT_TRUE(Until([&] { return b.InRoom(); }));
    // The old number shows that the slot was reused; a fresh join would have been a new actor.
    EXPECT_EQ(b.LocalActorNumber(), 2);
    EXPECT_FALSE(network_.Server().RoomState("room")->Actor(2)->IsInactive);
}

TEST_F(RoomServerTest, OversizeEventIsRefusedAndTheLinkStays) {
    RoomClient& a = InRoom("a", true);
    std::vector<std::int32_t> errors;
    auto sub =
        a.OnOperationError.Subscribe([&](std::int32_t code, const std::string&) { errors.push_back(code); });
    RaiseEventOptions to_server;
    to_server.TargetActors = {kServerActor};
    // 300 * 1024 makes 307'200 bytes. The client accepts the call, and the refusal arrives
    // afterwards as an operation error.
    ASSERT_TRUE(a.RaiseEvent(11, std::vector<std::uint8_t>(300 * 1024, 7), to_server, true));
    ASSERT_TRUE(Until([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], kEventTooLarge);
    EXPECT_TRUE(seen_->empty());
    EXPECT_TRUE(a.InRoom());
    ASSERT_TRUE(a.RaiseEvent(11, {1}, to_server, true));
    // Exactly one record means the small event arrived and the large one did not slip in after its
    // refusal.
    EXPECT_TRUE(Until([&] { return seen_->size() == 1; }));
}

// Starting at 2'147'483'000, 1'000 ms more gives 2'147'484'000, which is past 2'147'483'647; less
// 4'294'967'296 it becomes -2'147'483'296.
TEST_F(RoomServerTest, ServerTimeWrapsAsASigned32BitNumber) {
    RoomServerSettings settings;
    settings.ClockStart = 2'147'483'000;
    // A network of its own, because the fixture's was built with the default clock start. Its
    // clock is still the fixture's now_.
    InProcessRoomNetwork network([this] { return now_; }, settings);
    EXPECT_EQ(network.Server().ServerTime(now_), 2'147'483'000);
    EXPECT_EQ(network.Server().ServerTime(now_ + 1'000), -2'147'483'296);
    auto c = network.CreateClient();
    c->ConnectToMaster("h", 1, "app", "v");
    // The five passes end at server time 2'147'483'500, still below the wrap, so the client takes
    // its time from the server while the value is positive.
    for (int i = 0; i < 5; ++i) {
        now_ += 100;
        c->Service();
    }
    ASSERT_TRUE(c->IsConnected());
    // No service follows this jump, so the client has to carry its own estimate over the wrap, to
    // about -2'147'482'796.
    now_ += 1'000;
    // The client's estimate: the server's answer plus half the round trip, here one service apart.
    EXPECT_NEAR(c->ServerTimestamp(), network.Server().ServerTime(now_), 100);
    EXPECT_LT(c->ServerTimestamp(), 0);
}

TEST_F(RoomServerTest, RefusedAndDroppedClientsGoBackToIdle) {
    network_.Server().Faults().RefuseConnections = true;
    auto c = Client("x");
    // Client does not enter it in the list, and Round would never service it otherwise.
    clients_.push_back(c.get());
    // True only says that the attempt began; the refusal shows in the state after the rounds.
    ASSERT_TRUE(c->ConnectToMaster("h", 1, "app", "v"));
    Round();
    Round();
    EXPECT_EQ(c->State(), ClientState::PeerCreated);
    EXPECT_EQ(c->Connection(), ConnectionState::Disconnected);

    // Must be cleared before InRoom, whose connect would be refused as well.
    network_.Server().Faults().RefuseConnections = false;
    RoomClient& a = InRoom("a", true);
    std::vector<DisconnectCause> causes;
    auto sub = a.OnDisconnected.Subscribe([&](DisconnectCause cause) { causes.push_back(cause); });
    ASSERT_TRUE(network_.Server().DropUser("a", now_));
    Round();
    // Comparing the whole list also rules out a second report of the same drop.
    EXPECT_EQ(causes, std::vector<DisconnectCause>{DisconnectCause::ServerDropped});
    EXPECT_FALSE(a.InRoom());
    // c is destroyed at the end of this body while the fixture's list lives on, so its raw pointer
    // is taken out first.
    clients_.erase(std::find(clients_.begin(), clients_.end(), c.get()));
}

TEST_F(RoomServerTest, ViewDataComesFromTheOwnerOnlyAndTakeoverIsTheMastersOnly) {
    // One object plays both roles: it writes value when its client sends the view and collects
    // what arrives when its client receives it.
    struct Observed : IRoomObserved {
        std::int32_t value = 0;
        std::vector<std::int32_t> read;
        void OnSerializeView(RoomStream& s, const ViewMessageInfo&) override {
            if (s.IsWriting()) {
                s.SendNext(value);
            } else if (auto v = s.ReceiveNextAs<std::int32_t>()) {
                read.push_back(*v);
            }
        }
    };
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    Observed at_a, at_b;
    // Different values on the two sides tell whose state travelled: a must read 9, and a 5 at b
    // would mean that a non-owner had sent.
    at_a.value = 5;
    at_b.value = 9;
    a.RegisterView(2001, &at_a);
    b.RegisterView(2001, &at_b);
    ASSERT_TRUE(b.ClaimView(2001));
    // Waits until a has heard of the claim as well, so both sides agree on the owner before data
    // is expected.
    ASSERT_TRUE(Until([&] { return a.ViewOwner(2001) == 2; }));
    Step(300);
    EXPECT_FALSE(at_a.read.empty());
    EXPECT_EQ(at_a.read.back(), 9);
    EXPECT_TRUE(at_b.read.empty());
    // Unchanged state is not sent again.
    const size_t reads = at_a.read.size();
    Step(500);
    EXPECT_EQ(at_a.read.size(), reads);

    // b is not master: its takeover of a's view is refused.
    a.RegisterView(1001, &at_a);
    // a needs a view of its own for b to ask for, and b must know its owner before asking.
    ASSERT_TRUE(a.ClaimView(1001));
    ASSERT_TRUE(Until([&] { return b.ViewOwner(1001) == 1; }));
    std::vector<std::int32_t> errors;
    auto sub =
        b.OnOperationError.Subscribe([&](std::int32_t code, const std::string&) { errors.push_back(code); });
    b.RequestOwnership(1001);
    ASSERT_TRUE(Until([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], kNotAllowed);
    // The master takes b's view over.
    ASSERT_TRUE(a.RequestOwnership(2001));
    // Checked on b, the former owner, which has to learn that actor 1 now holds the view.
    EXPECT_TRUE(Until([&] { return b.ViewOwner(2001) == 1; }));
}

// Malformed operations: each is answered with an error and the link stays.
TEST_F(RoomServerTest, MalformedOperationsAreAnsweredWithAnError) {
    // Keeps each packet the server sends, so a reply can be decoded, and notes whether the server
    // ever cuts a peer off.
    struct Sink : IRoomServerTransport {
        std::vector<std::vector<std::uint8_t>> sent;
        bool dropped = false;
        void Send(PeerId, std::int32_t, bool, std::vector<std::uint8_t> b) override {
            sent.push_back(std::move(b));
        }
        void Drop(PeerId) override { dropped = true; }
    } sink;
    // Feeding the server directly lets the bytes arrive exactly as written, which a client's
    // encoder would not produce. The sink is declared first and so outlives the server that uses
    // it.
    RoomServer server({}, sink, 0);
    const PeerId peer = server.Connect(0);
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},                                                      // nothing
        {0xc1},                                                  // never-used code
        {0x92, 0x00},                                            // union without its value
        {0x92, 0x7f, 0x90},                                      // unknown case
        {0x92, 0x02, 0x92, 0xa1},                                // truncated string
        {0x92, 0x04, 0x93, 0x0b, 0xc6, 0xff, 0xff, 0xff, 0xff},  // bin longer than the packet
        {0x92, 0x02, 0x91, 0xdd, 0x7f, 0xff, 0xff, 0xff},        // array count past the bytes
        {0x92, 0x18, 0x93, 0x0a, 0xc4, 0x00, 0x00},              // a server message sent to the server
        {0x92, 0x02, 0x91, 0xa1, 0x61, 0x00},                    // trailing bytes
    };
    for (const auto& bytes : cases) {
        // Leaves only this case's reply in the sink, so the size check means one answer per
        // packet.
        sink.sent.clear();
        server.Receive(peer, wire::kOperationsChannel, true, bytes, 0);
        ASSERT_EQ(sink.sent.size(), 1u) << ::testing::PrintToString(bytes);
        // The cast gives null for undecodable bytes as well as for another kind of message, and
        // the next line stops on either.
        auto reply = std::dynamic_pointer_cast<wire::OperationResult>(wire::Decode(sink.sent[0]));
        ASSERT_TRUE(reply);
        EXPECT_NE(reply->ErrorCode, kRoomOk);
    }
    EXPECT_FALSE(sink.dropped);
    EXPECT_EQ(server.PeerCount(), 1u);
}

// Mutated valid operations from several peers: the server answers or relays, never crashes, and keeps
// every peer.
TEST_F(RoomServerTest, MutatedOperationsNeverBreakTheServer) {
    // Only counts, since the replies to random input can't be predicted in detail.
    struct Sink : IRoomServerTransport {
        size_t sent = 0;
        bool dropped = false;
        void Send(PeerId, std::int32_t, bool, std::vector<std::uint8_t>) override { ++sent; }
        void Drop(PeerId) override { dropped = true; }
    } sink;
    RoomServer server({}, sink, 0);
    // No host address is passed, so this plug-in records events but leaves the fixture's host_
    // alone.
    server.RegisterPlugin(testing::kPlugin, [this] { return std::make_unique<RecordingPlugin>(seen_); });
    std::vector<PeerId> peers;
    for (int i = 0; i < 3; ++i) peers.push_back(server.Connect(0));
    // Valid packets to start from. Drawn in random order, they also reach the server in sequences
    // that make no sense, such as a leave before any join.
    std::vector<std::vector<std::uint8_t>> seeds;
    {
        wire::AuthenticateOp auth;
        auth.UserId = "u";
        seeds.push_back(wire::Encode(auth));
        wire::CreateRoomOp create;
        create.Name = "r";
        create.PlayerTtl = -1;
        create.Plugins = {testing::kPlugin};
        create.Properties["k"] = {1, 2};
        seeds.push_back(wire::Encode(create));
        wire::JoinRoomOp join;
        join.Name = "r";
        seeds.push_back(wire::Encode(join));
        wire::RaiseEventOp raise;
        raise.Code = 11;
        raise.Content = {1, 2, 3};
        // Names the server and a player together, so one event exercises both the plug-in call and
        // the relay.
        raise.TargetActors = {0, 2};
        seeds.push_back(wire::Encode(raise));
        wire::ViewDataMessage view;
        view.ViewId = 1;
        view.Items = {wire::ToWire(StreamItem{std::int16_t{3}})};
        seeds.push_back(wire::Encode(view));
        wire::ViewOwnershipOp own;
        own.ViewId = 1;
        seeds.push_back(wire::Encode(own));
        wire::LeaveRoomOp leave;
        leave.BecomeInactive = true;
        seeds.push_back(wire::Encode(leave));
    }
    // A fixed seed makes a given build repeat the same run, so a failing one can be replayed.
    std::mt19937 random(1234);
    std::int64_t now = 0;
    for (int i = 0; i < 20000; ++i) {
        std::vector<std::uint8_t> bytes = seeds[random() % seeds.size()];
        // Zero to three edits: about a quarter of the packets stay valid, which keeps rooms and
        // players coming for the damaged ones to act on.
        const int edits = static_cast<int>(random() % 4);
        // Shortening a one-byte packet leaves it empty, and another edit would then take a
        // remainder by zero.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            switch (random() % 3) {
                case 0: bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random()); break;
                // The new size is below the old one: 5 bytes become 0 to 4.
                case 1: bytes.resize(random() % bytes.size()); break;
                default:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(random() % bytes.size()),
                                 static_cast<std::uint8_t>(random()));
            }
        }
        const size_t before = sink.sent;
        server.Receive(peers[random() % peers.size()], static_cast<std::int32_t>(random() % 256),
                       random() % 2 == 0, bytes, now);
        // Bytes that don't decode must get exactly one answer. A packet that does may be relayed
        // or go unanswered, so its count is left open. The check comes before Tick, whose own
        // sends would blur it.
        if (!wire::Decode(bytes)) {
            EXPECT_EQ(sink.sent, before + 1);
        }
        // Over 20'000 passes this adds up to 140'000 ms, so the server's timed work runs between
        // the packets too.
        now += 7;
        server.Tick(now);
    }
    EXPECT_FALSE(sink.dropped);
    EXPECT_EQ(server.PeerCount(), 3u);
}

}  // namespace
}  // namespace fox::peers::room
