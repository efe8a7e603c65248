/*
 * Sends weapon click signals straight to the first item header controller and checks the texts,
 * the level badge and the log lines that result. The fixture builds the controllers on the base
 * context and then enters the arsenal state and the weapon selection state, because the controller
 * draws on that screen alone. A test puts an item into the shared preview data before it sends the
 * signal, and the controller writes what it finds there into the header views.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/localization/ILocalization.h"
#include "menu/arsenal/widgets/ItemHeaderWidgetController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemMaxLevelDef.h"
#include "ui/signals/MenuSignals.h"

namespace fox::menu::testing {
namespace {

class ItemHeaderTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        headers = MakeItemHeaderWidgetControllers(context, bus, ui, header, texts);
        ui->SetStateGeneric<ui::ArsenalState>();
        ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    }
    // The factory returns several controllers, and the one at index 0 answers for the weapon
    // screen. It is driven by a direct call to OnSignal, not through the bus.
    core::SignalListenerController& Weapon() { return *headers[0]; }

    // The brackets show which strings went through the localization: a text it handled comes out
    // as "[key]", while a plain key was written as it is.
    std::shared_ptr<ArsenalTestTexts> texts = std::make_shared<ArsenalTestTexts>("[", "]");
    std::vector<std::unique_ptr<core::SignalListenerController>> headers;
};

TEST_F(ItemHeaderTest, TheHeaderNamesAndClassifiesThePreviewedItem) {
    auto viper = Item("SMG_VIPER");
    data->PreviewedItemData->Item = viper;
    Weapon().OnSignal(ui::WeaponClickSignal{viper});
    EXPECT_EQ(headerName->Text(), "Items/SMG_VIPER/Name");
    EXPECT_EQ(headerGroup->Text(), "[Common/ItemGroup/SMG]");
    EXPECT_FALSE(headerRarity->Text().empty());
    EXPECT_TRUE(headerLevel->gameObject()->activeSelf());
    EXPECT_EQ(headerLevelNumber->Text(),
              std::to_string(viper->GetData<shared::protocol::LevelData>()->Level));
}

TEST_F(ItemHeaderTest, AnItemOfOneLevelHidesTheLevelAndLeavesItsText) {
    auto rifle = Item("RIFLE_AR");
    auto wrapped = rifle->GetData<shared::protocol::WrappedDefinitionsData>();
    auto list = wrapped->DefinitionsList();
    // The list is a copy, so erasing from it does not change the item. The edited list has to be
    // wrapped in new data and put back in place of the old.
    std::erase_if(
        list, [](const auto& def) { return dynamic_cast<shared::ItemMaxLevelDef*>(def.get()) != nullptr; });
    auto one = std::make_shared<shared::ItemMaxLevelDef>();
    one->MaxLevel = 1;
    list.push_back(one);
    rifle->RemoveData<shared::protocol::WrappedDefinitionsData>();
    rifle->Add(std::make_shared<shared::protocol::WrappedDefinitionsData>(
        std::make_shared<shared::protocol::ItemDefinitionData>(list)));
    // A marker text: it would be overwritten if the controller wrote the number of an item whose
    // highest level is 1.
    headerLevelNumber->set_Text("kept");
    data->PreviewedItemData->Item = rifle;
    Weapon().OnSignal(ui::WeaponClickSignal{rifle});
    EXPECT_FALSE(headerLevel->gameObject()->activeSelf());
    EXPECT_FALSE(headerLevel->PrevState());
    EXPECT_EQ(headerLevelNumber->Text(), "kept");
}

TEST_F(ItemHeaderTest, NoItemOrAFaultIsLoggedAndLeavesWhatWasWritten) {
    data->PreviewedItemData->Item = nullptr;
    Weapon().OnSignal(ui::WeaponClickSignal{});
    EXPECT_TRUE(log->Contains("Item is not selected for WeaponHeaderWidgetController"));

    // Makes the localization throw. The name is a plain key and needs no localization, so it is
    // already on screen when the group text fails.
    texts->fail = true;
    data->PreviewedItemData->Item = Item("SMG_VIPER");
    Weapon().OnSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    EXPECT_TRUE(log->Contains("Cant update Header /Header/ because of: texts are gone"));
    EXPECT_EQ(headerName->Text(), "Items/SMG_VIPER/Name") << "written before the fault";
    EXPECT_EQ(headerGroup->Text(), "");
}

TEST_F(ItemHeaderTest, TheHeaderDrawsOnlyOnItsScreen) {
    // Takes the place of the weapon selection state set in SetUp, so the same click that fills the
    // header in the first test now writes nothing.
    ui->SetStateGeneric<ui::ConsumableSelectionUIState>();
    data->PreviewedItemData->Item = Item("SMG_VIPER");
    Weapon().OnSignal(ui::WeaponClickSignal{Item("SMG_VIPER")});
    EXPECT_EQ(headerName->Text(), "");
}

}  // namespace
}  // namespace fox::menu::testing
