/*
 * Loads the shipped menu canvas and checks that views can be found in it by type, panel first and
 * then the view inside the panel. The fixture keeps the canvas's panel container, and each test
 * starts from it and walks down through GetView or GetViews. Apart from mere presence, the tests
 * pin down the order of repeated views, the links between parts and a few texts, since code that
 * uses the canvas by type or index depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/MenuPrefabs.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/modes/GameModeViews.h"
#include "menu/scene/MenuSmallViews.h"
#include "menu/shop/ShopViews.h"
#include "ui/buttons/ButtonWidgets.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::content {
namespace menu_canvas_tests {

// The menu canvas as the menu loads it: what the wallet and the small views of the menu find in it.
class MenuCanvasTest : public core::testing::CoreEngineTest {
protected:
    // The version is set before the canvas is loaded, so it is already in place when the version
    // label gets its text. The canvas used is the loaded prefab itself, not an instance.
    MenuCanvasTest() {
        engine().application().SetVersion("1.2.3");
        RegisterMenuPrefabs(engine().resources());
        auto* prefab = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Builds/MenuCanvas");
        canvas = prefab ? prefab->GetComponent<core::PanelsContainer>() : nullptr;
    }
    // Null when the prefab is not found or has no panel container. Each test therefore asserts it
    // before the first GetView.
    core::PanelsContainer* canvas = nullptr;
};

TEST_F(MenuCanvasTest, TheSharedPanelHoldsTheWalletsFourCurrencyWidgets) {
    ASSERT_NE(canvas, nullptr);
    auto* shared = canvas->GetView<ui::SharedPanel>();
    ASSERT_NE(shared, nullptr);
    auto* wallet = shared->GetView<ui::WalletWidgetView>();
    ASSERT_NE(wallet, nullptr);
    const auto widgets = wallet->GetViews<ui::CurrencyWidgetView>();
    // Must stop the test on another count, because the loop below indexes the four names by
    // widget.
    ASSERT_EQ(widgets.size(), 4u);
    // The widgets must come in this order, as they are matched to the names by index.
    const std::vector<std::string> names{"ArmorUpgrade", "WeaponUpgrade", "Soft", "Hard"};
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        EXPECT_EQ(widgets[i]->gameObject()->name(), names[i]);
        auto* image = widgets[i]->GetView<ui::CurrencyImageView>();
        EXPECT_TRUE(image && image->Image()) << names[i];
        auto* count = widgets[i]->GetView<menu::ZeroBackgroundTextView>();
        ASSERT_TRUE(count && count->_MainText && count->_ZeroText) << names[i];
        // The background text gets one zero for each character of the amount: "1250" has four, so
        // "0000" stands behind it. An amount of another length would need another row of zeros.
        count->SetText("1250");
        EXPECT_EQ(count->_ZeroText->text(), "0000");
    }
}

TEST_F(MenuCanvasTest, TheSmallViewsOfTheMenuHaveTheirParts) {
    ASSERT_NE(canvas, nullptr);
    auto* version = canvas->GetView<ui::SettingsPanel>()->GetView<menu::AppVersionView>();
    ASSERT_TRUE(version && version->AppVersion);
    EXPECT_EQ(version->AppVersion->text(), "1.2.3");
    auto* name = canvas->GetView<ui::ProfilePanel>()->GetView<menu::UserNameInputView>();
    ASSERT_TRUE(name && name->InputField() && name->Text());
    // The view's text and the input field's text component must be the same object. Otherwise what
    // is typed would appear in one text while the view handed out another.
    EXPECT_EQ(name->InputField()->textComponent(), name->Text());
    auto* soon = canvas->GetView<ui::LobbyPanel>()->GetView<menu::AvailableSoonView>();
    ASSERT_NE(soon, nullptr);
    EXPECT_NE(soon->_CanvasGroup.get(), nullptr);
}

// The lobby's game-mode lines (any mode, team deathmatch, point capture) with their parts, and the
// battle button that fires ToBattleSignal.
TEST_F(MenuCanvasTest, TheLobbyHoldsTheGameModeLinesAndTheBattleButton) {
    ASSERT_NE(canvas, nullptr);
    auto* lobby = canvas->GetView<ui::LobbyPanel>();
    const auto lines = lobby->GetViews<menu::GameModLineView>();
    // Asserted before the loop, since an empty list would pass all the checks inside it unnoticed.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lines' ids run 0, 1, 2 in the order in which the views are found, so a line moved in
        // the canvas without its id fails here.
        EXPECT_EQ(static_cast<std::size_t>(lines[i]->ModId), i);
        EXPECT_TRUE(lines[i]->Selector && lines[i]->ModName && lines[i]->ModIcon &&
                    lines[i]->ModIconBackGround && lines[i]->ModeSelectButton)
            << i;
        EXPECT_NE(lines[i]->GetComponent<engine::RectTransform>(), nullptr) << i;
    }
    auto* battle = lobby->GetView<menu::BattleButtonContainerView>();
    ASSERT_NE(battle, nullptr);
    // The signal source is searched for inside the battle container, not in the whole lobby, so a
    // button placed elsewhere does not count.
    auto* button = battle->GetView<ui::BattleButtonSignalSource>();
    ASSERT_TRUE(button && button->Button());
    EXPECT_NE(battle->GetView<menu::BattleButtonText>(), nullptr);
}

}  // namespace menu_canvas_tests
}  // namespace fox::content
