/*
 * Takes experience through the rules to the level-up rewards the menu hands out, and checks on its
 * own the function that lists a level's items. The fixture builds the rules, the signal router and
 * a menu container, and writes two kinds of bus signal as text into one list, so that their order
 * relative to each other can be compared. A test changes the EXPERIENCE item, runs the scheduled
 * delivery, then fires the claim signal to move past the reward on show. Each test loads the
 * service itself, because the moment of loading relative to the gain is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/common/signals/RewardSignals.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/rewards/LevelUpRewardService.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/modules/rewardlevel/LevelRewardItems.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace level_up_reward_tests {

// Joins the items as Id:Count with single spaces, in the reward's own order, such as
// "CURRENCY_SOFT:300 CURRENCY_HARD:7". A reward without items gives an empty string.
std::string ItemsText(const shared::IReward& reward) {
    std::string out;
    for (const auto& item : reward.RewardItems())
        out += (out.empty() ? "" : " ") + item->Id() + ":" + std::to_string(item->Count());
    return out;
}

// The level-up rewards over the sample game's rules (levels at 0, 100, 250 experience; level 2 gives
// 300 soft, 7 hard and unlocks SCOPE_RED_DOT and ARMORKIT at item level 1; level 3 350 soft, a bronze
// case, two frag grenades and its upgrades) with the real rules router.
class LevelUpRewardServiceTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        // Both handlers append to the same list, which is what lets a test see gains arriving
        // before the ready line. The reward is dereferenced here, so the signal must carry one.
        bus->Subscribe<RewardReadySignal>(
            [this](const RewardReadySignal& s) { heard.push_back("ready " + ItemsText(*s.Reward)); }, this);
        bus->Subscribe<battle::rewards::CurrencyGainLocalSignal>(
            [this](const battle::rewards::CurrencyGainLocalSignal& s) {
                EXPECT_EQ(s.SourceGain, battle::rewards::CurrencySourceGain::LevelUp);
                heard.push_back("gain " + s.CurrencyType + " " + std::to_string(s.Amount));
            },
            this);
    }
    // The handlers capture the fixture, so they have to leave the bus before it is destroyed. The
    // null check covers a SetUp that stopped before the context was made.
    void TearDown() override {
        if (menuContext) menuContext->UnloadService();
        bus->UnSubscribeFromAll(this);
    }
    // Sends the change to the rules and then runs the scheduled signals by hand, since no game
    // loop does it here.
    void Gain(std::int32_t experience) {
        game->Send(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            rt::Nullable<std::string>("EXPERIENCE"), experience));
        game->engine.OnExecuteScheduled().Invoke();
    }
    // Call it once per test, after SetUp has made the menu container. The result is also kept in
    // the fixture.
    std::shared_ptr<LevelUpRewardService> Load() {
        service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<LevelUpRewardService>(*menu);
        return service;
    }
    // Read from the rules' module and not from the service, so the tests can compare what was
    // claimed with what is on show.
    std::int32_t RewardLevel() { return game->engine.GetModule<shared::RewardLevelModule>()->RewardLevel(); }

    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    std::shared_ptr<LevelUpRewardService> service;
    std::vector<std::string> heard;
};

// Two levels at once: the second is granted only after the first is claimed, each with its own
// claim of the reward level, its items and its currencies' gains in one batch.
TEST_F(LevelUpRewardServiceTest, LevelsReachedTogetherAreGrantedOneClaimAtATime) {
    Load();
    // 260 passes both the 100 and the 250 threshold, so levels 2 and 3 fall due from a single
    // change.
    Gain(260);
    ASSERT_TRUE(service->CurrentReward());
    EXPECT_EQ(service->CurrentReward()->Level, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"gain CURRENCY_SOFT 300", "gain CURRENCY_HARD 7",
                                               "ready CURRENCY_SOFT:300 CURRENCY_HARD:7 SCOPE_RED_DOT:1 "
                                               "ARMORKIT:1"}));
    // The rules already stand at 2 while the reward is still on show: the claim goes out when a
    // reward is granted, not when the player takes it. Level 3 is the one left in the queue.
    EXPECT_EQ(RewardLevel(), 2);
    EXPECT_EQ(service->Queued(), 1u);
    const auto signals = RoutedSignals();
    ASSERT_GE(signals.size(), 5u);
    // Counted from the end, because earlier signals may precede the claim: with 6 signals the
    // claim is at index 1 and its items at 2 to 5. The assertion above keeps the unsigned
    // subtraction from wrapping.
    const std::size_t claim = signals.size() - 5;  // the claim, then its four items
    EXPECT_TRUE(std::dynamic_pointer_cast<shared::NextRewardLevelSharedLogicSignal>(signals[claim]));
    for (std::size_t i = claim + 1; i < signals.size(); ++i) {
        EXPECT_TRUE(std::dynamic_pointer_cast<shared::ChangeItemCountSharedLogicSignal>(signals[i]));
    }

    heard.clear();
    // No delivery runs between this signal and the checks, so the queued level must be granted
    // while the signal is being handled.
    bus->FireSignal(ui::GetRewardSignal{});
    ASSERT_TRUE(service->CurrentReward());
    EXPECT_EQ(service->CurrentReward()->Level, 3);
    EXPECT_EQ(RewardLevel(), 3);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "gain CURRENCY_SOFT 350");

    heard.clear();
    bus->FireSignal(ui::GetRewardSignal{});
    EXPECT_FALSE(service->CurrentReward());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(RewardLevel(), 3);
}

// A level reached while the menu was away is handed out when it loads, and only once.
TEST_F(LevelUpRewardServiceTest, LevelsReachedBeforeTheMenuAreHandedOutAtLoad) {
    // 120 passes 100 but not 250, so only level 2 is due, and its delivery has already run when
    // the service is created.
    Gain(120);
    Load();
    ASSERT_TRUE(service->CurrentReward());
    EXPECT_EQ(service->CurrentReward()->Level, 2);
    bus->FireSignal(ui::GetRewardSignal{});
    EXPECT_FALSE(service->CurrentReward());
    EXPECT_EQ(service->Queued(), 0u);
    EXPECT_EQ(RewardLevel(), 2);
}

// Builds definitions from rows of level, reward and count. Row order is kept, because the merge
// under test depends on it.
shared::DefsList<shared::PlayerLevelsRewardDef> Listed(
    std::vector<std::tuple<std::int32_t, const char*, std::int32_t>> rows) {
    shared::DefsList<shared::PlayerLevelsRewardDef> out;
    for (const auto& [level, reward, count] : rows) {
        auto def = std::make_shared<shared::PlayerLevelsRewardDef>();
        def->Level = level;
        def->Reward = std::string(reward);
        def->Count = count;
        out.push_back(def);
    }
    return out;
}

// A level's items: listed entries merged by item in order of first appearance, then the upgrades by
// name (a second unlock of one item raises the level reached), unknown upgrades left out and named.
TEST(LevelRewardItems, ListedEntriesMergeAndUpgradesFollowByName) {
    // For level 4 the soft currency rows 100 and 50 become one item of 150 in the first position,
    // although other rows lie between them. The level 5 row is ignored.
    const auto listed = Listed({{4, "CURRENCY_SOFT", 100},
                                {4, "GRENADE_FRAG", 2},
                                {5, "CURRENCY_HARD", 9},
                                {4, "CURRENCY_SOFT", 50}});
    shared::DefsList<shared::PlayerLevelsGeneratedRewardDef> unlocked;
    for (const auto& [id, itemLevel, unlockLevel] : std::vector<std::tuple<const char*, int, int>>{
             {"RIFLE_AR_2", 2, 4}, {"x", 1, 4}, {"RIFLE_AR_3", 3, 4}, {"SMG_VIPER_1", 1, 5}}) {
        auto def = std::make_shared<shared::PlayerLevelsGeneratedRewardDef>();
        def->Id = std::string(id);
        def->ItemLevel = itemLevel;
        def->UnlockLevel = unlockLevel;
        unlocked.push_back(def);
    }
    // Cuts the id at its last underscore, so RIFLE_AR_2 and RIFLE_AR_3 both become RIFLE_AR. An
    // empty optional marks the id as unknown, which puts it in Missing.
    const auto nameOf = [](const std::string& id) -> std::optional<std::string> {
        if (id == "x") return std::nullopt;
        return id.substr(0, id.rfind('_'));
    };
    const shared::LevelRewardItems four = shared::LevelRewardItemsOf(&listed, &unlocked, 4, nameOf);
    ASSERT_EQ(four.Items.size(), 3u);
    EXPECT_EQ(four.Items[0].Id, "CURRENCY_SOFT");
    EXPECT_EQ(four.Items[0].Count, 150);
    EXPECT_EQ(four.Items[0].ItemLevel, -1);
    EXPECT_EQ(four.Items[1].Id, "GRENADE_FRAG");
    EXPECT_EQ(four.Items[2].Id, "RIFLE_AR");
    EXPECT_EQ(four.Items[2].Count, 1);
    // The merged upgrade keeps the item level of its first unlock, 2, while the second raises only
    // the maximum, to 3. Listed entries carry -1 instead.
    EXPECT_EQ(four.Items[2].ItemLevel, 2);
    EXPECT_EQ(four.Items[2].MaxUnlockedLevel, 3);
    EXPECT_EQ(four.Missing, std::vector<std::string>{"x"});
    EXPECT_TRUE(shared::LevelRewardItemsOf(&listed, &unlocked, 7, nameOf).Items.empty());
    EXPECT_TRUE(shared::LevelRewardItemsOf(nullptr, nullptr, 4, nameOf).Items.empty());
}

}  // namespace level_up_reward_tests
}  // namespace fox::menu::testing
