/*
 * Tests the filters that narrow a list of candidate items for one case cell. Each test builds
 * candidates from short specs, runs a filter that removes entries from the list in place, and
 * compares the names left, in order. Filters that depend on the player read a sample game, which
 * the tests move on through signals or by writing item data directly. The rarity filter depends on
 * a random draw, so its tests fix the seed and compare the generator's state afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/modules/case/filters/CardItemFilter.h"
#include "shared-logic/modules/case/filters/GroupItemFilter.h"
#include "shared-logic/modules/case/filters/LevelFilter.h"
#include "shared-logic/modules/case/filters/LevelItemFilter.h"
#include "shared-logic/modules/case/filters/RarityItemFilter.h"
#include "shared-logic/modules/case/filters/UsedNameItemFilter.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/signals/AddExperienceSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

// Filled by position in the tests, so the field order matters: {"X", nullptr, -1, 5, 3} sets no
// group, no rarity, unlock 5 and max level 3.
struct Spec {
    const char* name = "X";
    const char* group = nullptr;
    int32_t rarity = -1;    // -1: no rarity record
    int32_t unlock = -1;    // -1: no lock record
    int32_t maxLevel = -1;  // -1: no max-level record
};

// A record that the spec leaves out stays a null pointer, which is how a filter meets an item
// without that definition. Zero counts as a real value, since the checks are >= 0.
std::shared_ptr<CaseItemsDataGroup> Candidate(const Spec& spec) {
    auto item = std::make_shared<CaseItemsDataGroup>();
    item->ItemNameDef = std::make_shared<ItemNameDef>();
    item->ItemNameDef->Name = spec.name;
    if (spec.group) {
        item->ItemGroupDef = std::make_shared<ItemGroupDef>();
        item->ItemGroupDef->Group = spec.group;
    }
    if (spec.rarity >= 0) {
        item->ItemRarityDef = std::make_shared<ItemRarityDef>();
        item->ItemRarityDef->Rarity = spec.rarity;
    }
    if (spec.unlock >= 0) {
        item->ItemLevelLockDef = std::make_shared<ItemLevelLockDef>();
        item->ItemLevelLockDef->UnlockLevel = spec.unlock;
    }
    if (spec.maxLevel >= 0) {
        item->ItemLevelMaxDef = std::make_shared<ItemLevelMaxDef>();
        item->ItemLevelMaxDef->MaxLevel = spec.maxLevel;
    }
    return item;
}

IItemFilter::Items Items(std::initializer_list<Spec> specs) {
    IItemFilter::Items items;
    for (const Spec& spec : specs) items.push_back(Candidate(spec));
    return items;
}

std::vector<std::string> Names(const IItemFilter::Items& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->Name());
    return names;
}

CompleteCellData CellOf(rt::Nullable<std::string> group) {
    CompleteCellData cell;
    cell.GroupId = std::move(group);
    return cell;
}

// Two modules built from one seed give the same draws, so a test can predict a filter's draw or
// replay it on a second module.
std::shared_ptr<RandomModule> RandomAt(int32_t seed) {
    auto random = std::make_shared<RandomModule>();
    auto state = std::make_shared<RandomModuleState>();
    state->RandomSeed = seed;
    random->SetState(state);
    return random;
}

// Finds by trial a seed whose first draw between 1 and sum is r. Each try needs a new module,
// because a draw moves the state on. The result holds for a filter only if its first draw uses the
// same range; with no such seed the test fails by exception.
int32_t FilterSeedFor(int32_t sum, int32_t r) {
    for (int32_t seed = 0; seed < RandomModule::MaxSeed; ++seed)
        if (RandomAt(seed)->RandomInt(1, sum + 1) == r) return seed;
    throw std::logic_error("no seed");
}

// Returns a list with one record, to which a test can append more. An empty perLevel still leaves
// a record with a step, which differs from having no record for the name.
std::shared_ptr<DefsList<ItemLevelLimitDef>> Limits(const char* name, int32_t step,
                                                    std::vector<int32_t> perLevel) {
    auto limit = std::make_shared<ItemLevelLimitDef>();
    limit->Id = name;
    limit->Name = name;
    limit->LevelStep = step;
    limit->LevelLimit = std::move(perLevel);
    auto list = std::make_shared<DefsList<ItemLevelLimitDef>>();
    list->push_back(limit);
    return list;
}

// The sample game whose level table gives exactly the levels listed, 100 experience apart (the first
// at 0), so a test can walk the player through chosen levels.
struct LevelledGame : test::InventoryTestGame {
    explicit LevelledGame(std::vector<int32_t> levels)
        : test::InventoryTestGame(test::NewProfile(), Defs(levels)) {}

    // Static because it runs while the base class is still being constructed, before any member of
    // this object may be used.
    static std::shared_ptr<Definitions> Defs(const std::vector<int32_t>& levels) {
        auto defs = std::make_shared<Definitions>(*test::SampleDefinitions());
        // The copied definitions still share their tables with the sample, so the level table is
        // replaced by a new list instead of being edited.
        defs->PlayerLevelsDefs = std::make_shared<DefsList<PlayerLevelsDef>>();
        for (size_t i = 0; i < levels.size(); ++i) {
            auto row = std::make_shared<PlayerLevelsDef>();
            row->Level = levels[i];
            row->Experience = static_cast<int32_t>(i) * 100;
            defs->PlayerLevelsDefs->push_back(row);
        }
        return defs;
    }
    std::shared_ptr<ExperienceModule> Experience() { return engine.GetModule<ExperienceModule>(); }
    // One signal gives exactly the gap between two rows, so the player climbs one row: from level
    // 5 to 10 in the list {0, 4, 5, 10}, not to 6.
    void NextLevel() { Send(std::make_shared<AddExperienceSharedLogicSignal>(100)); }
};

TEST(ItemFiltersTest, GroupFilterKeepsTheItemsUnderTheCellsGroup) {
    // C has no group and is dropped once the cell names one. E differs from the wanted prefix only
    // in its first letter's case.
    auto items = Items({{"A", "Weapon/Ranged/Primary/Rifle"},
                        {"B", "Equipment/Helmet/Helmet"},
                        {"C", nullptr},
                        {"D", "Weapons"},
                        {"E", "weapon/Melee"}});
    GroupItemFilter().Process(items, CellOf("Weapon"));
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "D"}));  // a prefix of the text, case-sensitive
    // A cell with a null group switches the filter off, so even the item without a group stays.
    auto all = Items({{"A", "Weapon"}, {"C", nullptr}});
    GroupItemFilter().Process(all, CellOf(nullptr));
    EXPECT_EQ(Names(all), (std::vector<std::string>{"A", "C"}));
}

TEST(ItemFiltersTest, UsedNameFilterKeepsTheFirstOfEachNameInEveryPass) {
    UsedNameItemFilter filter;
    auto items = Items({{"A", "first"}, {"B"}, {"A", "second"}, {"C"}});
    // Both A items have the same name, so the pointer is kept to prove that the first one
    // survived.
    const auto firstA = items[0];
    filter.Process(items, CellOf(nullptr));
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(items[0], firstA);
    // A new pass forgets the names of the last one.
    filter.Process(items, CellOf(nullptr));
    // If names were remembered between passes, this second pass would leave the list empty.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(ItemFiltersTest, LevelFilterPassesFromTheUnlockLevelBelowTheTop) {
    // The levels sit on both sides of each bound: 4 and 5 around the unlock level, 10 and 11
    // around the end at 5 + 2 * 3 = 11, and 998 and 999 around the top.
    LevelledGame game({0, 4, 5, 10, 11, 998, 999});
    LevelFilter bounded(game.Experience(), Limits("X", 2, {}));
    LevelFilter unbounded(game.Experience(), std::make_shared<DefsList<ItemLevelLimitDef>>());
    // Builds a new one-item list for each call, because Process removes the item when it fails.
    const auto passes = [](LevelFilter& filter, const Spec& spec) {
        auto items = Items({spec});
        filter.Process(items, CellOf(nullptr));
        return items.size() == 1;
    };
    struct Row {
        int32_t level;
        bool locked;  // unlock 5, step 2, 3 levels: 5 to 10
        bool free;    // no lock, limit or max records: 0 to 998
    };
    for (const Row& row : {Row{0, false, true}, Row{4, false, true}, Row{5, true, true}, Row{10, true, true},
                           Row{11, false, true}, Row{998, false, true}, Row{999, false, false}}) {
        // Stops the test if the walk and the table get out of step, since the later rows would
        // then check the wrong level.
        ASSERT_EQ(game.Experience()->Level(), row.level);
        EXPECT_EQ(passes(bounded, {"X", nullptr, -1, 5, 3}), row.locked) << "level " << row.level;
        EXPECT_EQ(passes(unbounded, {"Y"}), row.free) << "level " << row.level;
        if (row.level != 999) game.NextLevel();
    }
}

TEST(ItemFiltersTest, LevelItemFilterKeepsWhatCanStillBeLevelled) {
    test::InventoryTestGame game;
    LevelItemFilter filter(game.engine.GetModule<InventoryModule>());
    // Written straight into the item's own data, so the filter sees the new level without a
    // signal.
    game.Item("SMG_VIPER")->GetData<shared::protocol::LevelData>()->Level = 4;  // its last level
    auto items = Items({{"RIFLE_AR"}, {"SMG_VIPER"}, {"CURRENCY_SOFT"}, {"NOT_OWNED"}});
    filter.Process(items, CellOf(nullptr));
    // The rifle at 1 can reach 2; soft currency has no level; an item the player lacks passes.
    EXPECT_EQ(Names(items), (std::vector<std::string>{"RIFLE_AR", "CURRENCY_SOFT", "NOT_OWNED"}));
}

TEST(ItemFiltersTest, CardFilterKeepsItemsWithinTheirLevelsCardLimit) {
    LevelledGame game({1, 2});
    auto limits = Limits("SHOTGUN_BREAKER", 2, {20});
    for (const char* name : {"KNIFE_FANG", "HELMET_SCOUT", "NO_CARDS"}) {
        // Copies the first record, so its Id stays SHOTGUN_BREAKER and only Name tells the records
        // apart. The helmet's limit of 0 takes effect below, which needs a lookup by Name.
        auto limit = std::make_shared<ItemLevelLimitDef>(*limits->front());
        limit->Name = name;
        limit->LevelLimit =
            name == std::string("KNIFE_FANG") ? std::vector<int32_t>{} : std::vector<int32_t>{0};
        limits->push_back(limit);
    }
    // One filter serves the whole test, so it must read the card counts and the player's level
    // afresh in each Process call.
    CardItemFilter filter(game.engine.GetModule<InventoryModule>(), game.Experience(), limits);
    const auto kept = [&] {
        auto items = Items({{"SHOTGUN_BREAKER"}, {"KNIFE_FANG"}, {"SCOPE_X4"}, {"NO_CARDS"}});
        filter.Process(items, CellOf(nullptr));
        return Names(items);
    };
    const std::vector<std::string> all{"SHOTGUN_BREAKER", "KNIFE_FANG", "SCOPE_X4", "NO_CARDS"};
    // Level 1's limit is the first entry: 20 cards received pass, 21 do not. An empty limit list, no
    // limit record and an item that collects no cards pass.
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("SHOTGUN_BREAKER", 20));
    EXPECT_EQ(kept(), all);
    // The signal's number is a change, not a total: 20 + 1 = 21, one over the limit.
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("SHOTGUN_BREAKER", 1));
    EXPECT_EQ(kept(), (std::vector<std::string>{"KNIFE_FANG", "SCOPE_X4", "NO_CARDS"}));
    // Cards not received yet pass whatever the limit.
    auto helmet = Items({{"HELMET_SCOUT"}});
    game.Send(std::make_shared<ChangeItemCountSharedLogicSignal>("HELMET_SCOUT", 1));
    filter.Process(helmet, CellOf(nullptr));
    EXPECT_TRUE(helmet.empty());  // limit 0, one card received
    // Clearing the card id marks the cards as not received. The count is not touched here, yet the
    // same limit of 0 now lets the helmet through.
    game.Item("HELMET_SCOUT")->GetData<shared::protocol::ReceivedCardsData>()->CardItemId = nullptr;
    helmet = Items({{"HELMET_SCOUT"}});
    filter.Process(helmet, CellOf(nullptr));
    EXPECT_EQ(helmet.size(), 1u);
    // A level beyond the limits fails, whatever the cards.
    game.NextLevel();
    ASSERT_EQ(game.Experience()->Level(), 2);
    // NO_CARDS passed at level 1 and is dropped at level 2, as its list has one entry. The level
    // check must therefore come before the question of whether an item collects cards. The knife's
    // empty list still means no limit.
    EXPECT_EQ(kept(), (std::vector<std::string>{"KNIFE_FANG", "SCOPE_X4"}));
}

std::shared_ptr<DefsList<RarityChanceDef>> Chances(std::initializer_list<std::pair<int32_t, int32_t>> rows) {
    auto list = std::make_shared<DefsList<RarityChanceDef>>();
    for (const auto& [rarity, chance] : rows) {
        auto row = std::make_shared<RarityChanceDef>();
        row->Rarity = rarity;
        row->Chance = chance;
        list->push_back(row);
    }
    return list;
}

TEST(ItemFiltersTest, RarityFilterDrawsARarityAmongThoseTheItemsHave) {
    // The draw runs over 70 + 30 = 100. Counting the unused rarity 3 would make the sum 150 and
    // shift the results.
    const auto chances = Chances({{1, 70}, {2, 30}, {3, 50}});  // no item has rarity 3
    // r 1..70 is rarity 1, 71..100 rarity 2; items without a rarity go either way.
    for (const auto& [r, expected] : {std::pair<int32_t, std::vector<std::string>>{1, {"A", "C"}},
                                      {70, {"A", "C"}},
                                      {71, {"B"}},
                                      {100, {"B"}}}) {
        // A new module for each row makes the filter's draw the first one from the seed, which is
        // the draw the search matched. The four values are the two ends of each rarity's range.
        auto random = RandomAt(FilterSeedFor(100, r));
        RarityItemFilter filter(chances, random);
        // D has no rarity, so it is removed whichever rarity is drawn.
        auto items = Items({{"A", nullptr, 1}, {"B", nullptr, 2}, {"C", nullptr, 1}, {"D"}});
        filter.Process(items, CellOf(nullptr));
        EXPECT_EQ(Names(items), expected) << "r " << r;
    }
}

TEST(ItemFiltersTest, RarityFilterDrawsOnceEvenWhenOneRarityIsLeftAndNeverWithoutAMatch) {
    auto random = RandomAt(1234);
    // The replica is advanced by hand once for each draw expected of the filter; equal seeds then
    // prove the number of draws.
    auto replica = RandomAt(1234);
    RarityItemFilter filter(Chances({{1, 70}, {2, 30}}), random);
    auto items = Items({{"A", nullptr, 2}, {"B", nullptr, 2}});
    filter.Process(items, CellOf(nullptr));
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "B"}));
    replica->Random();
    EXPECT_EQ(random->State()->RandomSeed, replica->State()->RandomSeed);

    // Rarity 4 has no chance row and D has no rarity, so nothing can be drawn. The list stays
    // whole, D included, and the replica is not advanced.
    auto unmatched = Items({{"C", nullptr, 4}, {"D"}});
    filter.Process(unmatched, CellOf(nullptr));
    EXPECT_EQ(Names(unmatched), (std::vector<std::string>{"C", "D"}));
    EXPECT_EQ(random->State()->RandomSeed, replica->State()->RandomSeed);
    // Chances that are all 0: a draw, nothing removed.
    RarityItemFilter zero(Chances({{2, 0}}), random);
    // Both items have rarity 2, which does have a row, so this is a match with sum 0 and not the
    // case without a match above.
    zero.Process(items, CellOf(nullptr));
    EXPECT_EQ(Names(items), (std::vector<std::string>{"A", "B"}));
    replica->Random();
    EXPECT_EQ(random->State()->RandomSeed, replica->State()->RandomSeed);
}

}  // namespace
}  // namespace fox::shared
