/*
 * Plays one match and compares the keys in the player's wallet with the number the lobby draws,
 * before and after it. The helpers resolve the menu container anew on each call, so no pointer to
 * a menu object is carried across the match.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "core/di/Container.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "menu/cases/BattleCaseViews.h"
#include "menu/cases/MenuCaseService.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/ShopViews.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/views/progress/CurrentProgressTextView.h"

// A match that adds keys: back in the menu, the lobby's battle case widget counts up to the keys the
// player now holds.
namespace fox::app {
namespace battle_case_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using BattleCaseMenu = testing::PlayedMenu;

namespace fs = std::filesystem;

std::shared_ptr<core::MenuContainer> MenuOf() {
    return core::ContainerHolder::Container()->Resolve<core::MenuContainer>();
}

// Gives -1 when no wallet resolves. The test clamps the first reading with max(0, before), so -1
// is expected on screen as "0".
std::int32_t HeldKeys() {
    auto wallet = MenuOf()->Resolve<menu::WalletService>();
    return wallet ? wallet->GetCurrencyFromInventory(menu::MenuCaseService::kKeysCurrency) : -1;
}

// Each step down to the text passes null on if its parent is missing. The fixed text at the end
// then makes the comparison fail readably instead of crashing.
std::string ShownKeys() {
    auto ui = MenuOf()->Resolve<ui::MainMenuUiPanelsService>();
    auto* lobby = ui ? ui->GetPanel<ui::LobbyPanel>() : nullptr;
    auto* chest = lobby ? lobby->GetView<menu::ChestWidgetView>() : nullptr;
    auto* ready = chest ? chest->GetView<menu::CaseReadyContainerView>() : nullptr;
    auto* text = ready ? ready->GetView<ui::CurrentProgressTextView>() : nullptr;
    return text ? text->Text() : std::string("(no chest widget)");
}

TEST_F(BattleCaseMenu, TheChestWidgetCountsUpToTheKeysAMatchAdded) {
    const fs::path content = folder_.path() / "content";
    WriteContentWithMatchLength(content, 30);
    SteppedGame::Options options = MenuOptions(content.string());
    options.matches = 1;
    options.print = printed_.Sink();
    // A lambda, so that a failing assertion prints what has been captured up to that moment.
    const auto all = [&] { return printed_.All(); };
    ASSERT_TRUE(StartMenu(options)) << all();
    SteppedGame& run = *run_;
    const std::int32_t before = HeldKeys();
    EXPECT_EQ(ShownKeys(), std::to_string(std::max(0, before)));

    ASSERT_TRUE(run.RunUntilDone(900)) << all();
    ASSERT_TRUE(run.game().InMenu()) << all();
    // The widget counts up over several frames, and the comparison needs the number it ends on.
    for (int frame = 0; frame < 300; ++frame) run.Frame();
    const std::int32_t after = HeldKeys();
    EXPECT_GT(after, std::max(0, before)) << all();
    EXPECT_EQ(ShownKeys(), std::to_string(after));
    auto service = MenuOf()->Resolve<menu::MenuCaseService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->CurrentKeysCount(), after);
}

}  // namespace battle_case_menu_tests
}  // namespace fox::app
