/*
 * Checks how upgrades change an item's statistics. A value has three parts, given to Cv in the
 * order base, factor and addend, and the upgrades are applied to the item's value one after
 * another in list order. The helpers build upgrades that carry a chosen definition, and the tests
 * compare the final number, its truncation and what is logged for incomplete upgrades.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/definitions/records/ItemEquipmentDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"

namespace fox::matchnet {
namespace {

using matchnet::protocol::DefinitionExtensions;
using matchnet::protocol::ItemList;
using test::Cv;

std::shared_ptr<shared::protocol::Item> Upgrade(rt::List<std::shared_ptr<shared::protocol::Def>> defs) {
    test::ItemBuilder builder{1, "UPGRADE", "Sets/Upgrade/Scope"};
    builder.defs = std::move(defs);
    return builder.Build();
}

// A null value is allowed and gives an upgrade that has the definition but lacks the statistic.
std::shared_ptr<shared::protocol::Item> HpUpgrade(std::shared_ptr<shared::ComplexValue> hp) {
    auto def = test::Def<shared::ItemEquipmentDef>("UP_1");
    def->Hp = std::move(hp);
    return Upgrade({def});
}

shared::ItemEquipmentDef Equipment(std::shared_ptr<shared::ComplexValue> hp) {
    shared::ItemEquipmentDef def;
    def.Hp = std::move(hp);
    return def;
}

TEST(DefinitionExtensionsTest, UpgradesScaleThenAddInOrderAndABaseValueEndsTheWalk) {
    struct Case {
        const char* name;
        std::shared_ptr<shared::ComplexValue> base;
        std::vector<std::shared_ptr<shared::ComplexValue>> upgrades;
        int expected;
    };
    // Order matters: 30 × 1.5 + 10 = 55, but (30 + 10) × 1.5 = 60. An upgrade with a base of its
    // own replaces the result so far and ends the walk, so 30 × 2 becomes 12 and the later 100 is
    // not added. Parts that are zero or negative have no effect.
    const std::vector<Case> cases{
        {"base plus add, mul ignored", Cv(30, 0, 5), {}, 35},
        {"mul then add", Cv(30), {Cv(0, 1.5f), Cv(0, 0, 10)}, 55},
        {"add then mul", Cv(30), {Cv(0, 0, 10), Cv(0, 1.5f)}, 60},
        {"base value replaces and stops", Cv(30), {Cv(0, 2), Cv(12), Cv(0, 0, 100)}, 12},
        {"negative parts are absent", Cv(30), {Cv(0, -0.5f, -4)}, 30},
        {"scale and add in one upgrade", Cv(10), {Cv(0, 2, 1)}, 21},
    };
    for (const auto& c : cases) {
        ItemList upgrades;
        for (const auto& value : c.upgrades) upgrades.push_back(HpUpgrade(value));
        EXPECT_EQ(DefinitionExtensions::GetHp(Equipment(c.base), &upgrades), c.expected) << c.name;
    }
}

TEST(DefinitionExtensionsTest, IntegerResultsTruncateAndExcludeBaseTruncatesTheDifference) {
    shared::ItemShootDef shoot;
    shoot.MaxAmmo = Cv(29.9f);
    // Null stands for no upgrades at all, and 29.9 is cut, not rounded up to 30.
    EXPECT_EQ(DefinitionExtensions::GetMaxAmmo(shoot, nullptr), 29);
    ItemList upgrades{HpUpgrade(Cv(0, 0, 25.5f))};
    // The difference is cut, not the two totals: 125.5 - 100 = 25.5 gives 25.
    EXPECT_EQ(DefinitionExtensions::GetHpExcludeBase(Equipment(Cv(100)), &upgrades), 25);
    EXPECT_EQ(DefinitionExtensions::GetHp(Equipment(Cv(100)), &upgrades), 125);
}

// Supplies log(). It needs its own suite name, because GoogleTest does not allow TEST and TEST_F
// to share one.
class DefinitionExtensionsLogTest : public core::testing::CoreEngineTest {};

TEST_F(DefinitionExtensionsLogTest, UpgradesWithoutTheKindAreSkippedAndAMissingModifierIsLogged) {
    auto shootOnly = Upgrade({test::Def<shared::ItemShootDef>("S_1")});
    auto noHp = HpUpgrade(nullptr);
    // One upgrade lacks the definition, one lacks the value and one is null. None of them may stop
    // the walk, so the last still adds its 5 to the 10.
    ItemList upgrades{shootOnly, noHp, nullptr, HpUpgrade(Cv(0, 0, 5))};
    EXPECT_EQ(DefinitionExtensions::GetHp(Equipment(Cv(10)), &upgrades), 15);
    EXPECT_TRUE(log().Contains("Cant get modifier for ItemEquipmentDef from <b>UP_1</b>"));
    // The statistic missing on the item itself is the caller's fault.
    EXPECT_THROW(DefinitionExtensions::GetHp(Equipment(nullptr), nullptr), rt::NullReferenceException);
}

TEST(DefinitionExtensionsTest, DamageUpgradesAddTheirArmorModifierPartByPart) {
    shared::ItemDamageDef gun;
    gun.Damage = Cv(20);
    auto upgrade = test::Def<shared::ItemDamageDef>("D_1");
    upgrade->Damage = Cv(0, 0, 3);
    upgrade->ArmorDamageMod = Cv(0, 1.5f, 1);
    // The addends 3 and 1 are summed before anything is applied. Applying damage first and the
    // modifier second would give (20 + 3) × 1.5 + 1 = 35.5 instead of 34.
    ItemList upgrades{Upgrade({upgrade})};
    // The modifier is {0, 1.5, 4}: 20 × 1.5 + 4.
    EXPECT_FLOAT_EQ(DefinitionExtensions::GetDamage(gun, &upgrades), 34.0f);
    shared::ItemUpgradeDef price;
    price.UpgradePrice = 70;
    // The stored price comes back unchanged, whatever the 5 passed along with it.
    EXPECT_EQ(DefinitionExtensions::GetUpgradePrice(price, 5), 70);
}

}  // namespace
}  // namespace fox::matchnet
