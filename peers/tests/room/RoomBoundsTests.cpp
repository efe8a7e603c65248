// A hostile client against the room server: one room's fault stays in that room, no packet costs more
// than it carries, the server's resources are bounded, and a user is who its session says.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "peers/tests/room/RoomServerFixture.h"
#include "platform/room/RoomWire.h"

namespace fox::peers::room {
namespace {

using namespace platform::room;
using testing::kThrowing;
using testing::RoomServerTest;
using testing::ThrowingPlugin;

// Says yes to the sessions it was given, after a poll that is still pending.
class TableSessionCheck final : public IRoomSessionCheck {
public:
    std::map<std::string, std::int64_t> sessions;
    int asked = 0;
    std::unique_ptr<Call> Check(const std::string& user, std::int64_t session) override {
        ++asked;
        auto it = sessions.find(user);
        return std::make_unique<Answer>(it != sessions.end() && it->second == session);
    }

private:
    struct Answer final : Call {
        explicit Answer(bool valid) : valid_(valid) {}
        Verdict Poll() override {
            if (polls_++ == 0) return Verdict::Pending;
            return valid_ ? Verdict::Valid : Verdict::Refused;
        }
        bool valid_;
        int polls_ = 0;
    };
};

// Bytes the process holds on the heap (0 where the allocator does not say, as under a sanitizer).
size_t HeapBytes() {
    malloc_trim(0);
    return mallinfo2().uordblks;
}

constexpr size_t kMemoryBound = size_t{64} << 20;

class RoomBoundsTest : public RoomServerTest {
protected:
    RoomBoundsTest() {
        network_.Server().RegisterPlugin(kThrowing,
                                         [this] { return std::make_unique<ThrowingPlugin>(throw_on_); });
    }
    RoomOptions Throwing() {
        RoomOptions o = Options();
        o.Plugins = {kThrowing};
        return o;
    }
    // The codes of the operation errors a client hears.
    std::vector<std::int32_t>& Errors(RoomClient& c) {
        auto& codes = errors_[&c];
        subscriptions_.push_back(c.OnOperationError.Subscribe(
            [&codes](std::int32_t code, const std::string&) { codes.push_back(code); }));
        return codes;
    }
    // Leaves the client unserviced: what the server sends it waits in its queue.
    void Stall(RoomClient& c) { std::erase(clients_, &c); }

    std::string throw_on_;
    std::map<RoomClient*, std::vector<std::int32_t>> errors_;
    std::vector<rt::ScopedSubscription> subscriptions_;
};

TEST_F(RoomBoundsTest, APluginsExceptionFailsItsRoomAloneAndTheServerPlaysOn) {
    for (const char* on : {"event", "tick"}) {
        SCOPED_TRACE(on);
        throw_on_ = on;
        const std::string bad = std::string("bad-") + on;
        RoomClient& a = Connected(bad + "-a");
        ASSERT_TRUE(a.CreateRoom(bad, Throwing()));
        ASSERT_TRUE(Until([&] { return a.InRoom(); }));
        auto& heard = Errors(a);
        RoomClient& b = InRoom(bad + "-b", false, bad);
        RoomClient& c = InRoom(bad + "-c", true, std::string("good-") + on);
        RoomClient& d = InRoom(bad + "-d", false, std::string("good-") + on);
        RaiseEventOptions to_server;
        to_server.TargetActors = {kServerActor};
        ASSERT_TRUE(a.RaiseEvent(1, {1, 2}, to_server, true));
        ASSERT_TRUE(Until([&] { return !network_.Server().HasRoom(bad); }));
        EXPECT_TRUE(Until([&] { return !a.IsConnectedAndReady() && !b.IsConnectedAndReady(); }));
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.back(), kRoomFailed);
        // The other room still relays; the server still makes rooms.
        std::vector<std::vector<std::uint8_t>> got;
        auto sub = d.OnEvent.Subscribe([&](const RoomEvent& e) { got.push_back(e.Content); });
        ASSERT_TRUE(c.RaiseEvent(2, {7}, {}, true));
        EXPECT_TRUE(Until([&] { return got.size() == 1; }));
        EXPECT_TRUE(network_.Server().HasRoom(std::string("good-") + on));
        RoomClient& e = InRoom(bad + "-e", true, std::string("later-") + on);
        EXPECT_TRUE(e.InRoom());
    }
}

TEST_F(RoomBoundsTest, APluginThatThrowsAtItsCreateFailsTheCreateAndKeepsNoRoom) {
    throw_on_ = "create";
    RoomClient& a = Connected("a");
    std::vector<std::int32_t> codes;
    std::string message;
    auto sub = a.OnCreateRoomFailed.Subscribe([&](std::int32_t code, const std::string& m) {
        codes.push_back(code);
        message = m;
    });
    ASSERT_TRUE(a.CreateRoom("room", Throwing()));
    ASSERT_TRUE(Until([&] { return !codes.empty(); }));
    EXPECT_EQ(codes[0], kRoomFailed);
    EXPECT_NE(message.find("broken at create"), std::string::npos);
    EXPECT_FALSE(network_.Server().HasRoom("room"));
}

// A list that names one actor (or the server) many times delivers once; the memory it costs stays
// that of one delivery.
TEST_F(RoomBoundsTest, RepeatedTargetsDeliverOnceAndTheServerOnce) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    std::vector<std::int32_t> senders;
    auto sub = b.OnEvent.Subscribe([&](const RoomEvent& e) { senders.push_back(e.Sender); });
    Round();
    const size_t idle = HeapBytes();
    RaiseEventOptions options;
    options.TargetActors.assign(900'000, 2);
    options.TargetActors.insert(options.TargetActors.end(), 20'000, kServerActor);
    ASSERT_TRUE(a.RaiseEvent(3, std::vector<std::uint8_t>(71'000, 0x5a), options, true));
    const size_t after = HeapBytes();
    EXPECT_LT(after > idle ? after - idle : 0, kMemoryBound);
    ASSERT_TRUE(Until([&] { return !senders.empty(); }));
    Step(300);
    EXPECT_EQ(senders, std::vector<std::int32_t>{1});
    EXPECT_EQ(seen_->size(), 1u);
    // More targets than the room holds are refused whole.
    auto& heard = Errors(a);
    options.TargetActors = {1, 2, 3, 4, 5};
    ASSERT_TRUE(a.RaiseEvent(3, {1}, options, true));
    ASSERT_TRUE(Until([&] { return !heard.empty(); }));
    EXPECT_EQ(heard[0], kInvalidOperation);
}

// A peer that takes nothing gets no more room traffic than the bound holds; the others are still
// served.
TEST_F(RoomBoundsTest, WhatWaitsForAStalledPeerIsBounded) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    RoomClient& c = InRoom("c", false);
    size_t got = 0;
    auto sub = c.OnEvent.Subscribe([&](const RoomEvent&) { ++got; });
    Stall(b);
    const size_t idle = HeapBytes();
    const std::vector<std::uint8_t> content(200'000, 0x11);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(a.RaiseEvent(4, content, {}, true));
        Round();
    }
    const size_t after = HeapBytes();
    // b is the second peer.
    EXPECT_GT(network_.QueuedBytes(2), 0u);
    EXPECT_LE(network_.QueuedBytes(2), network_.Server().Settings().MaxQueuedBytesPerPeer);
    EXPECT_LT(after > idle ? after - idle : 0, kMemoryBound);
    EXPECT_EQ(got, 300u);
}

// Many rooms of large properties: each peer makes a few, the server a bounded number, none over the
// property bound; the memory they hold stays bounded.
TEST_F(RoomBoundsTest, RoomFloodsAreBounded) {
    struct Sink : IRoomServerTransport {
        std::vector<std::int32_t> codes;
        void Send(PeerId, std::int32_t, bool, std::vector<std::uint8_t> b) override {
            if (auto r = std::dynamic_pointer_cast<wire::OperationResult>(wire::Decode(b)))
                codes.push_back(r->ErrorCode);
        }
        void Drop(PeerId) override {}
    } sink;
    RoomServerSettings settings;
    RoomServer server(settings, sink, 0);
    const size_t idle = HeapBytes();
    auto create = [&](PeerId peer, const std::string& name, size_t bytes) {
        wire::CreateRoomOp op;
        op.Name = name;
        op.EmptyRoomTtl = 300'000;
        op.Properties["MatchData"] = std::vector<std::uint8_t>(bytes, 0x42);
        sink.codes.clear();
        server.Receive(peer, wire::kOperationsChannel, true, wire::Encode(op), 0);
        wire::LeaveRoomOp leave;
        server.Receive(peer, wire::kOperationsChannel, true, wire::Encode(leave), 0);
        return sink.codes.empty() ? -1 : sink.codes.front();
    };
    std::vector<PeerId> peers;
    for (std::uint32_t address = 1; address <= 16; ++address)
        for (int i = 0; i < 4; ++i) {
            const PeerId peer = server.Connect(0, address);
            ASSERT_NE(peer, 0u);
            wire::AuthenticateOp auth;
            auth.UserId = "u" + std::to_string(peer);
            server.Receive(peer, wire::kOperationsChannel, true, wire::Encode(auth), 0);
            peers.push_back(peer);
        }
    EXPECT_EQ(create(peers[0], "huge", 512 << 10), kServerFull);
    EXPECT_EQ(server.RoomCount(), 0u);
    int made = 0;
    for (PeerId peer : peers)
        for (int i = 0; i < 8; ++i)
            if (create(peer, "r" + std::to_string(peer) + "-" + std::to_string(i), 200'000) == kRoomOk)
                ++made;
    EXPECT_EQ(made, settings.MaxRooms);
    EXPECT_EQ(static_cast<std::int32_t>(server.RoomCount()), settings.MaxRooms);
    const size_t after = HeapBytes();
    EXPECT_LT(after > idle ? after - idle : 0, kMemoryBound);
    // The first peers made their share each and no more.
    for (int i = 0; i < settings.MaxRooms / settings.MaxRoomsPerPeer; ++i)
        EXPECT_FALSE(server.HasRoom("r" + std::to_string(peers[static_cast<size_t>(i)]) + "-" +
                                    std::to_string(settings.MaxRoomsPerPeer)));
    EXPECT_TRUE(
        server.HasRoom("r" + std::to_string(peers[0]) + "-" + std::to_string(settings.MaxRoomsPerPeer - 1)));
}

TEST_F(RoomBoundsTest, PeersThatNeverAuthenticateAreDroppedAndOneAddressHoldsAFewOnly) {
    struct Sink : IRoomServerTransport {
        std::vector<PeerId> dropped;
        void Send(PeerId, std::int32_t, bool, std::vector<std::uint8_t>) override {}
        void Drop(PeerId peer) override { dropped.push_back(peer); }
    } sink;
    RoomServerSettings settings;
    RoomServer server(settings, sink, 0);
    std::vector<PeerId> peers;
    for (int i = 0; i < settings.MaxPeersPerAddress; ++i) peers.push_back(server.Connect(0, 7));
    EXPECT_EQ(server.Connect(0, 7), 0u);
    const PeerId other = server.Connect(0, 8);
    EXPECT_NE(other, 0u);
    wire::AuthenticateOp auth;
    auth.UserId = "honest";
    server.Receive(other, wire::kOperationsChannel, true, wire::Encode(auth), 0);
    server.Tick(settings.AuthenticationDeadlineMs - 1);
    EXPECT_EQ(server.PeerCount(), peers.size() + 1);
    server.Tick(settings.AuthenticationDeadlineMs);
    EXPECT_EQ(server.PeerCount(), 1u);
    EXPECT_EQ(sink.dropped.size(), peers.size());
    EXPECT_NE(server.Connect(settings.AuthenticationDeadlineMs, 7), 0u);
}

TEST_F(RoomBoundsTest, AViewClaimOutsideTheClaimersBlockIsRefused) {
    RoomClient& a = InRoom("a", true);
    RoomClient& b = InRoom("b", false);
    auto& heard = Errors(b);
    // b's block is 2000-2999: a's view 1001 and the room's 5 are not its to claim.
    for (std::int32_t view : {1001, 5, 3001, -2001}) {
        heard.clear();
        ASSERT_TRUE(b.ClaimView(view));
        ASSERT_TRUE(Until([&] { return !heard.empty(); })) << view;
        EXPECT_EQ(heard[0], kNotAllowed);
        EXPECT_EQ(a.ViewOwner(view), 0);
    }
    ASSERT_TRUE(b.ClaimView(2001));
    EXPECT_TRUE(Until([&] { return a.ViewOwner(2001) == 2; }));
    // The master takes an unowned view of another block over.
    ASSERT_TRUE(a.RequestOwnership(3001));
    EXPECT_TRUE(Until([&] { return b.ViewOwner(3001) == 1; }));
}

// A stranger presents a dropped player's id without its session: it is refused and cannot take the
// player's actor; the player itself rejoins with its session.
TEST_F(RoomBoundsTest, ARejoinWithAnotherPlayersIdAndNoValidSessionIsRefused) {
    auto sessions = std::make_shared<TableSessionCheck>();
    sessions->sessions = {{"alice", 41}, {"bob", 42}};
    network_.Server().SetSessionCheck(sessions);
    auto connect = [&](const std::string& user, std::int64_t session) -> RoomClient& {
        owned_.push_back(Client(user));
        RoomClient& c = *owned_.back();
        c.AuthValues().Session = session;
        clients_.push_back(&c);
        EXPECT_TRUE(c.ConnectToMaster("127.0.0.1", 1, "app", "0.0.1"));
        // A refused client is a fresh peer again.
        Until([&] {
            return c.State() == ClientState::ConnectedToMaster || c.State() == ClientState::PeerCreated;
        });
        return c;
    };
    RoomClient& alice = connect("alice", 41);
    ASSERT_EQ(alice.State(), ClientState::ConnectedToMaster);
    ASSERT_TRUE(alice.CreateRoom("room", Options()));
    ASSERT_TRUE(Until([&] { return alice.InRoom(); }));
    RoomClient& bob = connect("bob", 42);
    ASSERT_TRUE(bob.JoinRoom("room"));
    ASSERT_TRUE(Until([&] { return bob.InRoom(); }));
    ASSERT_TRUE(network_.Server().DropUser("alice", now_));
    ASSERT_TRUE(Until([&] { return network_.Server().RoomState("room")->Actors[0].IsInactive; }));

    for (std::int64_t session : {0, 7, 42}) {
        RoomClient& stranger = connect("alice", session);
        EXPECT_EQ(stranger.State(), ClientState::PeerCreated) << session;
        EXPECT_FALSE(stranger.JoinRoom("room"));
    }
    Step(200);
    EXPECT_TRUE(network_.Server().RoomState("room")->Actors[0].IsInactive);
    EXPECT_EQ(sessions->asked, 4);  // none for a session of 0

    ASSERT_TRUE(alice.ReconnectAndRejoin());
    EXPECT_TRUE(Until([&] { return alice.InRoom() && alice.LocalActorNumber() == 1; }));
    EXPECT_FALSE(network_.Server().RoomState("room")->Actors[0].IsInactive);
}

}  // namespace
}  // namespace fox::peers::room
