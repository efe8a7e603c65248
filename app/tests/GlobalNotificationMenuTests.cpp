#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/TempFolder.h"
#include "backend/events/CloseNotificationSignal.h"
#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/di/GameContainer.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "menu/notifications/ChangeAvatarPopupController.h"
#include "menu/notifications/InGameSettingsPopupController.h"
#include "menu/notifications/ItemPopups.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/notifications/PopupControllers.h"
#include "services/assets/CachingPopupController.h"
#include "services/assets/LoadingProgressSignals.h"
#include "ui/input/BackClickSignal.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"

// In the played menu, a modal notification shows on the global canvas, the device's back key closes it,
// and only then the back key goes back.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace global_notification_menu_tests {

namespace fs = std::filesystem;
using namespace ui::GlobalNotification;

// The played menu, reached from start-up, with its global notification service, panels and bus.
class GlobalNotificationMenu : public testing::PlayedMenu {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartMenu(1));
        global = Global();
        notifications = global->Resolve<GlobalNotificationService>();
        panels = global->Resolve<GlobalPanelsService>();
        bus = global->Resolve<core::SignalBus>();
        ASSERT_TRUE(notifications && panels && bus);
    }

    std::shared_ptr<core::Container> global;
    std::shared_ptr<GlobalNotificationService> notifications;
    std::shared_ptr<GlobalPanelsService> panels;
    std::shared_ptr<core::SignalBus> bus;
};

TEST_F(GlobalNotificationMenu, AModalShowsOnTheGlobalCanvasAndTheBackKeyClosesItBeforeGoingBack) {
    // The widget pool is bound, its small cards made.
    auto pool = global->Resolve<ItemWidgetPoolService>();
    ASSERT_TRUE(pool && pool->ItemWidgetHost());
    EXPECT_EQ(pool->SmallItemWidgetPool().Objects().size(), 50u);
    EXPECT_TRUE(notifications->Settings()->NotificationsSettings.size() >= 20u)
        << "the designed notifications load";

    // What the no-internet notification asks for: a header, an error style and one accepting button.
    auto request = std::make_shared<GlobalNotificationSignal>(
        "Check the connection", "No internet", "", NotificationStyle::Error, false, true, true, nullptr);
    auto ok = std::make_shared<NotificationButton>();
    ok->Text = "OK";
    ok->Type = ButtonSourceKind::Of<ui::GlobalNotificationAcceptSignalSource>();
    request->ButtonTypes = {ok};
    bus->FireSignal(request);
    auto* panel = panels->GetPanel<ui::GlobalNotificationPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPanelActive());
    EXPECT_EQ(panel->GetComponentInChildren<ui::GlobalNotificationHeaderView>(true)->Text(), "NO INTERNET");
    auto* row = panel->GetComponentInChildren<ui::GamePlay::GlobalNotificationButtonsContainer>(true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponentsInChildren<ui::GlobalNotificationAcceptSignalSource>(true).size(), 1u);
    EXPECT_TRUE(notifications->ShowNotificationNow());

    std::vector<std::string> heard;
    bus->Subscribe<backend::CloseNotificationSignal>(
        [&heard](const backend::CloseNotificationSignal&) { heard.push_back("close"); }, &heard);
    bus->Subscribe<ui::BackClickSignal>([&heard](const ui::BackClickSignal&) { heard.push_back("back"); },
                                        &heard);
    auto& input = engine::InputState::Of(*engine::Engine::Current());
    auto press = [&] {
        for (int i = 0; i < 12; ++i) run_->Frame();  // past the show guard and the hide effect
        input.PressKey(engine::KeyCode::Escape);
        run_->Frame();
        input.ReleaseKey(engine::KeyCode::Escape);
        for (int i = 0; i < 12; ++i) run_->Frame();
    };
    press();
    EXPECT_FALSE(notifications->ShowNotificationNow());
    EXPECT_FALSE(panel->IsPanelActive());
    press();
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "back"}));
    bus->UnSubscribeFromAll(&heard);
}

// A typed signal becomes its designed window through the aggregator: the wallet's not-enough notice
// offers the shop's tab of the currency and hides when its button is pressed.
TEST_F(GlobalNotificationMenu, NotEnoughHardCurrencyShowsTheDesignedModalThatOpensTheShop) {
    std::vector<std::string> tabs;
    bus->Subscribe<ui::ToShopClickSignal>([&tabs](const ui::ToShopClickSignal& s) { tabs.push_back(s.Tab); },
                                          &tabs);
    bus->FireSignal(std::make_shared<ui::NotEnoughCurrencySignal>(shared::CurrencyType::CURRENCY_HARD));
    auto* panel = panels->GetPanel<ui::GlobalNotificationPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPanelActive());
    EXPECT_TRUE(notifications->ShowNotificationNow());
    // Its content is the text pop-up with the designed, localized text.
    auto* text = panel->GetComponentInChildren<menu::TextPopupController>(false);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->_Text.get());
    EXPECT_FALSE(text->_Text->text().empty());
    auto* row = panel->GetComponentInChildren<ui::GamePlay::GlobalNotificationButtonsContainer>(true);
    ASSERT_NE(row, nullptr);
    const auto buttons = row->GetComponentsInChildren<engine::Button>(false);
    ASSERT_FALSE(buttons.empty());
    for (int i = 0; i < 12; ++i) run_->Frame();  // past the show guard
    engine::PointerEventData press;
    buttons.front()->OnPointerClick(press);
    for (int i = 0; i < 12; ++i) run_->Frame();
    EXPECT_EQ(tabs, (std::vector<std::string>{"Hard"}));
    EXPECT_FALSE(notifications->ShowNotificationNow());
    EXPECT_FALSE(panel->IsPanelActive());
    bus->UnSubscribeFromAll(&tabs);
}

// Each designed pop-up content of the menu fills the global window: the case preview's cards, the
// avatar cells, the caching count, the buy confirmation's item.
TEST_F(GlobalNotificationMenu, ThePopUpContentsShowInThePlayedMenu) {
    auto* panel = panels->GetPanel<ui::GlobalNotificationPanel>();
    ASSERT_NE(panel, nullptr);
    const auto settle = [this] {
        for (int i = 0; i < 12; ++i) run_->Frame();
    };
    const auto close = [&] {
        settle();
        bus->FireSignal(backend::CloseNotificationSignal{});
        settle();
        EXPECT_FALSE(notifications->ShowNotificationNow());
    };

    auto pool = std::make_shared<ItemsPoolData>();
    pool->Currency = std::string("CURRENCY_HARD");
    pool->Amount = 80;
    pool->CaseVisualName = std::string("Cases/Silver");
    pool->RewardsQuantity = 2;
    pool->TargetItemNames["CURRENCY_SOFT"] = {100, 200};
    pool->TargetItemNames["RIFLE_AR"] = {1, 1};
    bus->FireSignal(std::make_shared<menu::ShowCasePreviewSignal>([] {}, pool));
    auto* preview = panel->GetComponentInChildren<menu::CasePreviewPopupController>(false);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->_PooledItems.size(), 2u);
    close();

    bus->FireSignal(menu::ShowAvatarChangePopupSignal{});
    auto* avatars = panel->GetComponentInChildren<menu::ChangeAvatarPopupController>(false);
    ASSERT_NE(avatars, nullptr);
    EXPECT_EQ(avatars->_AvailableAvatars.size(), 6u);
    close();

    // The caching notice, over the downloads the loading progress service watches (none here).
    bus->FireSignal(services::assets::ShowBundleCachingProgressSignal{"RIFLE_AR", nullptr});
    auto* caching = panel->GetComponentInChildren<services::assets::CachingPopupController>(false);
    ASSERT_NE(caching, nullptr);
    EXPECT_TRUE(caching->_ProgressService);
    EXPECT_FALSE(caching->Running());
    close();

    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(data && data->InventorySharedData && data->InventorySharedData->Inventory);
    auto rifle = data->InventorySharedData->Inventory->ItemsMap.at("RIFLE_AR");
    bus->FireSignal(std::make_shared<ui::BuyItemPopupSignal>(
        rifle, [] {}, 150, 1));
    auto* buy = panel->GetComponentInChildren<menu::BuyItemPopup>(false);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->_Item, rifle);
    EXPECT_EQ(buy->_PriceText->text(), "150");
    EXPECT_FALSE(buy->_NameText->text().empty());
    close();
}

// In a match the back key opens the in-battle menu on the pause panel; leaving through it and its
// confirmation ends the battle for the menu, and every command of the run reaches the back-end.
TEST(GlobalNotificationMatch, TheInBattleMenusLeaveButtonLeavesTheMatchForTheMenu) {
    testing::TempFolder folder;
    fs::create_directories(folder.path() / "data");
    std::string progress;
    SteppedGame::Options options;
    options.content = (fs::path(FOX_SOURCE_DIR) / "content").string();
    options.data = (folder.path() / "data").string();
    options.mode = matchnet::match::GameModeIds::TeamDeathmatch;
    options.print = [&progress](bool error, const std::string& line) {
        progress += (error ? "[error] " : "[info] ") + line + "\n";
    };
    SteppedGame run(options);
    const auto inBattle = [] {
        auto root = core::ContainerHolder::Container();
        return root && root->IsRegistred<core::GameContainer>();
    };
    for (int frame = 0; frame < 60 * 120 && !inBattle(); ++frame) run.Frame();
    ASSERT_TRUE(inBattle()) << progress;
    run.game().HoldPlay(true);
    for (int i = 0; i < 60; ++i) run.Frame();
    ASSERT_TRUE(inBattle()) << progress;

    auto global = core::ContainerHolder::Container();
    auto notifications = global->Resolve<GlobalNotificationService>();
    auto panels = global->Resolve<GlobalPanelsService>();
    ASSERT_TRUE(notifications && panels);
    auto& input = engine::InputState::Of(*engine::Engine::Current());
    input.PressKey(engine::KeyCode::Escape);
    run.Frame();
    input.ReleaseKey(engine::KeyCode::Escape);
    for (int i = 0; i < 12; ++i) run.Frame();  // past the show guard

    auto* pause = panels->GetPanel<ui::GamePausePanel>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->IsPanelActive());
    auto* menu = pause->GetComponentInChildren<menu::InGameSettingsPopupController>(false);
    ASSERT_NE(menu, nullptr) << progress;
    EXPECT_FALSE(menu->InitialTutorialRunning());
    engine::Button* leave = nullptr;
    for (const auto& kind : menu->_CommonButtonDataView)
        if (kind->ButtonType == ui::ButtonType::Leave) leave = kind->ButtonView->Button();
    ASSERT_NE(leave, nullptr);
    engine::PointerEventData press;
    leave->OnPointerClick(press);
    for (int i = 0; i < 30; ++i) run.Frame();  // the menu hides, the confirmation shows

    auto* window = panels->GetPanel<ui::GlobalNotificationPanel>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsPanelActive());
    EXPECT_FALSE(pause->IsPanelActive());
    auto* row = window->GetComponentInChildren<ui::GamePlay::GlobalNotificationButtonsContainer>(true);
    ASSERT_NE(row, nullptr);
    const auto buttons = row->GetComponentsInChildren<engine::Button>(false);
    ASSERT_EQ(buttons.size(), 2u) << "stay and leave";
    buttons[1]->OnPointerClick(press);
    for (int frame = 0; frame < 60 * 60 && (inBattle() || !run.game().InMenu()); ++frame) run.Frame();
    EXPECT_FALSE(inBattle()) << progress;
    EXPECT_TRUE(run.game().InMenu()) << progress;
    EXPECT_TRUE(run.SendPendingCommands(30)) << progress;
}

}  // namespace global_notification_menu_tests
}  // namespace fox::app
