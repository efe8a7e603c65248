/*
 * Checks the key storage's two countdowns, one for the refill and one for the automatic addition.
 * A test stores an amount and the moments when each is due, loads the global keys service, and
 * then moves time or fires a match reward while watching timers, requests and log. The countdowns
 * wait for the shared clock, and they end when the storage reaches its limit of 10 or the service
 * is unloaded.
 */
#include <gtest/gtest.h>

#include "battle/startup/RewardsStartupEntries.h"
#include "battle/tests/rewards/RewardsTestSupport.h"
#include "shared-logic/data/PointType.h"

namespace fox::battle::rewards::testing {
namespace {

using Ids = std::vector<std::string>;

class KeysStorageTest : public RewardsTest {};

TEST_F(KeysStorageTest, AMomentAlreadyPastGivesAZeroTimerAndAnImmediateRequest) {
    // The state is stored before the service loads, because loading is what starts the countdowns.
    // The refill was due ten seconds ago, the automatic addition is due in half an hour.
    StoreKeys(3, Now() - 10 * kSecond, Now() + 1800 * kSecond);
    auto keys = LoadKeys();
    EXPECT_EQ(keys->LastCaseAmount(), 3);
    EXPECT_EQ(keys->ClientKeysData()->AchievementKeysDefByType.Count(), 40u);
    // The shared clock is ready already: the missed keys, then both countdowns, at once.
    EXPECT_TRUE(Warned("<color=green>Sharedtime is initialized!</color>"));
    EXPECT_EQ(fired["RequestMissedAutoKeysSharedLogicSignal"], 1);
    EXPECT_TRUE(Logged("Start refill keys timer for <b>-10</b> sec"));
    EXPECT_TRUE(Logged("Start auto add storage keys timer for <b>1800</b> sec"));
    // The log shows the raw difference of -10, while the timer itself is cut to 0 and so runs out
    // on the next step.
    EXPECT_EQ(TimerDuration("RefillTimer"), 0.0f);
    EXPECT_EQ(TimerDuration("AutoAddTimer"), 1800.0f);

    step().Step();
    EXPECT_EQ(fired["RefillStorageKeysSharedLogicSignal"], 1);
    // The refill takes the storage from 3 straight to the limit, not up by one key.
    EXPECT_EQ(keys->KeysModule()->StorageKeysAmount(), 10);
    // The full storage stops both countdowns.
    EXPECT_TRUE(Warned("Keys storage is full. stop all timers"));
    EXPECT_EQ(TimerIds(), Ids{});
}

TEST_F(KeysStorageTest, WithBothMomentsAbsentNoTimerRunsAndEachStartWarns) {
    auto keys = LoadKeys();
    EXPECT_TRUE(Warned("Cant start timer for refill keys because of KeysModule.RefillKeysTime is null!"));
    EXPECT_TRUE(Warned("Cant start timer for auto add keys because of KeysModule.AutoAddKeysTime is null!"));
    EXPECT_EQ(TimerIds(), Ids{});
    // A minute passes to show that an absent moment means no request at all, and not one that is
    // due at once.
    step().FastForward(60.0);
    EXPECT_EQ(fired["RefillStorageKeysSharedLogicSignal"], 0);
    EXPECT_EQ(fired["AutoAddStorageKeysSharedLogicSignal"], 0);
}

TEST_F(KeysStorageTest, ARewardBelowTheLimitRestartsBothCountdownsAndTheLimitEndsThem) {
    StoreKeys(9, std::nullopt, std::nullopt);
    auto keys = LoadKeys();
    int started = 0;
    int filled = 0;
    auto startedLink = keys->KeysTimerStarted.Subscribe([&] { ++started; });
    auto filledLink = keys->StorageKeysFilled.Subscribe([&] { ++filled; });
    std::vector<std::int32_t> earned;
    auto addedLink = keys->KeysAdded.Subscribe([&](const std::vector<shared::AchievementKeysData>&,
                                                   std::int32_t e, std::int32_t) { earned.push_back(e); });
    step().Step();
    // The storage is below the limit but has no due moments, so no countdown runs until the reward
    // below starts both.
    EXPECT_EQ(TimerIds(), Ids{});

    auto match = std::make_shared<shared::AddAchievementKeysSharedLogicSignal>();
    match->Points = std::vector<shared::protocol::PointType>{};
    match->MatchResult = shared::MatchResult::Lose;
    // Even a lost match without points and in fourth place earns one key, which is enough to start
    // the countdowns.
    match->PlaceInTeam = 4;
    bus_->FireSignal(match);
    EXPECT_EQ(earned, std::vector<std::int32_t>{1});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(TimerDuration("RefillTimer"), 14400.0f);
    EXPECT_EQ(TimerDuration("AutoAddTimer"), 1800.0f);

    // One second past the 1800 of the automatic addition and far short of the 14400 of the refill,
    // so just the first of them can run out.
    step().FastForward(1801.0);
    EXPECT_EQ(fired["AutoAddStorageKeysSharedLogicSignal"], 1);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(keys->KeysModule()->StorageKeysAmount(), 10);
    EXPECT_TRUE(Warned("Keys storage is full. stop all timers"));
    // The refill had more than three hours left; reaching the limit removed it too.
    EXPECT_EQ(TimerIds(), Ids{});
}

TEST_F(KeysStorageTest, ALateSharedClockDelaysTheMissedKeysRequest) {
    // Set before loading, since with a ready clock the service would send its request at once.
    time->Inited = false;
    StoreKeys(5, std::nullopt, Now() + 600 * kSecond);
    LoadKeys();
    step().StepFrames(30);
    EXPECT_EQ(fired["RequestMissedAutoKeysSharedLogicSignal"], 0);
    EXPECT_FALSE(Warned("<color=green>Sharedtime is initialized!</color>"));
    EXPECT_EQ(TimerIds(), Ids{});

    time->Inited = true;
    step().Step();
    EXPECT_EQ(fired["RequestMissedAutoKeysSharedLogicSignal"], 1);
    EXPECT_TRUE(Warned("<color=green>Sharedtime is initialized!</color>"));
    // Only the automatic addition has a stored moment here, so the refill gets no timer.
    EXPECT_EQ(TimerIds(), Ids{"AutoAddTimer"});
    step().StepFrames(5);
    // The clock stays ready in these frames too, and the request must still be sent just once.
    EXPECT_EQ(fired["RequestMissedAutoKeysSharedLogicSignal"], 1);
}

TEST_F(KeysStorageTest, UnloadingStopsTheCountdownsAndTheRepublishing) {
    StoreKeys(5, Now() + 3600 * kSecond, Now() + 600 * kSecond);
    auto keys = LoadKeys();
    step().Step();
    EXPECT_EQ(TimerIds().size(), 2u);
    int added = 0;
    auto link = keys->KeysAdded.Subscribe(
        [&](const std::vector<shared::AchievementKeysData>&, std::int32_t, std::int32_t) { ++added; });
    keys->UnloadService();
    EXPECT_EQ(TimerIds(), Ids{});
    auto match = std::make_shared<shared::AddAchievementKeysSharedLogicSignal>();
    match->MatchResult = shared::MatchResult::Win;
    match->PlaceInTeam = 1;
    // The rules may still answer this signal; the unloaded service must no longer pass the result
    // on through KeysAdded.
    bus_->FireSignal(match);
    EXPECT_EQ(added, 0);
}

TEST(KeysStartupEntriesTest, BothKeysServicesAreBoundByTheirNames) {
    std::vector<std::string> names;
    for (const auto& [name, factory] : startup::Entries()) names.push_back(name);
    // Comparing the whole list fixes the order as well as the names: the global service comes
    // before the game one.
    EXPECT_EQ(names, (std::vector<std::string>{"KeysGlobalContextService", "KeysGameContextService"}));
}

}  // namespace
}  // namespace fox::battle::rewards::testing
