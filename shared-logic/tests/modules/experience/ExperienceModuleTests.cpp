/*
 * Checks how experience becomes a level and what follows from it: reward levels falling due and
 * tutorials opening. Experience is the count of an inventory item, and the level is worked out
 * from it with the level table, so the tests send count or experience signals and read the level
 * back. Module events are only scheduled while a signal runs; they reach the events list when
 * OnExecuteScheduled is invoked, which Add does and a bare Send does not. Two tests also build
 * further engines from a prepared or reloaded profile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/random/RandomModule.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/modules/tutorial/TutorialModule.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "shared-logic/signals/UpgradeLevelDependendItemsSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

// The sample game with its own level table: (1, 0), (2, 100), (3, 300), and three tutorials.
std::shared_ptr<Definitions> Game() {
    // The copy still points to the sample's own lists, so the level and tutorial tables are
    // replaced by new objects; pushing rows into the copied pointers would change the source's
    // lists as well.
    auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
    defs->PlayerLevelsDefs = std::make_shared<DefsList<PlayerLevelsDef>>();
    for (auto [level, experience] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
        auto row = std::make_shared<PlayerLevelsDef>();
        row->Level = level;
        row->Experience = experience;
        defs->PlayerLevelsDefs->push_back(row);
    }
    defs->TutorialDefs = std::make_shared<DefsList<TutorialDef>>();
    defs->TutorialDefDict = std::make_shared<DefsMap<TutorialDef>>();
    for (auto [id, min, max] : {std::tuple{"ONE_TO_THREE", 1, 3}, {"FROM_TWO", 2, 9}, {"FROM_FOUR", 4, 9}}) {
        auto row = std::make_shared<TutorialDef>();
        row->Id = id;
        row->MinLevel = min;
        row->MaxLevel = max;
        defs->TutorialDefs->push_back(row);
        defs->TutorialDefDict->Add(id, row);
    }
    return defs;
}

// The sample game with a written record of the experience and reward level events, in the order of
// delivery. Levels due are joined into one line, so a jump over two levels reads "due 2 3".
struct Experience : test::InventoryTestGame {
    Experience() : test::InventoryTestGame(test::NewProfile(), Game()) {
        module = engine.GetModule<ExperienceModule>();
        rewards = engine.GetModule<RewardLevelModule>();
        module->ExperienceUpdated->Subscribe(
            [this](int32_t amount) { events.push_back("added " + std::to_string(amount)); });
        module->LevelUpdated->Subscribe([this] { events.push_back("level up"); });
        rewards->OnDeltaChanged->Subscribe([this](const std::vector<int32_t>& levels) {
            std::string line = "due";
            for (int32_t level : levels) line += " " + std::to_string(level);
            events.push_back(line);
        });
    }
    void Add(int32_t experience) {
        Send(std::make_shared<AddExperienceSharedLogicSignal>(experience));
        engine.OnExecuteScheduled().Invoke();
    }
    std::shared_ptr<ExperienceModule> module;
    std::shared_ptr<RewardLevelModule> rewards;
    std::vector<std::string> events;
};

TEST(ExperienceModuleTest, ExperienceRaisesTheLevelThroughTheLevelTable) {
    Experience game;
    EXPECT_EQ(game.module->Experience(), 0);
    EXPECT_EQ(game.module->Level(), 1);
    EXPECT_EQ(game.module->NextLevelExperience(), 100);
    EXPECT_EQ(game.module->PreviousLevelExperience(), 0);

    game.Add(150);
    EXPECT_EQ(game.module->Experience(), 150);
    EXPECT_EQ(game.Amount("EXPERIENCE"), 150);
    EXPECT_EQ(game.module->Level(), 2);
    EXPECT_EQ(game.module->NextLevelExperience(), 300);
    EXPECT_EQ(game.module->PreviousLevelExperience(), 100);

    // 150 + 150 gives exactly 300, the threshold of level 3, so reaching the number is enough to
    // have the level.
    game.Add(150);
    EXPECT_EQ(game.module->Level(), 3);
    // The last row reached: the next level's experience keeps its old value.
    EXPECT_EQ(game.module->NextLevelExperience(), 300);
    // 1300 points lie beyond the table: the level stays at 3 and the delivery holds only the added
    // amount, with no level up and no line of levels due.
    game.Add(1000);
    EXPECT_EQ(game.module->Level(), 3);
    // Delivered action by action: the level-up made with the new state waited for the first delivery.
    EXPECT_EQ(game.events, (std::vector<std::string>{"added 150", "level up", "level up", "due 2",
                                                     "added 150", "level up", "due 2 3", "added 1000"}));
}

// Listens on the signal bus itself, where signals are heard while they run, so the order of the
// inner steps shows. 120 points pass the 100 of level 2, which is why the last step carries level
// 2.
TEST(ExperienceModuleTest, AddingExperienceChangesTheItemThenLevelsThenMovesLevelDependentItems) {
    Experience game;
    std::vector<std::string> order;
    auto& bus = *game.engine.SignalBus();
    bus.Subscribe<ChangeItemCountSharedLogicSignal>(
        [&order](const std::shared_ptr<ChangeItemCountSharedLogicSignal>& s) {
            order.push_back("count " + *s->Id + " " + std::to_string(s->Amount));
        },
        &order);
    bus.Subscribe<UpgradeLevelDependendItemsSignal>(
        [&order](const UpgradeLevelDependendItemsSignal& s) {
            order.push_back("items " + std::to_string(s.Level));
        },
        &order);
    game.Add(120);
    EXPECT_EQ(order, (std::vector<std::string>{"count EXPERIENCE 120", "items 2"}));
}

// The level follows the experience on every path, so a running engine and one rebuilt from the
// stored profile agree on it (tutorials, contracts, offers and reward levels read it).
TEST(ExperienceModuleTest, TheLevelFollowsEveryCountChangeAsAReloadedProfileComputesIt) {
    Experience game;
    game.Add(320);
    ASSERT_EQ(game.module->Level(), 3);
    // 320 - 300 leaves 20, below the 100 of level 2: the level can fall, and by more than one row
    // at once.
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("EXPERIENCE", -300));
    EXPECT_EQ(game.module->Experience(), 20);
    EXPECT_EQ(game.module->Level(), 1);
    // Delivers what is still waiting, so the next change, from 20 to 110 points, can be measured
    // as exactly one more level up.
    game.engine.OnExecuteScheduled().Invoke();
    const auto levelUps = [&] { return std::count(game.events.begin(), game.events.end(), "level up"); };
    const auto before = levelUps();
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("EXPERIENCE", 90));
    EXPECT_EQ(game.module->Level(), 2);  // a count change levels up as an addition does
    game.engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(levelUps(), before + 1);

    // The module keeps no state: a new profile stores nil, and stored bytes come back unchanged.
    game.engine.SerializedState();
    EXPECT_TRUE(game.engine.Profile()->ModulesDict->at("ExperienceModule").IsNull());
    auto profile = Serializer::Deserialize<S::UserProfile>(game.engine.SerializedState());
    EXPECT_TRUE(profile->ModulesDict->at("ExperienceModule").IsNull());
    test::InventoryTestGame nil(profile, Game());
    EXPECT_EQ(nil.engine.GetStateControlHash(), game.engine.GetStateControlHash());
    (*profile->ModulesDict)["ExperienceModule"] = rt::Bytes{0x91, 0x05};
    // The module's stored entry now holds other bytes. The experience is still 110 because it
    // comes from the item count, and the bytes are handed back as they were.
    test::InventoryTestGame reloaded(profile, Game());
    auto module = reloaded.engine.GetModule<ExperienceModule>();
    EXPECT_EQ(module->Experience(), 110);
    EXPECT_EQ(module->Level(), game.module->Level());
    EXPECT_EQ(module->SerializedState(), (rt::Bytes{0x91, 0x05}));
}

TEST(ExperienceModuleTest, WithoutAnExperienceItemTheLevelIsTheFirstRowAndAddingKeepsNothing) {
    // No items are defined, so there is nowhere to keep experience. The event still reports the 10
    // asked for, nothing is logged, and the count stays 0 at level 1.
    auto defs = std::make_shared<Definitions>();
    auto row = std::make_shared<PlayerLevelsDef>();
    row->Level = 1;
    defs->PlayerLevelsDefs->push_back(row);
    test::InventoryTestGame game(test::NewProfile(), defs);
    auto module = game.engine.GetModule<ExperienceModule>();
    EXPECT_EQ(module->Level(), 1);
    std::vector<int32_t> added;
    module->ExperienceUpdated->Subscribe([&added](int32_t amount) { added.push_back(amount); });
    game.Send(std::make_shared<AddExperienceSharedLogicSignal>(10));
    game.engine.OnExecuteScheduled().Invoke();
    EXPECT_TRUE(game.log.empty());
    EXPECT_EQ(added, std::vector<int32_t>{10});
    EXPECT_EQ(module->Experience(), 0);
    EXPECT_EQ(module->Level(), 1);
}

TEST(RewardLevelModuleTest, LevelUpsScheduleTheLevelsDueAndCollectingMovesOn) {
    Experience game;
    EXPECT_EQ(game.rewards->RewardLevel(), 1);  // the level when the state was made
    game.Add(320);                              // from 1 straight to 3
    EXPECT_EQ(game.events.back(), "due 2 3");
    // Collecting moves the reward level on by one, from 1 to 2; the needed level stays 3, so level
    // 3 is still to be collected.
    game.Send(std::make_shared<NextRewardLevelSharedLogicSignal>());
    EXPECT_EQ(game.rewards->RewardLevel(), 2);
    auto state = std::dynamic_pointer_cast<RewardLevelModuleState>(game.rewards->RawState());
    EXPECT_EQ(state->NeedLevel, 3);

    // A stored state of 2 whose player reaches 5 at once: 3, 4 and 5 are due.
    auto defs = Game();
    // Adds level 4 at 800 and level 5 at 1000, so 1000 points land exactly on level 5.
    for (int32_t level : {4, 5}) {
        auto row = std::make_shared<PlayerLevelsDef>();
        row->Level = level;
        row->Experience = level * 200;
        defs->PlayerLevelsDefs->push_back(row);
    }
    auto profile = test::NewProfile();
    auto stored = std::make_shared<RewardLevelModuleState>();
    // The state has to be in the profile before the engine is built from it. The levels due then
    // start after the stored 2, though the player, without experience, is at level 1.
    stored->CurrentLevel = stored->NeedLevel = 2;
    (*profile->ModulesDict)["RewardLevelModule"] = platform::LZ4MessagePackSerializer::Serialize(stored);
    test::InventoryTestGame other(profile, defs);
    std::vector<std::vector<int32_t>> due;
    other.engine.GetModule<RewardLevelModule>()->OnDeltaChanged->Subscribe(
        [&due](const std::vector<int32_t>& levels) { due.push_back(levels); });
    other.Send(std::make_shared<AddExperienceSharedLogicSignal>(1000));
    other.engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(due, (std::vector<std::vector<int32_t>>{{3, 4, 5}}));
}

TEST(RewardLevelModuleTest, ADamagedStoredStateIsLoggedAndKept) {
    Experience game;
    // Moves the reward level to 2 first: a fresh state has 1, so the last check can tell a kept
    // state from one made anew.
    game.Send(std::make_shared<NextRewardLevelSharedLogicSignal>());
    game.log.clear();
    game.rewards->SerializedState(rt::Bytes{0xc1});
    ASSERT_EQ(game.log.size(), 1u);
    // Searching at position 0 matches only the start of the line, so the cause written after it
    // may vary.
    EXPECT_EQ(game.log[0].rfind("Something wrong with RewardLevelModule because of: ", 0), 0u) << game.log[0];
    EXPECT_EQ(game.rewards->RewardLevel(), 2);
}

TEST(TutorialModuleTest, ATutorialIsAvailableOnlyInsideItsLevelRange) {
    Experience game;
    auto tutorials = game.engine.GetModule<TutorialModule>();
    const auto available = [&] {
        std::string line;
        for (const char* id : {"ONE_TO_THREE", "FROM_TWO", "FROM_FOUR"})
            if (tutorials->CheckTutorialAvailable(id)) line += std::string(line.empty() ? "" : " ") + id;
        return line;
    };
    EXPECT_EQ(available(), "ONE_TO_THREE");
    game.Add(100);
    EXPECT_EQ(available(), "ONE_TO_THREE FROM_TWO");
    // 300 points make level 3, the upper end of the first range, which still counts as inside;
    // FROM_FOUR cannot open, as this table ends at 3.
    game.Add(200);
    EXPECT_EQ(available(), "ONE_TO_THREE FROM_TWO");
    auto defs = Game();
    auto row = std::make_shared<PlayerLevelsDef>();
    row->Level = 4;
    row->Experience = 400;
    defs->PlayerLevelsDefs->push_back(row);
    test::InventoryTestGame higher(test::NewProfile(), defs);
    // The added row lets 400 points reach level 4 in one step, past the first range and onto the
    // lower end of the last. No delivery is needed before the checks.
    higher.Send(std::make_shared<AddExperienceSharedLogicSignal>(400));
    auto t = higher.engine.GetModule<TutorialModule>();
    EXPECT_FALSE(t->CheckTutorialAvailable("ONE_TO_THREE"));
    EXPECT_TRUE(t->CheckTutorialAvailable("FROM_FOUR"));
}

}  // namespace
}  // namespace fox::shared
