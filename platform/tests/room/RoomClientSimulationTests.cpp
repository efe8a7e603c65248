/*
 * Drives a room client against an in-memory link and a hand-set clock to check its simulated lag
 * and loss and its count of bytes sent. A test queues server messages in the inbox, has the client
 * poll them through Service, and reads what left from the sent list. Time moves only when a test
 * assigns the clock, so a delay can be checked to the millisecond without waiting. Tests that
 * simulate a network join the room first, which keeps the handshake clear of lag and loss.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/room/IRoomLink.h"
#include "platform/room/RoomClient.h"
#include "platform/room/RoomWire.h"

namespace fox::platform::room {
namespace {

// A link whose server is the test: what the client sends is kept with the time it left, what the
// server says is queued for the next poll.
struct ScriptedRoomLinkState {
    struct Sent {
        std::int64_t at;
        std::int32_t channel;
        bool reliable;
        std::vector<std::uint8_t> bytes;
    };
    std::int64_t now = 0;
    std::vector<Sent> sent;
    std::deque<LinkEvent> inbox;
};

class ScriptedRoomLink final : public IRoomLink {
public:
    explicit ScriptedRoomLink(ScriptedRoomLinkState& state) : state_(state) {}
    // The connection is queued as an event, so the client learns of it at its next poll and not
    // from this call.
    bool Open(const std::string&, std::int32_t) override {
        state_.inbox.push_back(LinkEvent{LinkEvent::Kind::Connected, 0, {}});
        return true;
    }
    void Close() override {}
    void Poll(std::vector<LinkEvent>& out) override {
        while (!state_.inbox.empty()) {
            out.push_back(std::move(state_.inbox.front()));
            state_.inbox.pop_front();
        }
    }
    bool Send(std::int32_t channel, bool reliable, std::span<const std::uint8_t> bytes) override {
        state_.sent.push_back({state_.now, channel, reliable, {bytes.begin(), bytes.end()}});
        return true;
    }
    std::int32_t Mtu() const override { return 1200; }

private:
    ScriptedRoomLinkState& state_;
};

class RoomClientSimulationTest : public ::testing::Test {
protected:
    RoomClientSimulationTest()
        : client_(std::make_unique<ScriptedRoomLink>(link_), [this] { return link_.now; }) {}

    void ServerSays(const wire::IRoomMessage& message, bool reliable = true) {
        std::vector<std::uint8_t> bytes;
        wire::EncodeInto(message, bytes);
        link_.inbox.push_back(LinkEvent{LinkEvent::Kind::Packet, 0, std::move(bytes), reliable});
    }
    // Each server reply is queued after the client has taken the step it answers. Emptying the
    // sent list at the end puts a test's own first message at index 0; the client's byte total is
    // not reset.
    void JoinRoom() {
        ASSERT_TRUE(client_.ConnectToMaster("room", 1, "app", "1"));
        client_.Service();
        wire::OperationResult authenticated;
        authenticated.Operation = wire::RoomOperation::Authenticate;
        ServerSays(authenticated);
        client_.Service();
        ASSERT_TRUE(client_.JoinRoom("r"));
        wire::RoomJoinedMessage joined;
        joined.ActorNumber = 1;
        joined.Room.Name = "r";
        ServerSays(joined);
        client_.Service();
        ASSERT_TRUE(client_.InRoom());
        link_.sent.clear();
    }
    void Simulate(std::int32_t lagMs, std::int32_t lossPercentage) {
        PeerSettings& s = client_.Settings();
        s.NetworkSimulationEnabled = true;
        s.IncomingLagMs = s.OutgoingLagMs = lagMs;
        s.IncomingLossPercentage = s.OutgoingLossPercentage = lossPercentage;
    }
    bool Raise(std::uint8_t code, bool reliable) {
        return client_.RaiseEvent(code, {code}, RaiseEventOptions{}, reliable);
    }
    // Collects only the events delivered during this one Service call. The handler writes to a
    // local vector, so the subscription must not outlive the call.
    std::vector<std::uint8_t> EventsHeard() {
        std::vector<std::uint8_t> codes;
        auto link = client_.OnEvent.Subscribe([&](const RoomEvent& e) { codes.push_back(e.Code); });
        client_.Service();
        return codes;
    }
    // The sender is actor 2 because JoinRoom makes the client actor 1.
    void ServerEvent(std::uint8_t code, bool reliable) {
        wire::EventMessage e;
        e.Code = code;
        e.Sender = 2;
        ServerSays(e, reliable);
    }

    // Declared before the client, whose link and clock both refer to it, so that it is built first
    // and destroyed last.
    ScriptedRoomLinkState link_;
    RoomClient client_;
};

TEST_F(RoomClientSimulationTest, CountsEveryByteHandedToTheLink) {
    EXPECT_EQ(client_.TotalBytesSent(), 0);
    JoinRoom();
    const std::int64_t before = client_.TotalBytesSent();
    EXPECT_GT(before, 0) << "the authentication and the join count";
    ASSERT_TRUE(Raise(7, true));
    ASSERT_EQ(link_.sent.size(), 1u);
    EXPECT_EQ(client_.TotalBytesSent(), before + static_cast<std::int64_t>(link_.sent[0].bytes.size()));
}

TEST_F(RoomClientSimulationTest, OutgoingLagHoldsEverySendInOrderUntilDue) {
    JoinRoom();
    Simulate(150, 0);
    const std::int64_t before = client_.TotalBytesSent();
    ASSERT_TRUE(Raise(1, true));
    ASSERT_TRUE(Raise(2, false));
    client_.Service();
    EXPECT_TRUE(link_.sent.empty());
    EXPECT_EQ(client_.TotalBytesSent(), before) << "bytes count when they leave";
    // Both events were raised at time 0, so a lag of 150 still holds them at 149 and releases them
    // at 150.
    link_.now = 149;
    client_.Service();
    EXPECT_TRUE(link_.sent.empty());
    link_.now = 150;
    client_.Service();
    ASSERT_GE(link_.sent.size(), 2u);
    EXPECT_EQ(link_.sent[0].at, 150);
    EXPECT_TRUE(link_.sent[0].reliable);
    EXPECT_FALSE(link_.sent[1].reliable);
}

TEST_F(RoomClientSimulationTest, IncomingLagDelaysWhatArrives) {
    JoinRoom();
    Simulate(150, 0);
    ServerEvent(5, true);
    // This call also takes the packet off the link at time 0. The packet carries no time of its
    // own, so the delay runs from here.
    EXPECT_TRUE(EventsHeard().empty());
    link_.now = 150;
    EXPECT_EQ(EventsHeard(), std::vector<std::uint8_t>{5});
}

TEST_F(RoomClientSimulationTest, LossSparesReliableTrafficBothWays) {
    JoinRoom();
    // A loss of 100 percent leaves nothing to chance, and a lag of 0 lets the reliable event reach
    // the link without a Service call.
    Simulate(0, 100);
    EXPECT_TRUE(Raise(1, false)) << "a lost packet still counts as sent";
    EXPECT_TRUE(Raise(2, true));
    ASSERT_EQ(link_.sent.size(), 1u);
    EXPECT_TRUE(link_.sent[0].reliable);
    ServerEvent(3, false);
    ServerEvent(4, true);
    EXPECT_EQ(EventsHeard(), std::vector<std::uint8_t>{4});
}

TEST_F(RoomClientSimulationTest, SettingsWithoutTheSwitchChangeNothing) {
    JoinRoom();
    Simulate(150, 100);
    client_.Settings().NetworkSimulationEnabled = false;
    // An unreliable event would be open to both the loss and the lag, so its reaching the link at
    // once shows that neither applies.
    ASSERT_TRUE(Raise(1, false));
    EXPECT_EQ(link_.sent.size(), 1u);
    ServerEvent(2, false);
    EXPECT_EQ(EventsHeard(), std::vector<std::uint8_t>{2});
}

}  // namespace
}  // namespace fox::platform::room
