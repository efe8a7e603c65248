/*
 * Checks how an item is picked for a bot from a map of definition bundles, given a group, the
 * bot's level and a cap. Spec describes a bundle in one line, Bundle turns it into definitions and
 * Defs puts several into the map. The consumable strategy is tested by direct calls, as its choice
 * is fixed. The other strategy draws at random, so most of its tests ask over many seeded draws
 * whether a given bundle ever comes up. The two also fail differently: out_of_range from the
 * first, runtime_error from the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "match-network/protocol/loadout/ConsumableSelectionStrategy.h"
#include "match-network/protocol/loadout/NotConsumableSelectionStrategy.h"
#include "shared-logic/definitions/records/ItemDef.h"

namespace fox::matchnet::loadout {
namespace {

// One bundle in short form. An empty unlock or rarity leaves that definition out entirely, which
// is not the same as giving it the value 0.
struct Spec {
    std::string id;
    std::string group;
    std::string name;
    std::optional<int> unlock;
    std::optional<int> rarity;
};

// The item, group and name definitions are always present; level lock and rarity are added only
// when given, so tests can cover bundles without them.
std::shared_ptr<shared::protocol::ItemDefinitionData> Bundle(const Spec& s) {
    shared::protocol::ItemDefinitionData::DefList defs;
    auto item = std::make_shared<shared::protocol::ItemDef>();
    item->Id = s.id;
    defs.push_back(item);
    auto group = std::make_shared<shared::ItemGroupDef>();
    group->Group = s.group;
    defs.push_back(group);
    auto name = std::make_shared<shared::ItemNameDef>();
    name->Name = s.name;
    defs.push_back(name);
    if (s.unlock) {
        auto lock = std::make_shared<shared::ItemLevelLockDef>();
        lock->UnlockLevel = *s.unlock;
        defs.push_back(lock);
    }
    if (s.rarity) {
        auto rarity = std::make_shared<shared::ItemRarityDef>();
        rarity->Rarity = *s.rarity;
        defs.push_back(rarity);
    }
    return std::make_shared<shared::protocol::ItemDefinitionData>(defs);
}

// Keys each bundle by its full id, level suffix included, so the variants of one item are separate
// entries.
GroupedDefs Defs(std::initializer_list<Spec> specs) {
    GroupedDefs defs;
    for (const auto& s : specs) defs.Add(s.id, GroupedDef(Bundle(s)));
    return defs;
}

std::string IdOf(const std::shared_ptr<shared::protocol::ItemDefinitionData>& d) {
    return GroupedDef::DefinitionId(*d);
}

TEST(GroupedDefTest, LevelIsTheNumberAfterTheLastUnderscore) {
    // Only the last underscore counts, so the one inside rifle_ak is harmless. A missing, empty or
    // non-numeric suffix gives 0 rather than an error, and a minus sign is read as part of the
    // number.
    EXPECT_EQ(GroupedDef::ParseLevel("rifle_ak_3"), 3);
    EXPECT_EQ(GroupedDef::ParseLevel("knife"), 0);
    EXPECT_EQ(GroupedDef::ParseLevel("rifle_x"), 0);
    EXPECT_EQ(GroupedDef::ParseLevel("rifle_"), 0);
    EXPECT_EQ(GroupedDef::ParseLevel("rifle_-2"), -2);
}

TEST(ConsumableSelectionTest, TakesTheHighestUnlockedLevelAndFailsWhenNothingIsUnlocked) {
    // heal_9 has the highest level but no unlock level, and it is never chosen, so a missing lock
    // does not mean unlocked.
    auto defs = Defs({{"heal_1", "Consumable/Heal", "heal", 1, {}},
                      {"heal_2", "Consumable/Heal", "heal", 5, {}},
                      {"heal_3", "Consumable/Heal", "heal", 9, {}},
                      {"heal_9", "Consumable/Heal", "heal", {}, {}}});
    ConsumableSelectionStrategy strategy;
    // At bot level 6 the unlock levels 1 and 5 are reached and 9 is not, so heal_2 wins. At 9
    // heal_3 is included: reaching the unlock level exactly is enough, and the cap of 2 does not
    // hold back level 3.
    EXPECT_EQ(IdOf(strategy.GetItem(defs, "Heal", 6, 2)), "heal_2");
    EXPECT_EQ(IdOf(strategy.GetItem(defs, "Heal", 9, 2)), "heal_3");
    EXPECT_THROW(strategy.GetItem(defs, "Heal", 0, 2), std::out_of_range);
}

TEST(ConsumableSelectionTest, EqualLevelsKeepTheMapOrder) {
    // Both are level 2 and unlocked, so the first one met in the map must stay when the second
    // only equals it.
    auto defs = Defs({{"a_2", "Consumable/Grenade", "a", 1, {}}, {"b_2", "Consumable/Grenade", "b", 1, {}}});
    ConsumableSelectionStrategy strategy;
    EXPECT_EQ(IdOf(strategy.GetItem(defs, "Grenade", 3, 2)), "a_2");
}

// Whether one bundle is ever drawn, over enough seeded draws to see any accepted one.
bool Drawable(const GroupedDefs& defs, const std::string& group, int level, const std::string& id,
              int cap = 3) {
    // A fixed seed makes the answer repeatable. A false result means the bundle did not come up in
    // 400 draws, or that GetItem threw because nothing was suitable, which the catch below turns
    // into false as well.
    rt::Random random(7);
    NotConsumableSelectionStrategy strategy(random);
    try {
        for (int i = 0; i < 400; ++i)
            if (IdOf(strategy.GetItem(defs, group, level, cap)) == id) return true;
    } catch (const std::runtime_error&) {
    }
    return false;
}

TEST(NotConsumableSelectionTest, RarityFourOnlyAboveLevelTwentyFourAndNeverSR) {
    // base_1 has no rarity and is open from level 1, so there is something to draw even when the
    // others are excluded. The two rarity 4 items differ in their group, which is what decides
    // between them at level 30.
    auto defs = Defs({{"base_1", "Weapon/Primary", "base", 1, {}},
                      {"legend_1", "Weapon/Primary", "legend", 1, 4},
                      {"special_1", "Weapon/Primary/SR", "special", 1, 4}});
    EXPECT_TRUE(Drawable(defs, "Primary", 30, "legend_1"));
    EXPECT_FALSE(Drawable(defs, "Primary", 30, "special_1"));
    EXPECT_FALSE(Drawable(defs, "Primary", 24, "legend_1"));
}

TEST(NotConsumableSelectionTest, LevelTwelveWindow) {
    // half 6: variants 2..6 of accepted items; a level-1 base only when basic.
    auto defs = Defs({{"helmet_1", "Body/Helmet", "helmet", 50, {}},
                      {"gun_1", "Weapon/Primary", "gun", 2, {}},
                      {"gun_2", "Weapon/Primary", "gun", 2, {}},
                      {"gun_6", "Weapon/Primary", "gun", 2, {}},
                      {"gun_7", "Weapon/Primary", "gun", 2, {}},
                      {"late_1", "Weapon/Primary", "late", 13, {}},
                      {"late_3", "Weapon/Primary", "late", 13, {}},
                      {"orphan_3", "Weapon/Primary", "orphan", 2, {}}});
    // The unlock level of 50 does not hold the helmet back at bot level 12, unlike the late items
    // below.
    EXPECT_TRUE(Drawable(defs, "Helmet", 12, "helmet_1"));
    // gun_1 is unlocked but below the window of 2 to 6, and gun_7 is above it. gun_2 and gun_6
    // show that both ends of the window are included.
    EXPECT_FALSE(Drawable(defs, "Primary", 12, "gun_1"));
    EXPECT_TRUE(Drawable(defs, "Primary", 12, "gun_2"));
    EXPECT_TRUE(Drawable(defs, "Primary", 12, "gun_6"));
    EXPECT_FALSE(Drawable(defs, "Primary", 12, "gun_7"));
    EXPECT_FALSE(Drawable(defs, "Primary", 12, "late_3"));    // its base is not unlocked at 12
    EXPECT_FALSE(Drawable(defs, "Primary", 12, "orphan_3"));  // no base variant before it
}

TEST(NotConsumableSelectionTest, CapDropsTheLowestVariant) {
    auto defs = Defs({{"gun_1", "Weapon/Primary", "gun", 2, {}},
                      {"gun_2", "Weapon/Primary", "gun", 2, {}},
                      {"gun_3", "Weapon/Primary", "gun", 2, {}},
                      {"knife_1", "Weapon/Melee", "knife", 1, {}},
                      {"knife_2", "Weapon/Melee", "knife", 1, {}},
                      {"knife_3", "Weapon/Melee", "knife", 1, {}}});
    // Three variants against a cap of 2: the lowest is dropped and knife_2 and knife_3 stay. With
    // a cap of 3 nothing has to go, and knife_1 can be drawn again.
    EXPECT_FALSE(Drawable(defs, "Melee", 12, "knife_1", 2));
    EXPECT_TRUE(Drawable(defs, "Melee", 12, "knife_2", 2));
    EXPECT_TRUE(Drawable(defs, "Melee", 12, "knife_3", 2));
    EXPECT_TRUE(Drawable(defs, "Melee", 12, "knife_1", 3));
}

TEST(NotConsumableSelectionTest, CharacterOnlyAtItsUnlockLevelAndEquipBoxTakesEveryLevel) {
    auto defs = Defs({{"hero_1", "Char", "hero", 7, {}},
                      {"box_5", "EquipBox", "box", 40, {}},
                      {"box_1", "Other/EquipBox", "box2", 40, {}}});
    // The bot level has to equal the unlock level of 7. One level higher is already an error, so
    // this is not the usual minimum.
    EXPECT_TRUE(Drawable(defs, "Char", 7, "hero_1"));
    EXPECT_THROW(
        {
            rt::Random random(1);
            NotConsumableSelectionStrategy(random).GetItem(defs, "Char", 8, 2);
        },
        std::runtime_error);
    // A bot of level 1 gets both boxes despite their unlock level of 40, and box_5 needs no box_1
    // of the same name. The group matches as the whole path and also as its last part.
    EXPECT_TRUE(Drawable(defs, "EquipBox", 1, "box_5"));
    EXPECT_TRUE(Drawable(defs, "EquipBox", 1, "box_1"));
}

TEST(NotConsumableSelectionTest, NothingSuitableRaisesTheGroupError) {
    // The gun unlocks at 20 and the bot is level 12, so no candidate is left.
    auto defs = Defs({{"gun_1", "Weapon/Primary", "gun", 20, {}}});
    rt::Random random(3);
    NotConsumableSelectionStrategy strategy(random);
    try {
        strategy.GetItem(defs, "Primary", 12, 2);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The text carries the group, bot level and cap as they were passed in, so a change in its
        // wording breaks this test.
        EXPECT_STREQ(e.what(), "Cant find item def for item group Primary bot level 12 capAmount 2");
    }
}

TEST(NotConsumableSelectionTest, RarityWeightsFavourCommonItems) {
    auto defs = Defs({{"common_1", "Body/Helmet", "common", 1, 1}, {"rare_1", "Body/Helmet", "rare", 1, 2}});
    rt::Random random(12345);
    NotConsumableSelectionStrategy strategy(random);
    int first = 0;
    // Chosen to give a round expectation: 29700 * 288 / 297 = 28800.
    const int draws = 29700;
    for (int i = 0; i < draws; ++i)
        if (IdOf(strategy.GetItem(defs, "Helmet", 5, 2)) == "common_1") ++first;
    // 288/297 of the draws, within a few standard deviations (about 30 draws).
    EXPECT_NEAR(first, 28800, 150);
    // A bundle without a rarity weighs 100, the same as rarity 0, while rarity 3 weighs 1.
    EXPECT_EQ(NotConsumableSelectionStrategy::RarityWeight(*Bundle({"x_1", "A", "x", {}, {}})), 100);
    EXPECT_EQ(NotConsumableSelectionStrategy::RarityWeight(*Bundle({"x_1", "A", "x", {}, 3})), 1);
    EXPECT_EQ(NotConsumableSelectionStrategy::RarityWeight(*Bundle({"x_1", "A", "x", {}, 0})), 100);
    EXPECT_EQ((NotConsumableSelectionStrategy::LevelRange{6, 2}.ToString()), "LR Max: 6 Min 2");
}

}  // namespace
}  // namespace fox::matchnet::loadout
