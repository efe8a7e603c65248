/*
 * Checks how an item's upgrades are worked out from its equipment entry, its default upgrades and
 * an upgrade being tried on, and how the result becomes the data for building a weapon model. The
 * fixture collects items and makes an inventory from them, against which entries resolve their
 * upgrade ids. Later tests cover lookups by group and by card, and the equality rules of the
 * construction records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "match-network/tests/items/ItemTestSupport.h"

namespace fox::matchnet {
namespace {

using matchnet::protocol::InventoryUtils;
using matchnet::protocol::ItemList;

class InventoryUtilsTest : public ::testing::Test {
protected:
    std::shared_ptr<shared::protocol::Item> Add(test::ItemBuilder builder) {
        auto item = builder.Build();
        items_.push_back(item);
        return item;
    }
    // The defaults are names, not ids; they are looked up among the inventory's items only when
    // the upgrades are requested.
    std::shared_ptr<shared::protocol::Item> Gun(std::vector<std::string> defaults) {
        auto config = std::make_shared<matchnet::protocol::ItemDefaultUpgradesConfig>();
        config->Upgrades = std::move(defaults);
        test::ItemBuilder builder{1, "RIFLE", "Weapon/Ranged/Primary/Rifle"};
        builder.configs = std::make_shared<matchnet::protocol::ItemConfigsContainer>(
            std::vector<std::shared_ptr<matchnet::protocol::ItemConfigBase>>{config});
        return Add(builder);
    }
    // Each call replaces the inventory held by the fixture, so a reference from an earlier call
    // must not be used afterwards. Tests add their items first and then call it once.
    shared::protocol::Inventory& Inventory() {
        inventory_ = std::make_shared<shared::protocol::Inventory>(items_);
        return *inventory_;
    }
    // Keeps the order of the list, so comparing names also checks the order of the upgrades.
    static std::vector<std::string> Names(const ItemList& items) {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item->GetData<shared::protocol::DefIdData>()->Id.ValueOr(""));
        return names;
    }

    ItemList items_;
    std::shared_ptr<shared::protocol::Inventory> inventory_;
};

TEST_F(InventoryUtilsTest, ASelectedUpgradeReplacesTheInstalledOnesOfItsKindAtTheEnd) {
    auto gun = Gun({});
    Add({2, "SCOPE_A", "Sets/Upgrade/Scope"});
    Add({3, "BARREL", "Sets/Upgrade/Barrel"});
    Add({4, "SCOPE_B", "Sets/Upgrade/Scope"});
    auto tried = Add({5, "SCOPE_C", "Sets/Upgrade/Scope"});
    // Maps a key to the id of an installed upgrade: two scopes, with the barrel between them.
    auto entry = test::Entry(1, {{1, 2}, {2, 3}, {3, 4}});
    auto& inventory = Inventory();
    // Trying SCOPE_C removes both scopes, not just one, and puts the new one behind the barrel
    // that is left.
    EXPECT_EQ(Names(*InventoryUtils::GetUpgradesIncludeDefault(inventory, *gun, entry.get(), tried)),
              (std::vector<std::string>{"BARREL", "SCOPE_C"}));
    EXPECT_EQ(Names(*InventoryUtils::GetUpgrades(inventory, *gun, entry.get())),
              (std::vector<std::string>{"SCOPE_A", "BARREL", "SCOPE_B"}));
    // No entry means no installed upgrades, which gives an empty list and not a null one.
    EXPECT_TRUE(InventoryUtils::GetUpgrades(inventory, *gun, nullptr)->empty());
    EXPECT_EQ(Names(*InventoryUtils::GetUpgradesIncludeDefault(inventory, *gun, nullptr, tried)),
              (std::vector<std::string>{"SCOPE_C"}));
}

TEST_F(InventoryUtilsTest, DefaultsFillOnlyTheFreeKindsAndUnknownNamesAreSkippedUncached) {
    // GHOST matches no item in the inventory.
    auto gun = Gun({"SCOPE_IRON", "GHOST", "GRIP"});
    Add({2, "SCOPE_A", "Sets/Upgrade/Scope"});
    Add({3, "SCOPE_IRON", "Sets/Upgrade/Scope"});
    Add({4, "GRIP", "Sets/Upgrade/Grip"});
    auto entry = test::Entry(1, {{1, 2}});
    auto& inventory = Inventory();
    // SCOPE_A already takes the scope kind, so the default SCOPE_IRON is left out, while the free
    // grip kind gets its default after the installed upgrades.
    EXPECT_EQ(Names(*InventoryUtils::GetUpgradesIncludeDefault(inventory, *gun, entry.get(), nullptr)),
              (std::vector<std::string>{"SCOPE_A", "GRIP"}));
    // With nothing installed, both known defaults come through in the order of the config.
    EXPECT_EQ(Names(*InventoryUtils::GetUpgradesIncludeDefault(inventory, *gun, nullptr, nullptr)),
              (std::vector<std::string>{"SCOPE_IRON", "GRIP"}));
    // Only names that were found are remembered; a failed lookup leaves no entry behind.
    EXPECT_TRUE(inventory.DefaultUpgradeCache.contains("GRIP"));
    EXPECT_FALSE(inventory.DefaultUpgradeCache.contains("GHOST"));
}

TEST_F(InventoryUtilsTest, TheDefaultsCacheBelongsToItsInventory) {
    auto gun = Gun({"GRIP"});
    auto first = Add({4, "GRIP", "Sets/Upgrade/Grip"});
    auto& firstInventory = Inventory();
    EXPECT_EQ((*InventoryUtils::GetUpgradesIncludeDefault(firstInventory, *gun, nullptr, nullptr))[0], first);
    // Another account's inventory finds its own grip.
    items_ = {gun};
    // Same id and same name as the first grip but another object. A cache shared between
    // inventories and keyed by name would hand back the first one.
    auto second = Add({4, "GRIP", "Sets/Upgrade/Grip"});
    // Made apart from the fixture's own inventory, so the first one stays alive while the second
    // is checked.
    shared::protocol::Inventory other(items_);
    EXPECT_EQ((*InventoryUtils::GetUpgradesIncludeDefault(other, *gun, nullptr, nullptr))[0], second);
}

TEST_F(InventoryUtilsTest, AnItemWithoutAModelHasNoUpgradesAndNoConstructionData) {
    test::ItemBuilder builder{1, "KNIFE", "Weapon/Melee"};
    builder.prefab = "";
    auto knife = Add(builder);
    Add({2, "SCOPE_A", "Sets/Upgrade/Scope"});
    auto entry = test::Entry(1, {{1, 2}});
    auto& inventory = Inventory();
    // The result itself is missing here, unlike the empty list for a gun without an entry, so
    // callers have to test it before use. The upgrade listed in the entry makes no difference.
    EXPECT_FALSE(InventoryUtils::GetUpgradesIncludeDefault(inventory, *knife, entry.get(), nullptr));
    EXPECT_FALSE(InventoryUtils::GetUpgrades(inventory, *knife, entry.get()));
    EXPECT_EQ(InventoryUtils::GetWeaponConstructData(inventory, knife, entry.get(), nullptr), nullptr);
}

TEST_F(InventoryUtilsTest, ConstructionDataTakesItsLayerAndPathsFromTheDefinitions) {
    auto gun = Gun({});
    Add({2, "SCOPE_A", "Sets/Upgrade/Scope"});
    auto pistol = Add({3, "PISTOL", "Weapon/Ranged/Additional/Pistol"});
    auto knife = Add({4, "KNIFE", "Weapon/Melee"});
    auto& inventory = Inventory();
    auto entry = test::Entry(1, {{1, 2}});
    auto data = InventoryUtils::GetWeaponConstructData(inventory, gun, entry.get(), nullptr);
    ASSERT_NE(data, nullptr);
    // The last parts of the group path do not name the layer directly: a primary weapon gets two
    // layers, while the pistol and the knife below get one each.
    EXPECT_EQ(*data->ConstructionLayer.Layers, (std::vector<std::string>{"Primary", "Secondary"}));
    EXPECT_TRUE(data->EnableOnLoad);
    EXPECT_EQ(data->BodyPath, "Prefabs/Weapons/X/RIFLE");
    // A path is the item's prefab folder followed by its definition name.
    EXPECT_EQ(data->UpgradesPaths, (std::vector<std::string>{"Prefabs/Weapons/X/SCOPE_A"}));
    auto again = InventoryUtils::GetWeaponConstructData(inventory, gun, entry.get(), nullptr);
    // Two separately built results are equal when their content is; without the entry the scope
    // path is gone, and so is the equality.
    EXPECT_TRUE(data->Equals(*again));
    EXPECT_FALSE(data->Equals(*InventoryUtils::GetWeaponConstructData(inventory, gun, nullptr, nullptr)));
    auto side = InventoryUtils::GetWeaponConstructData(inventory, pistol, nullptr, nullptr);
    EXPECT_EQ(*side->ConstructionLayer.Layers, std::vector<std::string>{"Additional"});
    // Of the guns, only the primary one is switched on as soon as it is loaded.
    EXPECT_FALSE(side->EnableOnLoad);
    EXPECT_EQ(
        *InventoryUtils::GetWeaponConstructData(inventory, knife, nullptr, nullptr)->ConstructionLayer.Layers,
        std::vector<std::string>{"Melee"});
}

TEST_F(InventoryUtilsTest, ItemsOfAGroupPathAndCards) {
    Gun({});
    Add({2, "SCOPE_A", "Sets/Upgrade/Scope"});
    Add({3, "SCOPE_B", "Sets/Upgrade/Scope"});
    auto& inventory = Inventory();
    // The path may match further inside the group: the items are in Sets/Upgrade/Scope, and the
    // search leaves out the first part.
    EXPECT_EQ(InventoryUtils::GetCurrentItemsDefsByPath(inventory, "Upgrade/Scope").size(), 2u);
    EXPECT_TRUE(InventoryUtils::GetCurrentItemsDefsByPath(inventory, "Equipment").empty());
    // An unknown card gives null, whereas an unknown item id further down throws.
    EXPECT_EQ(InventoryUtils::GetCardItemForItem(inventory, "7"), nullptr);
    inventory.CardItemsMap["7"] = items_[1];
    EXPECT_EQ(InventoryUtils::GetCardItemForItem(inventory, "7"), items_[1]);
    EXPECT_TRUE(InventoryUtils::GetTestStatus(*items_[0]));
    EXPECT_THROW(InventoryUtils::ItemById(inventory, 99), std::invalid_argument);
}

TEST(ConstructionLayerTest, EqualElementByElementInOrder) {
    matchnet::protocol::ConstructionLayer main{std::vector<std::string>{"Primary", "Secondary"}};
    matchnet::protocol::ConstructionLayer same{std::vector<std::string>{"Primary", "Secondary"}};
    matchnet::protocol::ConstructionLayer reversed{std::vector<std::string>{"Secondary", "Primary"}};
    matchnet::protocol::ConstructionLayer none;
    EXPECT_TRUE(main == same);
    EXPECT_FALSE(main == reversed);
    // A layer without a list equals nothing, not even itself, although its hash is a plain 0.
    EXPECT_FALSE(none == none);
    EXPECT_EQ(none.GetHashCode(), 0);
    EXPECT_EQ(main.GetHashCode(), same.GetHashCode());
}

TEST(WeaponConstructDataTest, UpgradePathsSplitAtSemicolonsAndCompareInOrder) {
    auto gun = test::ItemBuilder(1, "RIFLE", "Weapon/Rifle").Build();
    // Folder and name are joined with a slash, which lets the cases below place semicolons inside,
    // before and after a path.
    auto Upgrade = [](std::int32_t id, const std::string& prefab, const std::string& name) {
        test::ItemBuilder builder(id, name);
        builder.prefab = prefab;
        return builder.Build();
    };
    auto two = Upgrade(2, "Up/A;Up", "B");  // "Up/A;Up/B"
    auto padded = Upgrade(3, ";Up", "C;");  // ";Up/C;"
    auto none = Upgrade(4, "", "D");
    protocol::WeaponConstructData data(gun, {two, none, padded});
    // One upgrade may bring several paths, and the empty pieces around a semicolon are dropped.
    // The upgrade without a prefab adds nothing, so three upgrades give three paths: two, none and
    // one.
    EXPECT_EQ(data.UpgradesPaths, (std::vector<std::string>{"Up/A", "Up/B", "Up/C"}));

    // Another rifle object with id 9, and without the upgrade that adds no path. It is still
    // equal, because the resulting paths count and not the items behind them.
    protocol::WeaponConstructData same(test::ItemBuilder(9, "RIFLE", "Weapon/Rifle").Build(), {two, padded});
    protocol::WeaponConstructData reordered(gun, {padded, two});
    EXPECT_TRUE(data.Equals(same));
    EXPECT_EQ(data.GetHashCode(), same.GetHashCode());
    // The same paths in the order C, A, B make a different weapon.
    EXPECT_FALSE(data.Equals(reordered));
    // Stops the test here on null, since the next line goes through the pointer.
    ASSERT_NE(data._ItemGroupDef, nullptr);
    EXPECT_EQ(data._ItemGroupDef->GroupArray().back(), "Rifle");
}

}  // namespace
}  // namespace fox::matchnet
