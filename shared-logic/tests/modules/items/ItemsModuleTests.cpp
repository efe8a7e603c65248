/*
 * Checks how ItemsModule joins the definition tables into one list of records per item id. The
 * first two tests fill small Definitions by hand, build an engine over them and read
 * ItemDefinitionDatas from the module. The last one checks the same index over the sample game's
 * content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared-logic/definitions/Definitions.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::shared {
namespace {

template <class T>
std::shared_ptr<T> Row(const char* id) {
    auto row = std::make_shared<T>();
    row->Id = std::string(id);
    return row;
}

// The run-time class names of an item's records, in order.
std::vector<std::string> Records(const ItemsModule& module, const char* id) {
    std::vector<std::string> names;
    for (const auto& d : module.ItemDefinitionDatas.at(id)->Objects()) names.push_back(d->GetType().Name());
    return names;
}

TEST(ItemsModuleTest, JoinsEveryTableByItemInTableOrder) {
    auto defs = std::make_shared<Definitions>();
    // This row is pushed before the ItemDef, yet its record is expected fourth: the order follows
    // the tables, not the calls made here.
    defs->ItemShootDefs->push_back(Row<ItemShootDef>("A_1"));
    defs->ItemDefs->push_back(Row<shared::protocol::ItemDef>("A_1"));
    defs->ItemDefs->push_back(Row<shared::protocol::ItemDef>("B_1"));
    defs->ItemShootDefs->push_back(Row<ItemShootDef>("A_1"));
    defs->ItemReloadDefs->push_back(Row<ItemReloadDef>("A_1"));
    defs->ItemGroupDefs->push_back(Row<ItemGroupDef>("A_1"));
    // No ItemDef has this id, so the row must not create an entry; the count stays at 2, for A_1
    // and B_1.
    defs->ItemRarityDefs->push_back(Row<ItemRarityDef>("NOT_AN_ITEM"));
    SharedLogicCore engine(test::NewProfile(), defs);
    const ItemsModule& items = *engine.GetModule<ItemsModule>();

    ASSERT_EQ(items.ItemDefinitionDatas.Count(), 2u);
    EXPECT_EQ(Records(items, "A_1"), (std::vector<std::string>{"ItemDef", "ItemGroupDef", "ItemReloadDef",
                                                               "ItemShootDef", "ItemShootDef"}));
    // Index 3 is the first shoot record, after one ItemDef, one group and one reload record.
    EXPECT_EQ(items.ItemDefinitionDatas.at("A_1")->Objects()[3],
              (*defs->ItemShootDefs)[0]);  // page order within a table
    EXPECT_EQ(Records(items, "B_1"), std::vector<std::string>{"ItemDef"});
    EXPECT_FALSE(items.ItemDefinitionDatas.ContainsKey("NOT_AN_ITEM"));
}

TEST(ItemsModuleTest, TwoItemDefsWithOneIdEndTheSetUp) {
    auto defs = std::make_shared<Definitions>();
    defs->ItemDefs->push_back(Row<shared::protocol::ItemDef>("A_1"));
    defs->ItemDefs->push_back(Row<shared::protocol::ItemDef>("A_1"));
    // The row matches A_1, yet its record is not expected below: the repeated id stops the set-up
    // after A_1 got its entry and before any record is joined to it.
    defs->ItemGroupDefs->push_back(Row<ItemGroupDef>("A_1"));
    // The container reports the failed set-up and the engine goes on with what was indexed.
    SharedLogicCore engine(test::NewProfile(), defs);
    const ItemsModule& items = *engine.GetModule<ItemsModule>();
    ASSERT_EQ(items.ItemDefinitionDatas.Count(), 1u);
    EXPECT_TRUE(items.ItemDefinitionDatas.at("A_1")->Objects().empty());
}

TEST(ItemsModuleTest, TheSampleGameIndexesEveryItem) {
    test::InventoryTestGame game;
    const ItemsModule& items = *game.engine.GetModule<ItemsModule>();
    // Equal counts also show that no id occurs twice among the sample ItemDefs, since entries are
    // keyed by id.
    EXPECT_EQ(items.ItemDefinitionDatas.Count(), test::SampleDefinitions()->ItemDefs->size());
    for (const auto& [id, data] : items.ItemDefinitionDatas) {
        // Ends the test on an empty list, because the next lines read its first record.
        ASSERT_FALSE(data->Objects().empty());
        EXPECT_EQ(data->Objects()[0]->GetType().Name(), "ItemDef") << id;
        EXPECT_EQ(data->Objects()[0]->Id, id);
    }
}

}  // namespace
}  // namespace fox::shared
