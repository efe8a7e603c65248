#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "scene-scripts/inventory/InventoryItemTemplate.h"
#include "scene-scripts/inventory/InventoryItemsManager.h"

namespace fox::scenescripts::testing {
namespace inventory_items_tests {

class SwordTemplate final : public InventoryItemTemplate {
    FOX_INLINE_CLASS(SwordTemplate, "Tests.Inventory.SwordTemplate", InventoryItemTemplate)
};
class Sword final : public InventoryItemOf<SwordTemplate> {
    FOX_INLINE_CLASS(Sword, "Tests.Inventory.Sword", InventoryItem)
};
class LanternTemplate final : public InventoryItemTemplate {
    FOX_INLINE_CLASS(LanternTemplate, "Tests.Inventory.LanternTemplate", InventoryItemTemplate)
};

// An "Items" folder of a sword (7), a lantern (3) whose item class does not exist and an axe (9) made
// as a sword, in a resource root of the test's own.
class InventoryItemsTest : public core::testing::CoreEngineTest {
protected:
    InventoryItemsTest() {
        InventoryItemsManager::Reset();
        std::filesystem::create_directories(Folder());
        Write("A_Sword", R"({"$type": "Tests.Inventory.SwordTemplate", "_ID": 7, "Name": "Sword", )"
                         R"("Description": "A plain blade"})");
        Write("B_Lantern", R"({"$type": "Tests.Inventory.LanternTemplate", "_ID": 3, "Name": "Lantern"})");
        Write("C_Axe", R"({"$type": "Tests.Inventory.SwordTemplate", "_ID": 9, "Name": "Axe"})");
        engine().resources().set_root(root_);
    }
    ~InventoryItemsTest() override {
        InventoryItemsManager::Reset();
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path Folder() const { return root_ / InventoryItemsManager::kFolder; }
    void Write(const std::string& name, const std::string& json) const {
        std::ofstream(Folder() / (name + ".json")) << json;
    }

    const std::filesystem::path root_ =
        std::filesystem::temp_directory_path() /
        ("fox-inventory-items-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Lookups by id load the folder once and keep each template; names follow the folder's order; an id
// no template has fails and keeps nothing.
TEST_F(InventoryItemsTest, TemplatesAreFoundByIdOnce) {
    const InventoryItemTemplate* sword = InventoryItemsManager::GetItem(7);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Name, "Sword");
    EXPECT_EQ(sword->Description, "A plain blade");
    EXPECT_EQ(InventoryItemsManager::GetItem(7), sword);
    EXPECT_EQ(InventoryItemsManager::GetItemNames(), (std::vector<std::string>{"Sword", "Lantern", "Axe"}));

    // A template added to the folder now is not seen: the folder was read once.
    Write("D_Late", R"({"$type": "Tests.Inventory.SwordTemplate", "_ID": 11, "Name": "Late"})");
    EXPECT_THROW(InventoryItemsManager::GetItem(11), std::out_of_range);
    EXPECT_EQ(InventoryItemsManager::Items().size(), 3u);
    InventoryItemsManager::RefreshItems();
    EXPECT_EQ(InventoryItemsManager::GetItem(11)->Name, "Late");
    EXPECT_EQ(InventoryItemsManager::GetItem(7), sword) << "a lookup already made stays";
}

// A template makes an item of the class named as it without "Template", which reads the template by
// its id; a template without such a class fails naming both.
TEST_F(InventoryItemsTest, ATemplateGeneratesItsItemClass) {
    const auto made = InventoryItemsManager::GetItem(9)->GenerateItem();
    auto* sword = dynamic_cast<Sword*>(made.get());
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->Data(), InventoryItemsManager::GetItem(9));
    EXPECT_EQ(sword->Data()->Name, "Axe");

    try {
        InventoryItemsManager::GetItem(3)->GenerateItem();
        ADD_FAILURE() << "a lantern has no item class";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(
            error.what(),
            "InventoryItemTemplate Tests.Inventory.LanternTemplate: no item class Tests.Inventory.Lantern "
            "to generate");
    }
}

}  // namespace inventory_items_tests
}  // namespace fox::scenescripts::testing
