#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/StoredProfile.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/log/CaptureLogSink.h"
#include "menu/notifications/NotificationSignals.h"
#include "menu/rewards/PromoSignals.h"
#include "menu/rewards/RewardSignals.h"
#include "peers/backend/BackendPeer.h"
#include "shared-logic/data/AmountData.h"
#include "shared-logic/modules/inventory/InventoryItems.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/signals/ArsenalSignals.h"

// Promo codes of the played menu against the back-end peer: the shipped supply code is checked and
// activated there, its pack reaches both sides, and the same code again is refused with its text.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace promo_code_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using PromoCodeMenu = testing::PlayedMenu;

std::int32_t PromoCountOf(const std::string& name) {
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    auto inventory = rules ? rules->GetModule<shared::InventoryModule>()->Inventory() : nullptr;
    auto item = inventory ? shared::inventory::FindByName(*inventory, name) : nullptr;
    auto amount = item ? item->GetData<shared::protocol::AmountData>() : nullptr;
    return amount ? amount->Amount : -1;
}

TEST_F(PromoCodeMenu, AnIssuedCodeGivesItsPackOnBothSidesOnce) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    ASSERT_TRUE(run.SendPendingCommands(20));

    auto bus = Resolve<core::SignalBus>();
    ASSERT_TRUE(bus);
    std::vector<std::string> changed, errors;
    std::vector<std::shared_ptr<shared::IReward>> rewards;
    bus->Subscribe<ui::ItemStateChangedSignal>(
        [&changed](const std::shared_ptr<ui::ItemStateChangedSignal>& s) { changed.push_back(s->ItemName); },
        &changed);
    bus->Subscribe<menu::RewardReadySignal>(
        [&rewards](const menu::RewardReadySignal& s) { rewards.push_back(s.Reward); }, &rewards);
    bus->Subscribe<menu::PromocodeErrorSignal>(
        [&errors](const menu::PromocodeErrorSignal& s) { errors.push_back(s.ErrorText); }, &errors);

    const std::int32_t grenades = PromoCountOf("GRENADE_FRAG");
    const std::int32_t kits = PromoCountOf("AIDKIT_SMALL");
    bus->FireSignal(std::make_shared<menu::PromocodeSignal>("SUPPLYDROP"));
    for (int frame = 0; frame < 300 && rewards.empty(); ++frame) run.Frame();
    ASSERT_TRUE(run.SendPendingCommands(20));
    for (int frame = 0; frame < 30 && rewards.empty(); ++frame) run.Frame();
    EXPECT_TRUE(run.log().Contains("Promocode activated: code ACTIVATED func ic param OFFER_SUPPLY 1"));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->RewardItems().size(), 3u);
    // The arsenal's own notices of the rules' changes come first; the promo's cards end the list.
    ASSERT_GE(changed.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(changed.end() - 3, changed.end()),
              (std::vector<std::string>{"GRENADE_FRAG", "AIDKIT_SMALL", "ARMORKIT"}));
    EXPECT_EQ(PromoCountOf("GRENADE_FRAG"), grenades + 5);
    EXPECT_EQ(PromoCountOf("AIDKIT_SMALL"), kits + 5);
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));

    bus->FireSignal(std::make_shared<menu::PromocodeSignal>("SUPPLYDROP"));
    for (int frame = 0; frame < 300 && errors.empty(); ++frame) run.Frame();
    EXPECT_EQ(errors, std::vector<std::string>{"You have used the promo code SUPPLYDROP already"});
    EXPECT_EQ(rewards.size(), 1u);
    bus->UnSubscribeFromAll(&changed);
    bus->UnSubscribeFromAll(&rewards);
    bus->UnSubscribeFromAll(&errors);
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace promo_code_menu_tests
}  // namespace fox::app
