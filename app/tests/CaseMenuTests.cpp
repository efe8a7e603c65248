#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/RoutedSignals.h"
#include "app/tests/StoredProfile.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/ui/Button.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "menu/cases/CaseService.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/WalletService.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/Charges.h"
#include "peers/backend/ProfileService.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/notifications/GlobalNotificationViews.h"
#include "ui/notifications/NotificationControllers.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ArsenalSignals.h"
#include "ui/signals/ClickSignals.h"

// Cases in the played menu against the embedded back-end: a bronze case bought from its chest card
// through the preview window's button, and the new player's own case opened; the back-end replays
// both with matching hashes and stores the rewards the rules drew.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace case_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using CaseMenu = testing::PlayedMenu;

// The count of an item (a currency's balance or a stack's amount), as the back-end reads it.
std::int64_t CountIn(const shared::protocol::Inventory& inventory, const std::string& id) {
    return peers::ChargeEvidence::CountOf(inventory, id).value_or(0);
}

TEST_F(CaseMenu, ABronzeCaseBoughtThroughItsPreviewAndOneOpenedAreKeptByTheBackEnd) {
    SteppedGame::Options options = MenuOptions();
    options.backendRequestsKept = 64;
    ASSERT_TRUE(StartMenu(options, 1));
    SteppedGame& run = *run_;

    auto global = Global();
    auto menu = Menu();
    auto cases = menu ? menu->Resolve<menu::CaseService>() : nullptr;
    auto wallet = menu ? menu->Resolve<menu::WalletService>() : nullptr;
    auto bus = global->Resolve<core::SignalBus>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    auto panels = global->Resolve<ui::GlobalNotification::GlobalPanelsService>();
    ASSERT_TRUE(cases && wallet && bus && data && panels) << "the menu binds the case service";
    EXPECT_EQ(cases->CaseDefGroups().size(), 5u);
    EXPECT_EQ(cases->GetPrice("CASE_BRONZE"), 30);
    const auto& inventory = *data->InventorySharedData->Inventory;
    const std::int32_t hard = wallet->GetCurrencyFromInventory("CURRENCY_HARD");
    ASSERT_GE(hard, 30);
    ASSERT_EQ(CountIn(inventory, "CASE_BRONZE"), 1);

    std::vector<std::shared_ptr<shared::CompleteCaseData>> opened;
    bus->Subscribe<menu::RewardReadySignal>(
        [&opened](const menu::RewardReadySignal& s) {
            if (auto c = std::dynamic_pointer_cast<shared::CompleteCaseData>(s.Reward)) opened.push_back(c);
        },
        &opened);
    // What the rewards add, counted on the client before each opening lands.
    std::map<std::string, std::int64_t> expected;
    for (const auto& [id, item] : inventory.ItemsMap) expected[id] = CountIn(inventory, id);

    // The chest card's buy: the preview window shows the case and its price; its button buys it.
    bus->FireSignal(ui::BuyShopCaseSignal{"CASE_BRONZE"});
    auto* panel = panels->GetPanel<ui::GlobalNotificationPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsPanelActive());
    EXPECT_EQ(panel->GetComponentInChildren<ui::GlobalNotificationHeaderView>(true)->Text(), "BRONZE CASE");
    auto* row = panel->GetComponentInChildren<ui::GamePlay::GlobalNotificationButtonsContainer>(true);
    ASSERT_NE(row, nullptr);
    const auto buttons = row->GetComponentsInChildren<engine::Button>(false);
    ASSERT_FALSE(buttons.empty());
    for (int i = 0; i < 12; ++i) run.Frame();  // past the show guard
    engine::PointerEventData press;
    buttons.front()->OnPointerClick(press);
    // The rules' report of the opened case arrives with the processor's next sync.
    for (int i = 0; i < 3000 && opened.empty(); ++i) run.Frame();
    ASSERT_EQ(opened.size(), 1u) << "bought and opened";
    EXPECT_FALSE(panel->IsPanelActive());
    expected["CURRENCY_HARD"] -= 30;

    // The case the new player holds, from its open button.
    bus->FireSignal(ui::OpenCaseButtonSignal{"CASE_BRONZE"});
    for (int i = 0; i < 3000 && opened.size() < 2; ++i) run.Frame();
    ASSERT_EQ(opened.size(), 2u);
    expected["CASE_BRONZE"] -= 1;
    std::vector<std::string> touched{"CURRENCY_HARD", "CASE_BRONZE"};
    for (const auto& c : opened)
        for (const auto& cell : *c->CompleteCellData)
            if (!cell->IsEmpty()) {
                expected[*cell->RewardId] += cell->RewardCount;
                touched.push_back(*cell->RewardId);
            }
    // Currencies and stacks by their counts (cards are counted elsewhere): the rules drew, the
    // inventory holds what they drew.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const std::string& id : touched)
        if (peers::ChargeEvidence::CountOf(inventory, id)) {
            EXPECT_EQ(CountIn(inventory, id), expected[id]) << id;
        }
    bus->UnSubscribeFromAll(&opened);

    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    bool purchase = false;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        const auto at = std::find(names.begin(), names.end(), "ConstructCaseSharedLogicSignal");
        if (at == names.end() || at == names.begin() || *(at - 1) != "ChangeItemCountSharedLogicSignal")
            continue;
        purchase = true;
        EXPECT_EQ(names.back(), "ChangeItemCountSharedLogicSignal")
            << "the charge closes the purchase's batch";
    }
    EXPECT_TRUE(purchase) << "the purchase went to the back-end in one batch";
    // The stored profile is the client's, rewards and all.
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace case_menu_tests
}  // namespace fox::app
