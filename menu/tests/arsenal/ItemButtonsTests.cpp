/*
 * Checks what an item button shows for a given item state, and where the arsenal's widgets stand
 * in its list of listeners. The first fixture builds a button on one family's row table, forces
 * the weapon equip machine into a state by hand, and reads the result as data from ButtonData or
 * from the view after Update. Reading the data needs no UI state, but Update draws nothing until
 * the UI is in the weapon selection. The second fixture loads the arsenal and lets signals and
 * frames drive it, so localization has to be registered before the load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/ILocalization.h"
#include "menu/arsenal/controllers/MainMenuCameraPositionController.h"
#include "menu/arsenal/flows/EquipProcessors.h"
#include "menu/arsenal/widgets/AbilitiesArsenalController.h"
#include "menu/arsenal/widgets/ItemButtonViewControllers.h"
#include "menu/arsenal/widgets/ItemCardsWidgetController.h"
#include "menu/arsenal/widgets/ItemHeaderWidgetController.h"
#include "menu/arsenal/widgets/ItemRpWidgetController.h"
#include "menu/arsenal/widgets/StatsController.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "shared-logic/data/UnlockData.h"
#include "ui/signals/ClickSignals.h"
#include "ui/signals/MenuSignals.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/widgets/ArsenalItemStates.h"

namespace fox::menu::testing {
namespace {

using Machine = matchnet::ArsenalItemStateData::Machine;
using BottomButton = ItemButtonViewController<WeaponEquipProcessor, ui::WeaponSelectionUIState>;

// Each of the fifteen forms of an item state.
std::vector<std::shared_ptr<matchnet::ArsenalItemState>> AllItemStates() {
    // Each state gets a processor data object of its own, so a button that hands back another
    // state's data fails the pointer comparison in the family test.
    std::vector<std::shared_ptr<matchnet::ArsenalItemState>> states;
// The list macro applies this one to the state classes it names, so a state added to that list
// reaches the family test with no change here. It then fails for a family that draws it without an
// expected row.
#define FOX_TEST_ITEM_STATE(Cls) \
    states.push_back(std::make_shared<ui::Cls>(std::make_shared<matchnet::ArsenalProcessorData>(), false));
    FOX_ARSENAL_ITEM_STATES(FOX_TEST_ITEM_STATE)
#undef FOX_TEST_ITEM_STATE
    return states;
}

// What a family's button shows in a state: key, prefix and shown; an empty key is the short form.
struct ExpectedButton {
    // Compared with the full type name of the state. AnyArsenalItemState is therefore a row like
    // the others and not a fallback: MaxLevelState has no row in the bottom family and must draw
    // nothing there.
    std::string State;
    std::string Key;
    std::string Prefix;
    // Kept apart from the caption because a hidden button may still have one: the consumable
    // bottom row for LockedArsenalItemState has a key and a prefix with Shown false.
    bool Shown = false;
};

struct ButtonFamily {
    const char* Name;
    // Returns the table under test. Expected restates that table by hand, so a row changed on
    // purpose has to be changed here as well.
    const std::vector<ItemButtonRow>& (*Rows)();
    std::vector<ExpectedButton> Expected;
};

class ItemButtonsTest : public ArsenalContextTest {
protected:
    // A member over the weapon equip machine with a family's table; the machine is driven by hand.
    std::unique_ptr<BottomButton> Button(const std::vector<ItemButtonRow>& rows,
                                         const char* name = "Tested") {
        // The equip machine and the equip button view serve for whichever rows are passed, so the
        // top button tables are tested through this bottom button type too.
        return std::make_unique<BottomButton>(name, ItemButtonSource::PreviewedItem, rows, context, bus, ui,
                                              equipButton, texts);
    }
    // Looked up by the same processor type that BottomButton is built on, so a state forced here
    // is the one the button finds.
    Machine& EquipMachine() { return data->ArsenalItemStateData->GetMachine<WeaponEquipProcessor>(); }
    void Enter(const std::shared_ptr<matchnet::ArsenalItemState>& state) {
        // The state is registered before the switch to it. Both callbacks are empty, so they add
        // no effect of their own to the change of state.
        EquipMachine().AddState(
            state, [] {}, [](const std::shared_ptr<matchnet::ArsenalItemState>&) {});
        EquipMachine().ForceSwitchStateTo(state);
    }

    // Answers a key with "text of " and the key itself, so a caption on screen tells which key was
    // looked up.
    std::shared_ptr<ArsenalTestTexts> texts = std::make_shared<ArsenalTestTexts>("text of ", "");
};

// One button per family goes through the states in turn, so a result left over from the previous
// state would show up as a wrong key, flag or data pointer in the next.
TEST_F(ItemButtonsTest, EachFamilyDrawsItsTableForTheMachinesStateAndNothingElse) {
    const std::vector<ButtonFamily> families{
        {"bottom",
         &EquipBottomButtonRows,
         {{"AnyArsenalItemState", "MainMenu/Arsenal/EquippedButton", "Locked", true},
          {"EquipArsenalItemState", "MainMenu/Arsenal/EquipButton", "Normal", true},
          {"LockedArsenalItemState", "", "", false}}},
        {"consumable bottom",
         &ConsumableBottomButtonRows,
         {{"AnyArsenalItemState", "MainMenu/Arsenal/EquippedButton", "Locked", true},
          {"EquipArsenalItemState", "MainMenu/Arsenal/EquipButton", "Normal", true},
          {"LockedArsenalItemState", "MainMenu/Arsenal/BlockedButton", "Locked", false}}},
        {"upgrade bottom",
         &UpgradeBottomButtonRows,
         {{"LockedArsenalItemState", "MainMenu/GetFromCases", "Locked", false}}},
        {"level top",
         &UpgradeLevelTopButtonRows,
         {{"AnyArsenalItemState", "Common/Unavailable", "Locked", true},
          {"MaxLevelState", "Common/MaxLevel", "Locked", true},
          {"UpgradeArsenalItemState", "MainMenu/Arsenal/UpgradeButton", "Normal", true},
          {"UpgradePreviewArsenalItemState", "MainMenu/Arsenal/UpgradeButton", "Normal", true},
          {"UnlockArsenalItemState", "MainMenu/Arsenal/UnlockButton", "Normal", true},
          {"CantUpgradeState", "MainMenu/Arsenal/UnlockButton", "Normal", false}}},
        {"consumable top",
         &ConsumableTopButtonRows,
         {{"AnyArsenalItemState", "MainMenu/Arsenal/CantBuyButton", "Locked", true},
          {"BuyConsumableArsenalItemState", "MainMenu/GetFromCases", "Normal", true},
          {"LockedArsenalItemState", "MainMenu/Arsenal/BlockedButton", "Locked", true}}},
        {"upgrade top",
         &UpgradeTopButtonRows,
         {{"AnyArsenalItemState", "MainMenu/Arsenal/BlockedButton", "Locked", true},
          {"InstallUpgradeItemState", "MainMenu/Arsenal/InstallButton", "Normal", true},
          {"LockedByLockedItemArsenalItemState", "Common/Unavailable", "Normal", true},
          {"UnequipArsenalItemState", "MainMenu/Arsenal/UnEquipButton", "Normal", true},
          {"GoToCasesState", "MainMenu/GetFromCases", "Locked", true}}},
    };
    for (const auto& family : families) {
        auto button = Button(family.Rows(), family.Name);
        for (const auto& state : AllItemStates()) {
            const std::string name(state->GetType().Name());
            SCOPED_TRACE(std::string(family.Name) + " in " + name);
            Enter(state);
            const ExpectedButton* expected = nullptr;
            // There is no break, so the last match would win; the names within a family are
            // distinct, which makes the order of the rows irrelevant.
            for (const auto& row : family.Expected)
                if (row.State == name) expected = &row;
            auto drawn = button->ButtonData();
            if (!expected) {
                EXPECT_EQ(drawn, nullptr);
                // The log is not cleared between turns, so the message is matched with both the
                // state and the family name; an entry left by an earlier pair cannot satisfy it.
                EXPECT_TRUE(log->Contains("Cant find <b>" + name + "</b> in ButtonDatas for <b>" +
                                          family.Name + "</b>"));
                continue;
            }
            // Has to stop the test on failure, because the lines below dereference the result.
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->GetData<ui::ArsenalProcessorDataWrapper>()->ProcessorData, state->Data);
            EXPECT_EQ(drawn->GetData<ui::ActiveData>()->IsActive, expected->Shown);
            if (expected->Key.empty()) {
                // The two objects are the processor data and the active flag read just above, so
                // no key, prefix or text may be present.
                EXPECT_EQ(drawn->Objects().size(), 2u) << "the short form: a hidden button without caption";
                continue;
            }
            EXPECT_EQ(drawn->GetData<LocalizationKeyData>()->LocalizationKey, expected->Key);
            EXPECT_EQ(drawn->GetData<ColorPrefixData>()->ColorPrefix, expected->Prefix);
            // The localized text is upper-cased as a whole, prefix included: MainMenu/GetFromCases
            // becomes "TEXT OF MAINMENU/GETFROMCASES".
            EXPECT_EQ(drawn->GetData<ui::TextData>()->Text,
                      core::ApplyCaps("text of " + expected->Key, core::CapsMode::Upper, 0));
        }
    }
}

// The extra text is appended after the upper-casing, so the x in " x2" stays small. The second
// draw guards against appending to a stored caption, which would end in " x2 x2".
TEST_F(ItemButtonsTest, TheCaptionIsUpperCasedWithTheMarkersExtraTextAndRebuiltAtEachDraw) {
    auto button = Button(EquipBottomButtonRows());
    auto markers = std::make_shared<matchnet::ArsenalProcessorData>();
    markers->Add(std::make_shared<ui::AdditionalTextData>(" x2"));
    Enter(std::make_shared<ui::EquipArsenalItemState>(markers, true));
    EXPECT_EQ(button->ButtonData()->GetData<ui::TextData>()->Text, "TEXT OF MAINMENU/ARSENAL/EQUIPBUTTON x2");
    EXPECT_EQ(button->ButtonData()->GetData<ui::TextData>()->Text, "TEXT OF MAINMENU/ARSENAL/EQUIPBUTTON x2");
}

TEST_F(ItemButtonsTest, AButtonDrawsOnlyInItsUiStateAndAStateWithoutDescriptionKeepsItsLook) {
    auto button = Button(EquipBottomButtonRows(), "WeaponBottomButtonViewController");
    auto markers = std::make_shared<matchnet::ArsenalProcessorData>();
    markers->Add(std::make_shared<ui::CanEquip>());
    Enter(std::make_shared<ui::EquipArsenalItemState>(markers, true));
    button->Update();
    // The machine already holds a state that has a row, so the empty caption can only come from
    // the UI state.
    EXPECT_EQ(equipCaption->Text(), "") << "not drawn outside the weapon selection";

    ui->SetStateGeneric<ui::ArsenalState>();
    ui->SetStateGeneric<ui::WeaponSelectionUIState>();
    button->Update();
    EXPECT_EQ(equipCaption->Text(), "TEXT OF MAINMENU/ARSENAL/EQUIPBUTTON");
    EXPECT_TRUE(equipButton->gameObject()->activeSelf());

    // The bottom table has no MaxLevelState row. The miss is logged and the view is not touched,
    // so the caption from the previous draw must still be there.
    Enter(std::make_shared<ui::MaxLevelState>(markers, true));
    button->Update();
    EXPECT_TRUE(log->Contains(
        "Cant find <b>MaxLevelState</b> in ButtonDatas for <b>WeaponBottomButtonViewController</b>"));
    EXPECT_EQ(equipCaption->Text(), "TEXT OF MAINMENU/ARSENAL/EQUIPBUTTON");

    // This row is the short form, which turns the button's object off instead of skipping the draw
    // as a missing row does.
    Enter(std::make_shared<ui::LockedArsenalItemState>(markers, false));
    button->Update();
    EXPECT_FALSE(equipButton->gameObject()->activeSelf()) << "a locked weapon has no bottom button";
}

// The roster's buttons over the processors' evaluation of real clicks.
class RosterButtonsTest : public ItemButtonsTest {
protected:
    void SetUp() override {
        ItemButtonsTest::SetUp();
        // Comes before LoadArsenal so that the controllers built there get these texts; the last
        // test relies on it when it reads a caption with the "TEXT OF" prefix.
        container().RegisterInstance<core::ILocalization>(texts);
        LoadArsenal();
    }
};

TEST_F(RosterButtonsTest, TheRosterPlacesTheItemWidgetsBetweenTheStateControllersAndTheCamera) {
    const auto& listeners = service->Listeners();
    // Set buttons, character stats, equipped items, slot row, 12 state controllers, 4 abilities, 4 stats,
    // 4 scroll lists, 4 headers, 4 RP widgets, 4 cards progresses, 8 buttons, the camera, then the upgrade
    // process's 2 stats, 2 abilities, 2 headers, 2 RP widgets and 4 buttons.
    ASSERT_EQ(listeners.size(), 61u);
    // Gives an empty name for a type not tried here, so a listener of another kind at a checked
    // index fails the comparison instead of passing unnoticed. The size assertion above keeps the
    // indexes in range.
    auto named = [&](std::size_t at) -> std::string {
        if (auto* header = dynamic_cast<ItemHeaderWidgetController*>(listeners[at].get()))
            return header->Name();
        if (auto* cards = dynamic_cast<ItemCardsWidgetController*>(listeners[at].get())) return cards->Name();
        if (auto* rp = dynamic_cast<ItemRpWidgetController*>(listeners[at].get())) return rp->Name();
        if (auto* stats = dynamic_cast<StatsController*>(listeners[at].get())) return stats->Name();
        if (auto* skills = dynamic_cast<AbilitiesArsenalController*>(listeners[at].get()))
            return skills->Name();
        if (auto* button = dynamic_cast<BottomButton*>(listeners[at].get())) return button->Name();
        return {};
    };
    // The indexes follow from the group sizes: four single controllers and 12 state controllers
    // fill 0 to 15, so abilities start at 16, stats at 20, scroll lists at 24, headers at 28, RP
    // widgets at 32, cards at 36 and buttons at 40. Adding a listener shifts the indexes after it.
    EXPECT_EQ(named(16), "WeaponAbilitiesArsenalController");
    EXPECT_EQ(named(18), "UpgradeAbilitiesArsenalController");
    EXPECT_EQ(named(19), "ConsumableAbilitiesArsenalController");
    EXPECT_EQ(named(20), "WeaponStatsController");
    EXPECT_EQ(named(22), "UpgradeStatsController");
    EXPECT_EQ(named(23), "ConsumableStatsController");
    EXPECT_EQ(named(28), "WeaponHeaderWidgetController");
    EXPECT_EQ(named(31), "BodyPartHeaderWidgetController");
    EXPECT_EQ(named(32), "WeaponRPWidgetController");
    EXPECT_EQ(named(34), "ConsumableeRPWidgetController");
    EXPECT_EQ(named(36), "WeaponCardsWidgetController");
    EXPECT_EQ(named(39), "BodyPartCardsWidgetController");
    EXPECT_EQ(named(40), "WeaponBottomButtonViewController");
    // Eight buttons fill 40 to 47, which puts the camera at 48 and the upgrade process's twelve
    // listeners at 49 to 60.
    EXPECT_NE(dynamic_cast<MainMenuCameraPositionController*>(listeners[48].get()), nullptr);
    EXPECT_EQ(named(49), "WeaponUpgradeProcessStatsController");
    EXPECT_EQ(named(50), "BodyPartUpgradeProcessStatsController");
    EXPECT_EQ(named(51), "WeaponUpgradeProcessAbilitiesArsenalController");
    EXPECT_EQ(named(52), "BodyPartUpgradeProcessAbilitiesArsenalController");
    EXPECT_EQ(named(53), "WeaponUpgradeProcessHeaderWidgetController");
    EXPECT_EQ(named(56), "BodyPartUpgradeProcessRPWidgetController");
}

TEST_F(RosterButtonsTest, AnUnlockedConsumablesTopButtonOffersTheCasesInTheNormalLook) {
    auto grenade = Item("GRENADE_FRAG");
    if (auto unlock = grenade->GetData<shared::protocol::UnlockData>()) unlock->Unlock();
    bus->FireSignal(ui::ToArsenalSignal{});
    Frame();
    bus->FireSignal(ui::ConsumableClickSignal{grenade});
    Frame();
    Frame();
    // Checked first, since the caption below is meaningful only once the click has led to the
    // consumable selection.
    ASSERT_TRUE(ui->IsCurrentState<ui::ConsumableSelectionUIState>());
    // In the consumable top table only the BuyConsumableArsenalItemState row has this key, so the
    // caption also tells which state the evaluation chose.
    EXPECT_EQ(upgradeCaption->Text(), "TEXT OF MAINMENU/GETFROMCASES");
    EXPECT_TRUE(upgradeButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fox::menu::testing
