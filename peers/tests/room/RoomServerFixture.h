/*
 * Runs an in-process room server and its clients on a clock that moves only when a test moves it,
 * so time limits can be crossed without waiting. Connected and InRoom build clients, enter them in
 * clients_ and drive them through Until and Round to the wanted state. A recording plug-in on the
 * server fills seen_ and host_, which the tests read. Clients get rooms in call order, so the
 * room's creator has to come first.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "peers/room/InProcessRoomNetwork.h"
#include "peers/tests/room/RoomTestSupport.h"
#include "platform/room/RoomClient.h"

namespace fox::peers::room::testing {

inline constexpr const char* kPlugin = "TestPlugin:TestPlugin:v1";

// One server and its clients on a stepped clock.
class RoomServerTest : public ::testing::Test {
protected:
    // The clock is read through this on every call, so network_ sees each later change of now_.
    explicit RoomServerTest(RoomServerSettings settings = {})
        : network_([this] { return now_; }, settings), seen_(std::make_shared<std::vector<SeenEvent>>()) {
        network_.Server().RegisterPlugin(kPlugin,
                                         [this] { return std::make_unique<RecordingPlugin>(seen_, &host_); });
    }

    // The caller owns the result, and Round and Step pass it by until its pointer is put in
    // clients_.
    std::unique_ptr<platform::room::RoomClient> Client(const std::string& user) {
        auto c = network_.CreateClient();
        c->AuthValues().UserId = user;
        c->Settings().ChannelCount = platform::room::kMaxRoomChannels;
        return c;
    }
    void Round() {
        now_ += 10;
        for (platform::room::RoomClient* c : clients_) c->Service();
        network_.Tick();
    }
    // Moves the clock by at most 200 rounds of 10 ms, so 2'000 ms.
    bool Until(const std::function<bool()>& done) {
        return testing::ServiceUntil([this] { Round(); }, done);
    }
    platform::room::RoomClient& Connected(const std::string& user) {
        owned_.push_back(Client(user));
        platform::room::RoomClient& c = *owned_.back();
        clients_.push_back(&c);
        EXPECT_TRUE(c.ConnectToMaster("127.0.0.1", 1, "app", "0.0.1"));
        EXPECT_TRUE(Until([&] { return c.State() == platform::room::ClientState::ConnectedToMaster; }));
        return c;
    }
    platform::room::RoomOptions Options() {
        platform::room::RoomOptions o;
        o.PlayerTtl = 2'147'483'647;
        o.EmptyRoomTtl = 60'000;
        o.Plugins = {kPlugin};
        o.CustomRoomProperties["match"] = {0x00, 0xff, 0x10, 0x80};
        o.CustomRoomProperties["empty"] = {};
        return o;
    }
    platform::room::RoomClient& InRoom(const std::string& user, bool create,
                                       const std::string& room = "room") {
        platform::room::RoomClient& c = Connected(user);
        EXPECT_TRUE(create ? c.CreateRoom(room, Options()) : c.JoinRoom(room));
        EXPECT_TRUE(Until([&] { return c.InRoom(); }));
        return c;
    }
    // Goes in whole steps of 100 ms, rounding up: 250 moves the clock by 300.
    void Step(std::int64_t ms) {
        for (std::int64_t t = 0; t < ms; t += 100) {
            now_ += 100;
            for (platform::room::RoomClient* c : clients_) c->Service();
            network_.Tick();
        }
    }

    std::int64_t now_ = 1'000'000;
    // Declared after now_, which its clock reads, and before owned_, so the clients are destroyed
    // before the network.
    InProcessRoomNetwork network_;
    std::shared_ptr<std::vector<SeenEvent>> seen_;
    // Null until a room is created with the plug-in, whose OnCreated stores the host here.
    IRoomPluginHost* host_ = nullptr;
    std::vector<std::unique_ptr<platform::room::RoomClient>> owned_;
    std::vector<platform::room::RoomClient*> clients_;
};

}  // namespace fox::peers::room::testing
