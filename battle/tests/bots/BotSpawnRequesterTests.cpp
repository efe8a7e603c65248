/*
 * Checks when a spawn request goes out for a bot and when none may. The tests hand units to the
 * requester and read what reached sent_, the sink the fixture passes in. Time moves only through
 * Tick and the delay comes from a fixed draw, so the timings are exact. Whether this device runs a
 * bot is read through local_, which a test can flip midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/bots/director/BotSpawnRequester.h"

namespace fox::battle::ai {
namespace {

// Client 0 is a player, client 1 a bot; the test device is the bot's owner while `local` holds.
class BotSpawnRequesterTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto match = std::make_shared<matchnet::match::MatchData>();
        std::vector<std::shared_ptr<matchnet::match::ClientData>> clients(2);
        clients[0] = std::make_shared<matchnet::match::ClientData>();
        clients[0]->DriverType = shared::protocol::DriverType::User;
        clients[1] = std::make_shared<matchnet::match::ClientData>();
        clients[1]->DriverType = shared::protocol::DriverType::Bot;
        match->ClientsData = std::move(clients);
        auto config = std::make_shared<matchnet::match::AIConfig>();
        config->MinRespawnDelayMs = 3000;
        config->MaxRespawnDelayMs = 5000;
        requester_ = std::make_unique<BotSpawnRequester>(
            match, config, [this](const auto& r) { sent_.push_back(r); },
            [this](std::int32_t min, std::int32_t max) {
                // Keeps the range it was asked for and answers 4000 ms. Tick counts in seconds, so
                // a respawn is due after 4 s: 3.9 s is too early, 4.1 s is enough.
                drawn_ = {min, max};
                return 4000;
            });
    }

    std::shared_ptr<matchnet::protocol::SpawnDataGroup> Unit(std::int32_t id, std::int32_t view) {
        auto g = std::make_shared<matchnet::protocol::SpawnDataGroup>();
        g->IdIntData = std::make_shared<shared::protocol::IdIntData>(id);
        // The provider reads local_ through the fixture at each question, so flipping the flag
        // also changes units that were handed over earlier.
        g->LocalData = std::make_shared<shared::protocol::LocalData>([this] { return local_; });
        g->SpawnedData = std::make_shared<shared::protocol::SpawnedData>(false);
        g->DeathData = std::make_shared<shared::protocol::DeathData>(false);
        g->NetworkViewData = std::make_shared<shared::protocol::NetworkViewData>(view, 1);
        return g;
    }

    bool local_ = true;
    std::pair<std::int32_t, std::int32_t> drawn_{-1, -1};
    std::vector<std::shared_ptr<matchnet::protocol::ClientsSpawnRequestSignal>> sent_;
    // Declared last and so destroyed first, as its callbacks write to sent_ and drawn_.
    std::unique_ptr<BotSpawnRequester> requester_;
};

// Ids carry their client in the tens: 10 / 10 = 1 is the bot, 0 / 10 = 0 the player.
TEST_F(BotSpawnRequesterTest, AsksForEachUnspawnedBotOfThisDeviceOnItsListedView) {
    requester_->OnUnit(Unit(10, 1989));
    requester_->OnUnit(Unit(0, 1999));  // the player's own unit is asked for by spawning
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0]->UnitId->Id, 10);
    EXPECT_EQ(sent_[0]->NetworkViewId, 1989);
    EXPECT_TRUE(sent_[0]->IsBot);
    EXPECT_EQ(sent_[0]->SelectedWeaponId, 0);
}

TEST_F(BotSpawnRequesterTest, LeavesBotsOfOtherDevicesAndSpawnedBotsAlone) {
    auto spawned = Unit(11, 1988);
    spawned->SpawnedData->IsSpawned = true;
    requester_->OnUnit(spawned);
    local_ = false;
    requester_->OnUnit(Unit(10, 1989));
    EXPECT_TRUE(sent_.empty());
    // The master moved here: the bot that waited is asked for now.
    local_ = true;
    requester_->OnUnit(Unit(10, 1989));
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(BotSpawnRequesterTest, RespawnsADeadBotAfterItsDrawnDelay) {
    auto unit = Unit(10, 1989);
    // A spawned bot causes no request in OnUnit, so the one counted below can only come from the
    // death.
    unit->SpawnedData->IsSpawned = true;
    requester_->OnUnit(unit);
    requester_->OnDeath(10);
    EXPECT_EQ(drawn_, std::make_pair(3000, 5000));
    requester_->Tick(3.9f);
    EXPECT_TRUE(sent_.empty());
    requester_->Tick(0.2f);
    ASSERT_EQ(sent_.size(), 1u);
    // The request uses up the pending respawn: ten more seconds bring no second one.
    requester_->Tick(10);
    EXPECT_EQ(sent_.size(), 1u);
}

TEST_F(BotSpawnRequesterTest, NoRespawnOnceTheMasterLeftOrTheMatchEnded) {
    auto unit = Unit(10, 1989);
    unit->SpawnedData->IsSpawned = true;
    requester_->OnUnit(unit);
    requester_->OnDeath(10);
    // The bot was local when it died, so this shows that locality is asked again when the delay
    // runs out.
    local_ = false;
    requester_->Tick(5);
    EXPECT_TRUE(sent_.empty());

    local_ = true;
    requester_->OnDeath(10);
    // Stop drops the pending respawn and also shuts out new units: unit 11 is local and unspawned,
    // and would otherwise be asked for at once.
    requester_->Stop();
    requester_->Tick(5);
    requester_->OnUnit(Unit(11, 1988));
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(requester_->Pending(), 0u);
}

}  // namespace
}  // namespace fox::battle::ai
