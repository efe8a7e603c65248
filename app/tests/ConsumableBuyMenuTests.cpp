/*
 * Plays one purchase through the running menu and checks it first in the client's rules, then at
 * the back-end. The test puts the previewed item and the credit balance in place by hand, and from
 * there signals on the bus and a widget's click open the window and buy. Pending commands are sent
 * once before this setup and once after the purchase, so the closing checks cover the balance
 * change and the purchase together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/StoredProfile.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "engine/ui/Button.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/items/PreviewedItemData.h"
#include "menu/shop/ConsumableBuyService.h"
#include "menu/shop/ConsumableBuySignals.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "ui/signals/ButtonView.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/LabelViews.h"

// The consumable purchase window of the played menu, opened by the developer's signal over the global
// canvas's panel and widget: a pack bought at exactly the player's credits, kept by the back-end (in
// developer mode, which backs the window's grant).
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace consumable_buy_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using ConsumableBuyMenu = testing::PlayedMenu;

// Looks the rules up afresh on each call and gives null when the container has none; with rules
// present, the inventory module is taken to exist.
std::shared_ptr<shared::protocol::Inventory> WindowInventory() {
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    return rules ? rules->GetModule<shared::InventoryModule>()->Inventory() : nullptr;
}

TEST_F(ConsumableBuyMenu, TheDevelopersWindowSellsTheAidKitPackAtItsExactPrice) {
    SteppedGame::Options options = MenuOptions();
    options.developer = true;
    ASSERT_TRUE(StartMenu(options));
    SteppedGame& run = *run_;
    ASSERT_TRUE(run.SendPendingCommands(20));

    auto global = Global();
    auto bus = global->Resolve<core::SignalBus>();
    auto service = global->Resolve<menu::ConsumableBuyService>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    ASSERT_TRUE(bus && service && data && data->PreviewedItemData);
    auto inventory = WindowInventory();
    auto kit = shared::inventory::FindByName(*inventory, "AIDKIT_SMALL");
    auto soft = shared::inventory::FirstWithDefId(*inventory, "CURRENCY_SOFT");
    ASSERT_TRUE(kit && soft);
    data->PreviewedItemData->Item = kit;
    // The count is copied as a number before the purchase, so the later check still has the old
    // value even if the item changes in place.
    const std::int32_t kits = kit->GetData<shared::protocol::AmountData>()->Amount;
    // The signal takes a change, not a target: with 1000 credits it would carry 150 - 1000 = -850,
    // leaving exactly 150.
    bus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
        std::string("CURRENCY_SOFT"), 150 - soft->GetData<shared::protocol::CurrencyData>()->CurrentValue()));

    bus->FireSignal(std::make_shared<menu::ConsumableShowTestBuySignal>());
    auto window = service->CurrentBuyWindow();
    ASSERT_TRUE(window && window->IsOpen());
    ASSERT_EQ(window->AvailablePacks().size(), 1u);
    // Exactly one widget must exist before front() is called, which is undefined on an empty list.
    ASSERT_EQ(service->BuyWindowCtx().BuyWidgets->size(), 1u);
    auto* widget = service->BuyWindowCtx().BuyWidgets->front().get();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->GetView<ui::ConsumableCountView>()->_Text->text(), "3");
    EXPECT_EQ(widget->GetView<ui::ConsumableCostView>()->_Text->text(), "150");
    // The buy signal names no pack, so the widget is clicked first, with a frame run in between.
    widget->GetView<ui::ButtonView>()->Button->onClick.Invoke();
    run.Frame();
    bus->FireSignal(ui::BuyConsumableSignal{});
    EXPECT_FALSE(window->IsOpen());
    // No frame runs after the buy signal, so the purchase has to be complete when FireSignal
    // returns. The inventory is fetched again rather than read through the earlier pointer.
    inventory = WindowInventory();
    EXPECT_EQ(shared::inventory::FindByName(*inventory, "AIDKIT_SMALL")
                  ->GetData<shared::protocol::AmountData>()
                  ->Amount,
              kits + 3);
    EXPECT_EQ(shared::inventory::FirstWithDefId(*inventory, "CURRENCY_SOFT")
                  ->GetData<shared::protocol::CurrencyData>()
                  ->CurrentValue(),
              0);

    // The purchase must have left the client first, or the log and profile checks below would not
    // cover it.
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace consumable_buy_menu_tests
}  // namespace fox::app
