#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "app/tests/TempFolder.h"
#include "cmake/TestPaths.h"
#include "core/di/ContainerHolder.h"
#include "core/di/MenuContainer.h"
#include "core/settings/FGSettingsService.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/ui/Button.h"
#include "menu/rewards/WalletService.h"
#include "menu/shop/ShopService.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/ProfileService.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/ScenePanelsServices.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"
#include "ui/views/WidgetViews.h"

// The shop of the played menu against the back-end peer: the lobby opens it at the resources tab,
// a soft pack's card is bought with hard currency, and the back-end replays the batch with the
// menu's hashes and keeps the pack's goods.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace shop_purchase_tests {

namespace fs = std::filesystem;

TEST(ShopPurchase, TheBackEndKeepsASoftPackBoughtFromTheResourcesTab) {
    testing::TempFolder folder;
    SteppedGame::Options options = testing::MenuRunOptions(folder.path());
    options.backendRequestsKept = 64;
    SteppedGame run(options);
    ASSERT_TRUE(testing::StepIntoMenu(run));

    auto global = core::ContainerHolder::Container();
    auto bus = global->Resolve<core::SignalBus>();
    auto menu = global->Resolve<core::MenuContainer>();
    ASSERT_TRUE(bus && menu);
    auto shop = menu->Resolve<menu::ShopService>();
    auto wallet = menu->Resolve<menu::WalletService>();
    auto ui = menu->Resolve<ui::MainMenuUiPanelsService>();
    ASSERT_TRUE(shop && wallet && ui);
    if (auto settings = global->Resolve<core::FGSettingsService>())
        settings->SetValue<bool>(menu::WalletService::kConfirmSetting, false);

    // The shop's first build of its tabs reaches the menu with the rules' notices, which the command
    // processor delivers at its next sync.
    ASSERT_TRUE(run.SendPendingCommands(20));
    bus->FireSignal(ui::ToShopClickSignal{"Resources"});
    run.Frame();
    EXPECT_TRUE(std::dynamic_pointer_cast<ui::ShopState>(ui->CurrentState()));
    auto* panel = ui->GetPanel<ui::ShopPanel>();
    ASSERT_TRUE(panel);
    auto* soft = panel->GetView<ui::ResourcesTabView>()->GetView<ui::SoftCurrencyTabView>();
    ASSERT_TRUE(soft);
    const auto cards = soft->GetViews<ui::ShopItemView>();
    ASSERT_FALSE(cards.empty());
    ASSERT_EQ(cards[0]->GetView<ui::CurrencyCountTextView>()->Text(), "20");
    // The chest tab shows the rules' cases at their prices.
    const auto chests = panel->GetView<ui::ChestsTabView>()->GetViews<ui::ShopItemView>();
    ASSERT_FALSE(chests.empty());
    EXPECT_EQ(chests[0]->GetView<ui::CurrencyCountTextView>()->Text(), "30");

    const std::int32_t hard = wallet->GetCurrencyFromInventory("CURRENCY_HARD");
    const std::int32_t softBefore = wallet->GetCurrencyFromInventory("CURRENCY_SOFT");
    cards[0]->GetView<ui::ButtonView>()->Button->onClick.Invoke();
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_HARD"), hard - 20);
    EXPECT_EQ(wallet->GetCurrencyFromInventory("CURRENCY_SOFT"), softBefore + 1000);
    run.Frame();

    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    bool bought = false;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        if (std::find(names.begin(), names.end(), "BuyShopItemSharedLogicSignal") == names.end()) continue;
        bought = true;
        EXPECT_EQ(std::count(names.begin(), names.end(), "ChangeItemCountSharedLogicSignal"), 2)
            << "the pack's goods and its charge in its batch";
    }
    EXPECT_TRUE(bought);
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace shop_purchase_tests
}  // namespace fox::app
