/*
 * Drives the match link through server-side drops and checks what the reconnection publishes, logs
 * and leaves behind. A test switches the server's refusal of connections on to hold the client out
 * and off to let it back, then compares signal counters and the number of logged rejoin attempts.
 * The derived fixture adds the migration service and records, in order, each master state it
 * publishes. Most checks are followed or preceded by spare frames, so that a late or repeated
 * signal would show in the counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/GameContext.h"
#include "core/extensions/GuidExtensions.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "match-network/connection/ReconnectSignals.h"
#include "match-network/migration/MasterMigrationContextService.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "peers/tests/room/MatchRoomTestSupport.h"

namespace fox::peers::room {
namespace {

using namespace platform::room;
using testing::kMatchRoom;
using testing::kMatchRoomPlayer;

// The reconnection and its signals; the server's faults decide when the client gets back.
class ReconnectTest : public testing::MatchRoomTest {
protected:
    ReconnectTest() {
        links_ += bus_->SubscribeScoped<matchnet::ReconnectStartedSignal>(
            [this](const matchnet::ReconnectStartedSignal&) { ++started_; }, this);
        links_ += bus_->SubscribeScoped<matchnet::ReconnectCompleteSignal>(
            [this](const matchnet::ReconnectCompleteSignal&) { ++completed_; }, this);
        links_ += bus_->SubscribeScoped<core::ConnectionErrorSignal>(
            [this](const core::ConnectionErrorSignal&) { ++errors_; }, this);
    }

    void Drop() {
        // The server knows the user by the short form of the id, so the full one is converted
        // first. Only the server acts here: the client learns of the loss when it is next
        // serviced.
        ASSERT_TRUE(network_.Server().DropUser(core::GuidExtensions::ToShortGuid(kMatchRoomPlayer), Ms()));
    }
    // Counts attempts from the log, as no signal is counted for a single attempt. The total covers
    // the whole log, so a test that asks whether attempts have stopped compares it with an earlier
    // reading.
    std::size_t Rejoins() {
        std::size_t n = 0;
        for (const std::string& line : log().Lines())
            n += line.find("try to reconnect and rejoin") != std::string::npos;
        return n;
    }

    int started_ = 0;
    int completed_ = 0;
    int errors_ = 0;
};

TEST_F(ReconnectTest, ADropTheClientRecoversFromItselfCompletesWithoutStartOrRejoin) {
    ConnectAndCreate();
    Drop();
    // The link is seen lost and at once taken up again, before the task finds the client idle.
    client_->Service();
    ASSERT_FALSE(client_->IsConnected());
    // Called on the client directly, past the service, so the log gains no rejoin line and the
    // count below stays 0.
    ASSERT_TRUE(client_->ReconnectAndRejoin());
    ASSERT_TRUE(FramesUntil([&] { return completed_ > 0; }));
    // Half a second more, in which a second completion or a late start would be counted.
    Frames(30);
    EXPECT_EQ(started_, 0);
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(Rejoins(), 0u);
    EXPECT_TRUE(client_->InRoom());
}

TEST_F(ReconnectTest, SeveralFailedAttemptsStartAndCompleteOnce) {
    ConnectAndCreate();
    // Set before the drop, so that not even the first attempt can get through.
    network_.Server().Faults().RefuseConnections = true;
    Drop();
    // Three attempts against one start signal show that the signal belongs to the whole
    // reconnection, not to each try.
    ASSERT_TRUE(FramesUntil([&] { return Rejoins() >= 3; }));
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(completed_, 0);
    network_.Server().Faults().RefuseConnections = false;
    ASSERT_TRUE(FramesUntil([&] { return completed_ > 0; }));
    Frames(60);
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(completed_, 1);
    EXPECT_TRUE(client_->InRoom());
    EXPECT_TRUE(log().Contains("reconnect complete"));
    EXPECT_TRUE(log().Contains("auto reconnect started"));
    EXPECT_EQ(errors_, 0);
}

TEST_F(ReconnectTest, DisconnectDuringAReconnectionEndsItAndTheNextConnectionGetsItsOwn) {
    ConnectAndCreate();
    network_.Server().Faults().RefuseConnections = true;
    Drop();
    ASSERT_TRUE(FramesUntil([&] { return started_ > 0; }));
    service_->Disconnect();
    // Read after Disconnect, so attempts made up to that point are not held against it.
    const std::size_t before = Rejoins();
    // The server accepts again on purpose: a reconnection still alive would now get back in and
    // show up in the checks after these two seconds.
    network_.Server().Faults().RefuseConnections = false;
    Frames(120);
    EXPECT_EQ(Rejoins(), before);
    EXPECT_EQ(completed_, 0);
    EXPECT_FALSE(client_->IsConnected());
    EXPECT_EQ(service_->Reconnect(), nullptr);

    // The next connection gets a reconnection of its own.
    Connect();
    ASSERT_NE(service_->Reconnect(), nullptr);
    // This error is logged when a reconnection is enabled while one exists, so its absence shows
    // that Disconnect had cleared the old one.
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "auto reconnect already in progress"));
}

TEST_F(ReconnectTest, AServerThatStaysAwayEndsInTheMenuAfterTheTimeout) {
    ConnectAndCreate();
    network_.Server().Faults().RefuseConnections = true;
    const double dropped = clock().MonotonicSeconds();
    Drop();
    // 60 * 40 frames are 40 s, enough to pass the 30 s limit; the default budget of 10 s would run
    // out first.
    ASSERT_TRUE(FramesUntil([&] { return errors_ > 0; }, 60 * 40));
    // The time is taken before the drop and no frame runs between, so the tolerance of 0.5 s, or
    // 30 frames, covers noticing the loss as well as the timeout itself.
    EXPECT_NEAR(clock().MonotonicSeconds() - dropped, 30.0, 0.5);
    const std::size_t attempts = Rejoins();
    Frames(120);
    EXPECT_EQ(Rejoins(), attempts);
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(completed_, 0);
    EXPECT_TRUE(log().Contains("reconnect gave up after 30 s"));
}

TEST_F(ReconnectTest, ASecondEnableKeepsTheFirstTask) {
    Connect();
    // Connecting is enough to have a reconnection object; no room or drop is needed.
    const auto first = service_->Reconnect();
    ASSERT_NE(first, nullptr);
    service_->EnableReconnect();
    // Compares the objects themselves: the second call logs an error and leaves the running one in
    // place.
    EXPECT_EQ(service_->Reconnect(), first);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "auto reconnect already in progress"));
}

class MasterMigrationTest : public ReconnectTest {
protected:
    MasterMigrationTest() {
        container().RegisterInstance(clientMatchData_);
        auto context = container().Resolve<core::GameContext>();
        // Registers a context only if the container has none, and does so before the migration
        // service is built from the container.
        if (!context) container().RegisterInstance(std::make_shared<core::GameContext>());
        migration_ = std::make_shared<matchnet::MasterMigrationContextService>();
        container().BuildUp(migration_);
        migration_->LoadService();
        // Subscribed after LoadService, so masters_ holds only what is published from here on.
        links_ += bus_->SubscribeScoped<matchnet::CurrentClientMasterStateChangedSignal>(
            [this](const matchnet::CurrentClientMasterStateChangedSignal& s) {
                masters_.push_back(s.Master);
            },
            this);
    }

    // The context holds its services and they hold it: its unload lets both go.
    ~MasterMigrationTest() override {
        if (auto context = container().Resolve<core::GameContext>()) context->UnloadService();
    }

    std::shared_ptr<matchnet::matchmaker::ClientMatchData> clientMatchData_ =
        std::make_shared<matchnet::matchmaker::ClientMatchData>(kMatchRoomPlayer, kMatchRoom, true, false);
    std::shared_ptr<matchnet::MasterMigrationContextService> migration_;
    std::vector<bool> masters_;
};

TEST_F(MasterMigrationTest, AnotherActorMadeMasterKeepsTheFlagOff) {
    ConnectAndCreate();
    OtherJoins();
    network_.Server().Faults().RefuseConnections = true;
    Drop();
    ASSERT_TRUE(FramesUntil([&] { return started_ > 0; }));
    EXPECT_FALSE(clientMatchData_->MasterClient);
    // The room passes the role to the one left.
    ASSERT_TRUE(FramesUntil([&] { return other_->IsMasterClient(); }));
    network_.Server().Faults().RefuseConnections = false;
    ASSERT_TRUE(FramesUntil([&] { return completed_ > 0; }));
    Frames(10);
    EXPECT_FALSE(client_->IsMasterClient());
    EXPECT_FALSE(clientMatchData_->MasterClient);
    // The single false comes from the start of the reconnection; coming back as an ordinary member
    // publishes nothing further.
    EXPECT_EQ(masters_, std::vector<bool>{false});
}

TEST_F(MasterMigrationTest, AClientStillMasterAfterTheRejoinTakesTheRoleBack) {
    ConnectAndCreate();
    // Refusal lasts only until the start signal. With no second client in the room there is nobody
    // to take the role, so the client finds itself still master on its return.
    network_.Server().Faults().RefuseConnections = true;
    Drop();
    ASSERT_TRUE(FramesUntil([&] { return started_ > 0; }));
    network_.Server().Faults().RefuseConnections = false;
    ASSERT_TRUE(FramesUntil([&] { return completed_ > 0; }));
    ASSERT_TRUE(client_->IsMasterClient());
    EXPECT_TRUE(clientMatchData_->MasterClient);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(masters_, (std::vector<bool>{false, true}));

    // Called while the flag is already on, it publishes true again: a repeated selection is not
    // filtered out, so subscribers can hear the same state twice.
    migration_->OnCurrentClientSelectedAsMaster();
    EXPECT_EQ(masters_, (std::vector<bool>{false, true, true}));
}

}  // namespace
}  // namespace fox::peers::room
