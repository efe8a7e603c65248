#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/StoredProfile.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "core/di/Container.h"
#include "core/di/MenuContainer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/arsenal/screen/ArsenalViews.h"
#include "menu/rewards/RewardService.h"
#include "menu/shop/OfferPanelParts.h"
#include "menu/shop/OfferService.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/PictureViews.h"

// The starter offer a level reached in a match pops up in the menu: its panel lays out the offer's
// cards, selects the premium weapon and shows its stats, counts the offer's time down and recolours
// the menu scene's offer stage in the offer's theme.
namespace fox::app {
namespace offer_panel_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using OfferPanelMenu = testing::PlayedMenu;

namespace fs = std::filesystem;

TEST_F(OfferPanelMenu, TheStarterOfferBuildsItsPanelInTheMenu) {
    const fs::path content = folder_.path() / "content";
    WriteContentWithMatchLength(content, 30);
    SteppedGame::Options options = MenuOptions(content.string());
    options.matches = 1;
    options.print = printed_.Sink();
    const auto all = [&] { return printed_.All(); };
    ASSERT_TRUE(StartMenu(options)) << all();
    SteppedGame& run = *run_;
    ASSERT_TRUE(run.SendPendingCommands(30)) << all();

    // One experience point short of level 2, which brings the starter offer.
    ASSERT_TRUE(testing::OnePointShortOfTheNextLevel(run));
    ASSERT_TRUE(run.RunUntilDone(900)) << all();
    ASSERT_TRUE(run.game().InMenu()) << all();

    auto menuContainer = Menu();
    auto ui = menuContainer->Resolve<ui::MainMenuUiPanelsService>();
    auto screen = menuContainer->Resolve<menu::RewardService>();
    ASSERT_TRUE(ui && screen);
    for (int claim = 0; claim < 2 && ui->IsCurrentState<ui::RewardState>(); ++claim)
        screen->CommonButtons()[0]->Button()->onClick.Invoke();
    ASSERT_TRUE(ui->IsCurrentState<ui::OfferState>()) << all();
    ASSERT_EQ(menuContainer->Resolve<menu::OfferService>()->CurrentOffer(), "OFFER_STARTER");
    for (int frame = 0; frame < 10; ++frame) run.Frame();

    // The premium weapon takes two units of the first row, the gems its third; the grenades and two
    // empty slots fill the second.
    auto* panel = ui->GetPanel<ui::OfferPanel>();
    ASSERT_TRUE(panel);
    auto* cards = panel->GetView<menu::OfferContentView>();
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->Widgets().size(), 5u) << all();
    EXPECT_EQ(cards->UsedUnits(0), 3);
    EXPECT_EQ(cards->UsedUnits(1), 3);
    EXPECT_EQ(cards->Widgets()[1]->transform()->parent(), cards->_Containers[0].get());
    EXPECT_EQ(cards->Widgets()[2]->transform()->parent(), cards->_Containers[1].get());
    EXPECT_TRUE(dynamic_cast<menu::OfferEmptyItemView*>(cards->Widgets()[4].get()));
    auto clientData = menuContainer->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(clientData && clientData->PreviewedItemData && clientData->PreviewedItemData->Item);
    EXPECT_EQ(shared::inventory::DefIdOf(*clientData->PreviewedItemData->Item), "SMG_VIPER");

    // The weapon's stats are drawn; its flat icon gives way to the model.
    int stats = 0;
    for (auto* stat : panel->GetView<ui::StatsHost>()->GetViews<menu::StatView>())
        if (stat->gameObject()->activeSelf()) ++stats;
    EXPECT_GT(stats, 0) << all();
    EXPECT_EQ(panel->GetView<ui::OfferItemIconView>()->Image()->color().a, 0.0f);

    // The offer's time left, in hours, minutes and seconds, counting down on the frames.
    auto* timer = panel->GetView<battle::TimerView>();
    const std::string first = timer->_Text->text();
    EXPECT_NE(first.find("h</color>"), std::string::npos) << first;
    EXPECT_NE(first.find("s</color>"), std::string::npos) << first;
    for (int frame = 0; frame < 45; ++frame) run.Frame();
    EXPECT_NE(timer->_Text->text(), first);

    // The "Green" theme's floor colour on the offer stage's floor.
    auto* box = engine::Object::FindObjectOfType<menu::OfferBlackBoxContainer>(true);
    ASSERT_TRUE(box);
    const engine::Renderer* floor = nullptr;
    for (auto* view : box->gameObject()->GetComponentsInChildren<menu::RendererThemeView>(true))
        if (view->_Id == "Floor") floor = view->_renderer.get();
    ASSERT_TRUE(floor && floor->sharedMaterial());
    EXPECT_EQ(floor->sharedMaterial()->GetColor("_Color"), engine::Color(0.1f, 0.3f, 0.15f, 1.0f));

    // Leaving the panel takes its cards away.
    ui->BackToPrevious(0);
    EXPECT_FALSE(ui->IsCurrentState<ui::OfferState>());
    EXPECT_TRUE(cards->Widgets().empty());
}

}  // namespace offer_panel_menu_tests
}  // namespace fox::app
