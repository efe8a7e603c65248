/*
 * Feeds small hand-made definitions through the construct tables of DefaultInventoryConstructor
 * and checks what comes out. Defs makes the definitions, Build runs them against the rows of
 * ConstructActions on a fresh inventory, and Shape turns a built item into a list of component
 * names. One test compares those lists per item group, the other reads the starting values inside
 * the components. No state passes from one build to the next, so the cases may run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/ReceivedCardsData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemUpgradeDef.h"
#include "shared-logic/modules/inventory/DefaultInventoryConstructor.h"

namespace fox::shared {
namespace {

// Holds one group record, and with upgrade set also a blank ItemUpgradeDef after it.
// Defs("Equipment/Helmet", true) therefore carries two records, and the presence of the second is
// what the helmet cases vary.
shared::protocol::ItemDefinitionData Defs(const char* group, bool upgrade = false) {
    shared::protocol::ItemDefinitionData d;
    auto g = std::make_shared<ItemGroupDef>();
    g->Group = std::string(group);
    d.Defs->push_back(g);
    if (upgrade) d.Defs->push_back(std::make_shared<ItemUpgradeDef>());
    return d;
}

// The item built by every row of the definitions table that accepts the definitions.
shared::protocol::Inventory::ItemList Build(const shared::protocol::ItemDefinitionData& defs, int32_t level,
                                            int32_t amount) {
    shared::protocol::Inventory inventory;
    // The loop does not stop at the first match. If two rows accepted the same definitions, two
    // items would come back and the size check in the test would fail, so the rows must exclude
    // one another for these groups.
    for (const auto& [test, add] : DefaultInventoryConstructor::ConstructActions())
        if (test(defs)) add(inventory, "X", level, amount);
    // The list is returned by value and holds shared pointers, so the items outlive the local
    // inventory.
    return inventory.Items();
}

// The run-time class names of the item's components, in order.
std::vector<std::string> Shape(const shared::protocol::Item& item) {
    std::vector<std::string> names;
    // A cast to a reference throws std::bad_cast when it fails, so a component outside rt::Object
    // ends the test instead of leaving a gap in the names.
    for (const auto& d : *item.Datas) names.push_back(dynamic_cast<rt::Object&>(*d).GetType().Name());
    return names;
}

TEST(DefaultInventoryConstructorTest, EachKindHasItsComponents) {
    struct Case {
        const char* group;
        bool upgrade;
        std::vector<std::string> shape;
    };
    const std::vector<std::string> item{"IdIntData",     "DefIdData",         "LevelData",
                                        "UnlockData",    "ReceivedCardsData", "WrappedDefinitionsData",
                                        "ItemConfigData"};
    // Vectors compare element by element, so a component in the wrong place fails as surely as a
    // missing one. The helmet appears twice: without the upgrade record it loses UnlockData and
    // ReceivedCardsData. An empty shape means that no row accepts the group, as for the group
    // starting in lower case.
    const Case cases[] = {
        {"Weapon/Ranged/Rifle", false, item},
        {"Equipment/Helmet", true, item},
        {"Equipment/Helmet",
         false,
         {"IdIntData", "DefIdData", "LevelData", "WrappedDefinitionsData", "ItemConfigData"}},
        {"Consumable/Grenade",
         false,
         {"IdIntData", "DefIdData", "LevelData", "AmountData", "UnlockData", "WrappedDefinitionsData",
          "ItemConfigData"}},
        {"Sets/Upgrade/Scope",
         false,
         {"IdIntData", "DefIdData", "LevelData", "AmountData", "UnlockData", "ReceivedCardsData",
          "WrappedDefinitionsData", "ItemConfigData"}},
        {"Currency/Soft",
         false,
         {"IdIntData", "DefIdData", "CurrencyData", "WrappedDefinitionsData", "ItemConfigData"}},
        {"Experience",
         false,
         {"IdIntData", "DefIdData", "AmountData", "WrappedDefinitionsData", "ItemConfigData"}},
        {"EquipBox",
         false,
         {"IdIntData", "DefIdData", "EquipmentData", "DefaultSelectedData", "WrappedDefinitionsData",
          "ItemConfigData"}},
        {"Case/Shop",
         false,
         {"IdIntData", "DefIdData", "AmountData", "WrappedDefinitionsData", "ItemConfigData"}},
        {"Contract/Slot",
         false,
         {"IdIntData", "DefIdData", "UnlockData", "WrappedDefinitionsData", "ItemConfigData"}},
        {"Packs/Shop", false, {}},
        {"weapon/lower-case", false, {}},
    };
    for (const Case& c : cases) {
        auto items = Build(Defs(c.group, c.upgrade), 1, 3);
        if (c.shape.empty()) {
            EXPECT_TRUE(items.empty()) << c.group;
            continue;
        }
        // ASSERT leaves the test here, since items[0] below needs an element.
        ASSERT_EQ(items.size(), 1u) << c.group;
        EXPECT_EQ(Shape(*items[0]), c.shape) << c.group << (c.upgrade ? " with upgrade" : "");
    }
}

TEST(DefaultInventoryConstructorTest, ValuesOfTheKinds) {
    // at(0) throws when no row accepted the definitions, so a missing item shows up as an
    // exception and not as a bad read.
    auto grenade = Build(Defs("Consumable/Grenade"), 1, 3).at(0);
    EXPECT_EQ(grenade->GetData<shared::protocol::AmountData>()->Amount, 3);
    EXPECT_EQ(grenade->GetData<shared::protocol::LevelData>()->Level, 1);
    EXPECT_TRUE(grenade->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    EXPECT_TRUE(grenade->GetData<shared::protocol::UnlockData>()->UnlockedFor->empty());

    // Level 2 reaches LevelData, while the amount of 3 has nowhere to go: a helmet has no
    // AmountData.
    auto helmet = Build(Defs("Equipment/Helmet", true), 2, 3).at(0);
    EXPECT_FALSE(helmet->GetData<shared::protocol::UnlockData>()->IsUnlocked);
    EXPECT_EQ(helmet->GetData<shared::protocol::LevelData>()->Level, 2);

    auto box = Build(Defs("EquipBox"), 0, 0).at(0);
    // The id is 1 although level and amount are both 0, so it is taken from neither argument.
    EXPECT_EQ(box->GetData<shared::protocol::EquipmentData>()->EquipmentId, 1);
    EXPECT_TRUE(box->GetData<shared::protocol::EquipmentData>()->ItemEquips->empty());
    EXPECT_TRUE(box->GetData<shared::protocol::DefaultSelectedData>()->IsDefaultSelected);

    // A case starts at 0 even when 5 is passed in, whereas experience keeps the 5 and has no
    // component for the level.
    EXPECT_EQ(Build(Defs("Case/Shop"), 0, 5).at(0)->GetData<shared::protocol::AmountData>()->Amount, 0);
    EXPECT_EQ(Build(Defs("Experience"), 4, 5).at(0)->GetData<shared::protocol::AmountData>()->Amount, 5);

    // The level-one table has no equipment box row.
    DefaultItemDef record;
    record.Name = std::string("EQUIPMENT_BOX");
    shared::protocol::Inventory inventory;
    // Here the test half of a row gets the definitions and the add half gets the record, so the
    // record's name alone cannot bring a box in.
    for (const auto& [test, add] : DefaultInventoryConstructor::DefaultConstructActions())
        if (test(Defs("EquipBox"))) add(inventory, record);
    EXPECT_TRUE(inventory.Items().empty());
}

}  // namespace
}  // namespace fox::shared
