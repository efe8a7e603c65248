/*
 * Runs the room server and several room clients over real ENet sockets on loopback. Mostly one
 * thread does everything: Until() services the listed clients and then the host, round after
 * round, until a condition holds or the rounds run out. A client left off that list makes no
 * progress, which the tests use to play a stalled or departed peer. What reaches the server's
 * plug-in is collected in seen_, and what reaches a client comes through its event subscriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <enet/enet.h>

#include "peers/room/EnetRoomHost.h"
#include "peers/tests/http/RawConnection.h"
#include "peers/tests/room/RoomTestSupport.h"
#include "platform/room/EnetRoomLink.h"

namespace fox::peers::room {
namespace {

using namespace platform::room;
using testing::kThrowing;
using testing::RecordingPlugin;
using testing::SeenEvent;
using testing::ThrowingPlugin;

constexpr const char* kPlugin = "FoxglovePlugin:FoxglovePlugin:v1";

// The room server on an ENet host on loopback, serviced from the test's thread between the clients'
// rounds; waiting happens inside the host's socket wait, bounded per round.
class EnetRoomTest : public ::testing::Test {
protected:
    EnetRoomTest() : seen_(std::make_shared<std::vector<SeenEvent>>()) {
        std::string error;
        // Port 0 lets the system choose a free port, which the clients then learn from Port().
        host_ = EnetRoomHost::Start(0, {}, error);
        EXPECT_TRUE(host_) << error;
        host_->WithServer([this](RoomServer& s) {
            // The factory makes a new plug-in when called, but they all write to the same list, so
            // a test can read it without reaching into a room.
            s.RegisterPlugin(kPlugin, [this] { return std::make_unique<RecordingPlugin>(seen_); });
            return 0;
        });
    }
    std::unique_ptr<IRoomClient> Client(const std::string& user) {
        auto c = MakeEnetRoomClient();
        c->AuthValues().UserId = user;
        // Asks for every channel the rooms allow, since events are also sent on high channels such
        // as 125.
        c->Settings().ChannelCount = kMaxRoomChannels;
        return c;
    }
    // The return value tells whether the condition was met. A condition that is constantly false
    // simply runs the given number of rounds, which several tests use to let time pass.
    bool Until(const std::vector<IRoomClient*>& clients, const std::function<bool()>& done,
               int rounds = 3000) {
        return testing::ServiceUntil(
            [&] {
                for (IRoomClient* c : clients) c->Service();
                host_->Service(1);
            },
            done, rounds);
    }
    // Every client connected to the host and ready for rooms.
    bool ConnectAll(const std::vector<IRoomClient*>& clients) {
        // Every connection is begun before any is waited for, so the handshakes go on together.
        for (IRoomClient* c : clients)
            if (!c->ConnectToMaster("127.0.0.1", host_->Port(), "app", "0.0.1")) return false;
        return Until(clients, [&] {
            return std::all_of(clients.begin(), clients.end(),
                               [](IRoomClient* c) { return c->IsConnectedAndReady(); });
        });
    }
    RoomOptions Options() {
        RoomOptions o;
        o.PlayerTtl = 2'147'483'647;
        o.EmptyRoomTtl = 60'000;
        o.Plugins = {kPlugin};
        // At 3000 bytes the property is larger than one datagram at ENet's default MTU, so
        // uncompressed it has to be split up and put together again.
        o.CustomRoomProperties["MatchData"] = std::vector<std::uint8_t>(3000, 0xab);
        return o;
    }

    std::shared_ptr<std::vector<SeenEvent>> seen_;
    std::unique_ptr<EnetRoomHost> host_;
};

// A client that leaves its room and disconnects right after: the server still hears the leave as
// the client's own, not as a lost connection (a disconnect drops what it has not handed on yet).
TEST_F(EnetRoomTest, ALeaveJustBeforeTheDisconnectReachesTheServer) {
    // Written on the server's thread, read on the test's.
    struct Left {
        std::atomic<int> count{0};
        std::atomic<bool> inactive{false};
        std::atomic<bool> asked{false};
    };
    class LeavesPlugin final : public IRoomPlugin {
    public:
        explicit LeavesPlugin(std::shared_ptr<Left> left) : left_(std::move(left)) {}
        void OnEvent(IRoomPluginHost&, std::int32_t, std::uint8_t, std::span<const std::uint8_t>,
                     std::int32_t, bool) override {}
        void OnActorLeft(IRoomPluginHost&, std::int32_t, bool inactive, bool asked) override {
            // The flags are stored before the count goes up. The test waits for the count, so once
            // it sees 1 the flags already hold the values of that leave.
            left_->inactive = inactive;
            left_->asked = asked;
            ++left_->count;
        }

    private:
        std::shared_ptr<Left> left_;
    };
    auto left = std::make_shared<Left>();
    host_->WithServer([&](RoomServer& s) {
        // The factory holds its own share of the result, so the record outlives any single
        // plug-in.
        s.RegisterPlugin("Leaves", [left] { return std::make_unique<LeavesPlugin>(left); });
        return 0;
    });
    auto a = Client("a");
    auto b = Client("b");
    ASSERT_TRUE(ConnectAll({a.get(), b.get()}));
    RoomOptions options = Options();
    options.Plugins = {"Leaves"};
    ASSERT_TRUE(a->CreateRoom("room", options));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->InRoom(); }));
    ASSERT_TRUE(b->JoinRoom("room"));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return b->InRoom() && a->Room().Actors.size() == 2; }));
    // The close waits for the server's answer: it serves on its own thread from now on.
    host_->RunInBackground();
    ASSERT_TRUE(b->LeaveRoom(true));
    // Nothing services the client between the leave and this call, so the leave may still be
    // waiting to be sent when the disconnect begins.
    b->Disconnect();
    // The host now runs on its own thread, so the test waits for the record and no longer uses
    // Until().
    ASSERT_TRUE(http::testing::WaitFor([&] { return left->count > 0; }));
    EXPECT_TRUE(left->inactive);
    // This flag sets a leave the client requested apart from a connection that was lost.
    EXPECT_TRUE(left->asked);
}

TEST_F(EnetRoomTest, PortIsBoundExclusively) {
    ASSERT_NE(host_->Port(), 0);
    std::string error;
    // A second host on the same port must give null and a message, not share the port and take
    // some of its traffic.
    EXPECT_FALSE(EnetRoomHost::Start(host_->Port(), {}, error));
    EXPECT_NE(error.find("cannot bind"), std::string::npos);
}

TEST_F(EnetRoomTest, CreateJoinPropertiesAndEventsOverLoopback) {
    auto a = Client("a");
    auto b = Client("b");
    ASSERT_TRUE(ConnectAll({a.get(), b.get()}));
    ASSERT_TRUE(a->CreateRoom("room", Options()));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->InRoom(); }));
    ASSERT_TRUE(b->JoinRoom("room"));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return b->InRoom() && a->Room().ActiveCount() == 2; }));
    EXPECT_EQ(b->Room().CustomProperties.at("MatchData"), std::vector<std::uint8_t>(3000, 0xab));
    // The creator is actor 1 and becomes the master.
    EXPECT_EQ(b->Room().MasterClientId, 1);

    std::vector<RoomEvent> at_b;
    auto sub = b->OnEvent.Subscribe([&](const RoomEvent& e) { at_b.push_back(e); });
    RaiseEventOptions to_server;
    // Naming just the server actor sends the event to the plug-in and not to the other players.
    to_server.TargetActors = {kServerActor};
    to_server.SequenceChannel = 125;
    ASSERT_TRUE(a->RaiseEvent(11, {1, 2}, to_server, false));
    ASSERT_TRUE(a->RaiseEvent(7, {3}, {}, true));
    // The two events take separate ways: 11 goes to the plug-in, while 7, with default options,
    // goes to the other player. Exactly one on each side shows that neither leaked across.
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return seen_->size() == 1 && at_b.size() == 1; }));
    EXPECT_EQ((*seen_)[0].channel, 125);
    EXPECT_FALSE((*seen_)[0].reliable);
    EXPECT_EQ(at_b[0].Code, 7);
    EXPECT_EQ(at_b[0].Sender, 1);

    // The master goes; the next is elected; an oversize event is refused with the link kept.
    a->Disconnect();
    // The former master is no longer serviced, and "b" has to learn of its own election from the
    // host.
    ASSERT_TRUE(Until({b.get()}, [&] { return b->IsMasterClient(); }));
    std::vector<std::int32_t> errors;
    auto sub2 =
        b->OnOperationError.Subscribe([&](std::int32_t code, const std::string&) { errors.push_back(code); });
    // 300 KiB is over the limit for one event. The client still accepts it, so the call returns
    // true and the refusal comes later through OnOperationError.
    ASSERT_TRUE(b->RaiseEvent(11, std::vector<std::uint8_t>(300 * 1024, 1), to_server, true));
    ASSERT_TRUE(Until({b.get()}, [&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], kEventTooLarge);
    EXPECT_TRUE(b->InRoom());
}

// The facts the views read without asking follow the room through joins and leaves, and are right
// already inside the events that tell of a change.
TEST_F(EnetRoomTest, TheKeptRoomFactsFollowJoinsAndLeaves) {
    // Compares the kept facts with the live room. Called inside an event, it shows whether the
    // facts were updated before the subscribers were told.
    const auto matches = [](const IRoomClient& c) {
        const IRoomClient::RoomFacts& facts = c.Facts();
        return facts.InRoom == c.InRoom() && facts.PlayerCount == c.Room().Actors.size();
    };
    auto a = Client("a");
    auto b = Client("b");
    EXPECT_FALSE(a->Facts().InRoom);
    EXPECT_EQ(a->Facts().PlayerCount, 0u);
    std::vector<bool> inEvents;
    auto entered =
        a->OnPlayerEnteredRoom.Subscribe([&](const ActorInfo&) { inEvents.push_back(matches(*a)); });
    auto left = a->OnPlayerLeftRoom.Subscribe([&](const ActorInfo&) { inEvents.push_back(matches(*a)); });
    // Agreement alone would also hold if both sides still said "not in a room", so the join has to
    // show as well.
    auto joined = b->OnJoinedRoom.Subscribe([&] { inEvents.push_back(matches(*b) && b->Facts().InRoom); });
    ASSERT_TRUE(ConnectAll({a.get(), b.get()}));
    ASSERT_TRUE(a->CreateRoom("room", Options()));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->InRoom(); }));
    EXPECT_TRUE(a->Facts().InRoom);
    EXPECT_EQ(a->Facts().PlayerCount, 1u);
    ASSERT_TRUE(b->JoinRoom("room"));
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return b->InRoom() && a->Room().Actors.size() == 2; }));
    EXPECT_TRUE(matches(*a) && matches(*b));
    EXPECT_EQ(b->Facts().PlayerCount, 2u);

    // The room's clock as of the last step, not ahead of it.
    b->Service();
    const std::int32_t step = b->Facts().ServerTime;
    // The clock is a 32-bit value that can wrap, so the difference is taken unsigned. From
    // 2147483647 to -2147483648 it gives 1, where a signed subtraction would overflow.
    const auto ahead = static_cast<std::int32_t>(static_cast<std::uint32_t>(b->ServerTimestamp()) -
                                                 static_cast<std::uint32_t>(step));
    EXPECT_NE(step, 0);
    EXPECT_GE(ahead, 0);
    EXPECT_LT(ahead, 1000);

    ASSERT_TRUE(b->LeaveRoom(false));
    // Checked without another round: leaving clears the facts at once, before the server answers.
    EXPECT_FALSE(b->Facts().InRoom);
    EXPECT_EQ(b->Facts().PlayerCount, 0u);
    ASSERT_TRUE(Until({a.get(), b.get()}, [&] { return a->Room().Actors.size() == 1; }));
    EXPECT_TRUE(matches(*a));
    EXPECT_EQ(a->Facts().PlayerCount, 1u);
    a->Disconnect();
    EXPECT_FALSE(a->Facts().InRoom);
    EXPECT_EQ(a->Facts().PlayerCount, 0u);
    // Three events were watched: "b" entering as seen by "a", the join of "b" itself, and its
    // leaving as seen by "a".
    EXPECT_EQ(inEvents, std::vector<bool>({true, true, true}));
}

TEST_F(EnetRoomTest, ReliableEventsOnOneChannelKeepTheirOrderUnderLossAndLatency) {
    host_->WithServer([](RoomServer& s) {
        // The faults are set before the client connects, so the handshake can meet them too. The
        // waits below therefore get far more rounds than usual.
        s.Faults().LossPercentage = 20;
        s.Faults().LatencyMs = 100;
        return 0;
    });
    auto a = Client("a");
    ASSERT_TRUE(a->ConnectToMaster("127.0.0.1", host_->Port(), "app", "0.0.1"));
    ASSERT_TRUE(Until(
        {a.get()}, [&] { return a->IsConnectedAndReady(); }, 20000));
    ASSERT_TRUE(a->CreateRoom("room", Options()));
    ASSERT_TRUE(Until(
        {a.get()}, [&] { return a->InRoom(); }, 20000));
    RaiseEventOptions to_server;
    to_server.TargetActors = {kServerActor};
    // The number sent doubles as the event's content. 200 fits in a byte, so every event can be
    // told from the others.
    for (std::uint8_t i = 0; i < 200; ++i) {
        ASSERT_TRUE(a->RaiseEvent(11, {i}, to_server, true));
        // Five rounds after every twentieth event mix sending with delivery and resending, instead
        // of queueing all 200 at once.
        if (i % 20 == 0)
            Until(
                {a.get()}, [] { return false; }, 5);
    }
    ASSERT_TRUE(Until(
        {a.get()}, [&] { return seen_->size() == 200; }, 30000))
        << seen_->size();
    // With exactly 200 events seen, content i at place i rules out loss, repeats and reordering
    // together.
    for (size_t i = 0; i < 200; ++i)
        EXPECT_EQ((*seen_)[i].content, std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)});
}

// Over loopback: a list that names an actor and the server many times delivers once to each, and a
// room whose plug-in throws closes alone while another room plays on.
TEST_F(EnetRoomTest, RepeatedTargetsDeliverOnceAndAFailingRoomClosesAlone) {
    host_->WithServer([](RoomServer& s) {
        s.RegisterPlugin(kThrowing, [] { return std::make_unique<ThrowingPlugin>("event"); });
        return 0;
    });
    auto a = Client("a");
    auto c = Client("c");
    auto d = Client("d");
    const std::vector<IRoomClient*> all{a.get(), c.get(), d.get()};
    // The order of joining fixes the numbers used below: in "good", "c" is actor 1 and "d" is
    // actor 2.
    ASSERT_TRUE(ConnectAll(all));
    RoomOptions throwing = Options();
    throwing.Plugins = {kThrowing};
    ASSERT_TRUE(a->CreateRoom("bad", throwing));
    ASSERT_TRUE(c->CreateRoom("good", Options()));
    ASSERT_TRUE(Until(all, [&] { return a->InRoom() && c->InRoom(); }));
    ASSERT_TRUE(d->JoinRoom("good"));
    ASSERT_TRUE(Until(all, [&] { return d->InRoom(); }));

    std::vector<std::int32_t> at_d;
    auto sub = d->OnEvent.Subscribe([&](const RoomEvent& e) { at_d.push_back(e.Sender); });
    RaiseEventOptions repeated;
    // Without merging the targets, 400,000 copies of a 50,000-byte event would come to 20 GB for a
    // single receiver.
    repeated.TargetActors.assign(400'000, 2);
    repeated.TargetActors.insert(repeated.TargetActors.end(), 10'000, kServerActor);
    ASSERT_TRUE(c->RaiseEvent(5, std::vector<std::uint8_t>(50'000, 7), repeated, true));
    ASSERT_TRUE(Until(all, [&] { return !at_d.empty() && !seen_->empty(); }));
    // These extra rounds give a second copy time to arrive, so the counts below mean once and not
    // merely once so far.
    Until(
        all, [] { return false; }, 200);
    EXPECT_EQ(at_d, std::vector<std::int32_t>{1});
    EXPECT_EQ(seen_->size(), 1u);

    std::vector<std::int32_t> heard;
    auto sub2 =
        a->OnOperationError.Subscribe([&](std::int32_t code, const std::string&) { heard.push_back(code); });
    RaiseEventOptions to_server;
    to_server.TargetActors = {kServerActor};
    ASSERT_TRUE(a->RaiseEvent(5, {1}, to_server, true));
    // The client is cut off after its room fails. The error code has to reach it before that, or
    // it could not tell why.
    ASSERT_TRUE(Until(all, [&] { return !a->IsConnected(); }));
    EXPECT_EQ(heard, std::vector<std::int32_t>{kRoomFailed});
    EXPECT_FALSE(host_->WithServer([](RoomServer& s) { return s.HasRoom("bad"); }));
    ASSERT_TRUE(d->RaiseEvent(6, {2}, {}, true));
    std::vector<RoomEvent> at_c;
    // Subscribing after the send is early enough, because "c" receives nothing until its next
    // Service() call.
    auto sub3 = c->OnEvent.Subscribe([&](const RoomEvent& e) { at_c.push_back(e); });
    EXPECT_TRUE(Until(all, [&] { return at_c.size() == 1; }));
}

// A peer that takes nothing (its ENet host is never serviced, so nothing is acknowledged) is sent no
// more room traffic than the bound; the sender's other peer is still served.
TEST_F(EnetRoomTest, WhatWaitsForAStalledPeerIsBounded) {
    auto a = Client("a");
    auto b = Client("b");
    auto c = Client("c");
    ASSERT_TRUE(ConnectAll({a.get(), b.get(), c.get()}));
    ASSERT_TRUE(a->CreateRoom("room", Options()));
    ASSERT_TRUE(Until({a.get(), b.get(), c.get()}, [&] { return a->InRoom(); }));
    for (IRoomClient* x : {b.get(), c.get()}) ASSERT_TRUE(x->JoinRoom("room"));
    ASSERT_TRUE(Until({a.get(), b.get(), c.get()}, [&] { return b->InRoom() && c->InRoom(); }));
    size_t at_c = 0;
    auto sub = c->OnEvent.Subscribe([&](const RoomEvent&) { ++at_c; });
    // WithServer() returns what its callback returns, which is how the server's setting gets out
    // to the test.
    const size_t bound = host_->WithServer([](RoomServer& s) { return s.Settings().MaxQueuedBytesPerPeer; });
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        // Sixty events of 200,000 bytes are 12 MB for each receiver, offered to a peer that takes
        // none of it.
        ASSERT_TRUE(a->RaiseEvent(4, std::vector<std::uint8_t>(200'000, 3), {}, true));
        // "b" is left out of the list on purpose, so what is meant for it stays unacknowledged.
        Until(
            {a.get(), c.get()}, [] { return false; }, 3);
        // The highest value is kept, since a queue that went over the bound for a moment could be
        // short again by the end.
        for (PeerId peer : {1u, 2u, 3u}) most = std::max(most, host_->QueuedBytes(peer));
    }
    // Guards the next check: if nothing had ever been queued, the bound would hold without proving
    // anything.
    EXPECT_GT(most, 0u);
    EXPECT_LE(most, bound);
    // "c" gets all 60 events, so limiting the stalled peer costs the healthy one nothing.
    EXPECT_TRUE(Until({a.get(), c.get()}, [&] { return at_c == 60; }));
}

// One address holds a few peers; a peer that never authenticates goes at its deadline.
TEST(EnetRoomBoundsTest, AnAddressHoldsAFewPeersAndSilentPeersGoAtTheirDeadline) {
    // The host reads its time from this variable, so the test reaches the deadline by assigning to
    // it instead of waiting five seconds.
    std::int64_t now = 0;
    RoomServerSettings settings;
    settings.MaxPeersPerAddress = 2;
    settings.AuthenticationDeadlineMs = 5'000;
    std::string error;
    auto host = EnetRoomHost::Start(0, settings, error, "127.0.0.1", [&now] { return now; });
    ASSERT_TRUE(host) << error;
    // A bare ENet host connects at the transport level but does not speak the room protocol, so
    // its peers stay unauthenticated.
    ENetHost* raw = enet_host_create(nullptr, 3, kMaxRoomChannels + 1, 0, 0);
    ASSERT_NE(raw, nullptr);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = host->Port();
    std::vector<ENetPeer*> peers;
    for (int i = 0; i < 3; ++i) peers.push_back(enet_host_connect(raw, &address, kMaxRoomChannels + 1, 0));
    int connected = 0, disconnected = 0;
    auto round = [&] {
        host->Service(1);
        ENetEvent event;
        while (enet_host_service(raw, &event, 1) > 0) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) ++disconnected;
            // ENet hands a received packet over to the caller, who has to destroy it.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    };
    // The peer over the limit may be seen connecting before it is dropped, or just being dropped.
    // The sum is then 4 or 3, hence at least 3 together with at least one disconnect.
    ASSERT_TRUE(testing::ServiceUntil(
        round, [&] { return connected + disconnected >= 3 && disconnected >= 1; }, 3000));
    EXPECT_EQ(host->WithServer([](RoomServer& s) { return s.PeerCount(); }), 2u);
    // The two remaining peers arrived at time 0, so being exactly at the deadline is already
    // enough to remove them.
    now = settings.AuthenticationDeadlineMs;
    EXPECT_TRUE(testing::ServiceUntil(
        round, [&] { return disconnected == 3; }, 3000));
    EXPECT_EQ(host->WithServer([](RoomServer& s) { return s.PeerCount(); }), 0u);
    // A plain C handle that nothing else frees.
    enet_host_destroy(raw);
}

}  // namespace
}  // namespace fox::peers::room
