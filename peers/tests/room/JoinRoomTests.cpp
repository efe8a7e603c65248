/*
 * Drives the room-join task through both of its roles over the test network: creating the room as
 * its master, and joining a room that another client made. The fixture's constructor loads the
 * configs, fills match_ and records every match-data signal in updated_. Each test then registers
 * a ClientMatchData and a MatchData in the container, and only after that connects and runs the
 * task. Results are read back from the server's room state, the container and updated_.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/data/ClientData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/query/GameQueryService.h"
#include "match-network/startup/PhotonJoinRoomTask.h"
#include "peers/tests/room/MatchConfigsTestSupport.h"
#include "peers/tests/room/MatchRoomTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::room {
namespace {

using namespace platform::room;
using testing::kMatchRoom;
using testing::kMatchRoomPlayer;
constexpr const char* kPlayer = kMatchRoomPlayer;
constexpr const char* kRoom = kMatchRoom;

// The room-join task: the master creates the room with the match and its rules, the joiner takes the
// match from the room.
class JoinRoomTest : public testing::MatchRoomTest {
protected:
    JoinRoomTest() {
        // The config sources are registered before the service is built up and loaded, because the
        // service loads from them. The finished service is then registered in turn, ahead of
        // building up service_.
        testing::RegisterMatchConfigSources(container());
        configs_ = std::make_shared<matchnet::ClientConfigsService>();
        container().BuildUp(configs_);
        configs_->Load();
        container().RegisterInstance(configs_);
        container().BuildUp(service_);
        match_->GameModeIndex = 1;
        match_->BattleId = std::string("battle-29");
        auto player = std::make_shared<fox::matchnet::match::ClientData>();
        player->ClientId = std::string("p1");
        player->DriverType = shared::protocol::DriverType::User;
        auto bot = std::make_shared<fox::matchnet::match::ClientData>();
        bot->ClientId = std::string("b1");
        bot->DriverType = shared::protocol::DriverType::Bot;
        // The order counts: the master test expects Clients()[0] to be the user p1 and
        // Clients()[1] to be the bot b1.
        match_->ClientsData = std::vector<std::shared_ptr<fox::matchnet::match::ClientData>>{player, bot};
        links_ += bus_->SubscribeScoped<matchnet::MatchDataUpdatedSignal>(
            [this](const matchnet::MatchDataUpdatedSignal& s) { updated_.push_back(s.Data); }, this);
    }
    // The service holds the container: its registration would keep both alive.
    ~JoinRoomTest() override {
        // configs_ still owns the service after it is unregistered, so Unload runs on a live
        // object.
        container().Unregister<matchnet::ClientConfigsService>();
        configs_->Unload();
    }

    std::shared_ptr<matchnet::ClientConfigsService> configs_;
    std::shared_ptr<fox::matchnet::match::MatchData> match_ =
        std::make_shared<fox::matchnet::match::MatchData>();
    std::vector<std::shared_ptr<fox::matchnet::match::MatchData>> updated_;
};

TEST_F(JoinRoomTest, TheMasterCreatesTheRoomWithElevenProperties) {
    // The third argument is what differs from the joiner's test: with true this client creates the
    // room, with false it takes the match from an existing one.
    container().RegisterInstance(
        std::make_shared<matchnet::matchmaker::ClientMatchData>(kPlayer, kRoom, true, false));
    container().RegisterInstance(match_);
    Connect();
    auto outcome = RunList({std::make_shared<matchnet::PhotonJoinRoomTask>()});
    ASSERT_TRUE(FramesUntil([&] { return outcome->completed; })) << outcome->error;
    const auto room = network_.Server().RoomState(kRoom);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->CustomProperties.size(), 11u);
    // Besides the count of 11, the first key in iteration order is pinned.
    EXPECT_EQ(room->CustomProperties.begin()->first, "MatchData");
    ASSERT_EQ(updated_.size(), 1u);
    // Compares pointers: the master's signal carries the very object registered in the container,
    // not a copy.
    EXPECT_EQ(updated_[0], match_);
    auto queries = container().Resolve<matchnet::GameQueryService>();
    ASSERT_NE(queries, nullptr);
    ASSERT_EQ(queries->Clients().size(), 2u);
    EXPECT_FALSE(queries->Clients()[0]->IsBot());
    EXPECT_TRUE(queries->Clients()[1]->IsBot());
}

TEST_F(JoinRoomTest, AJoinerReplacesItsMatchDataWithTheMasters) {
    // The master is the other client; this one joins with a stale match of its own.
    other_ = std::shared_ptr<IRoomClient>(network_.CreateClient());
    other_->AuthValues() = AuthenticationValues{"master-player"};
    ASSERT_TRUE(other_->ConnectToMaster(settings_->PhotonAddress, settings_->PhotonPort,
                                        settings_->PhotonAppId, settings_->PhotonGameVersion));
    ASSERT_TRUE(FramesUntil([&] { return other_->IsConnectedAndReady(); }));
    // The room's properties come from the same service_ calls with match_, so the room holds a
    // complete match before this client joins.
    ASSERT_TRUE(other_->CreateRoom(kRoom, service_->MakeRoomOptions(service_->CreateRoomProperties(match_))));
    ASSERT_TRUE(FramesUntil([&] { return other_->InRoom(); }));

    container().RegisterInstance(
        std::make_shared<matchnet::matchmaker::ClientMatchData>(kPlayer, kRoom, false, false));
    // This empty match has no clients, so the two clients counted at the end can only come from
    // the room.
    container().RegisterInstance(std::make_shared<fox::matchnet::match::MatchData>());
    Connect();
    auto outcome = RunList({std::make_shared<matchnet::PhotonJoinRoomTask>()});
    ASSERT_TRUE(FramesUntil([&] { return outcome->completed; })) << outcome->error;
    auto joined = container().Resolve<fox::matchnet::match::MatchData>();
    ASSERT_NE(joined, nullptr);
    EXPECT_NE(joined, match_);
    // The joined match is another object than match_, so equality is checked on the serialized
    // bytes, which covers whatever is serialized without naming single fields.
    EXPECT_EQ(platform::MessagePackSerializer::Serialize(joined),
              platform::MessagePackSerializer::Serialize(match_));
    ASSERT_EQ(updated_.size(), 1u);
    EXPECT_EQ(updated_[0], joined);
    EXPECT_TRUE(log().Contains("Replace MatchData With MasterData"));
    EXPECT_EQ(container().Resolve<matchnet::GameQueryService>()->Clients().size(), 2u);
}

}  // namespace
}  // namespace fox::peers::room
