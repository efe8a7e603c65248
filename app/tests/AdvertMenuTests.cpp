#include <gtest/gtest.h>

#include <algorithm>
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
#include "menu/rewards/AdRewardsUiService.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardChooseService.h"
#include "menu/rewards/RewardSignals.h"
#include "peers/backend/BackendPeer.h"
#include "peers/backend/Charges.h"
#include "peers/backend/ProfileService.h"
#include "platform/ads/ScriptedAdvertNetwork.h"
#include "shared-logic/records/CompleteCaseData.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/WatchAdsViews.h"

// Adverts in the played menu against the embedded back-end and advert network: a finished case
// advert adds its advert currency and draws the case advert reward, whose case then opens; a finished
// and a skipped lobby advert claim the reward chosen on the panel. The back-end takes each on the
// network's signed outcome, with matching hashes, and stores what the client holds.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace advert_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using AdvertMenu = testing::PlayedMenu;

std::int64_t AdvertCountIn(const shared::protocol::Inventory& inventory, const std::string& id) {
    return peers::ChargeEvidence::CountOf(inventory, id).value_or(0);
}

TEST_F(AdvertMenu, CaseAndLobbyAdvertsAreGrantedOnTheNetworksSignedOutcomes) {
    SteppedGame::Options options = MenuOptions();
    options.backendRequestsKept = 64;
    ASSERT_TRUE(StartMenu(options, 1));
    SteppedGame& run = *run_;

    auto global = Global();
    auto menu = Menu();
    auto bus = global->Resolve<core::SignalBus>();
    auto data = global->Resolve<matchnet::ClientContextDataGroup>();
    auto choose = menu ? menu->Resolve<menu::RewardChooseService>() : nullptr;
    auto button = menu ? menu->Resolve<menu::AdRewardsUiService>() : nullptr;
    auto network = run.peers().adverts();
    ASSERT_TRUE(bus && data && choose && button && network) << "the menu binds the advert services";
    ASSERT_NE(button->Button(), nullptr) << "the lobby has its advert button";
    EXPECT_TRUE(button->Button()->Button()->interactable());
    const auto& inventory = *data->InventorySharedData->Inventory;

    std::vector<std::string> granted;
    bus->Subscribe<menu::RewardReadySignal>(
        [&granted](const menu::RewardReadySignal& s) {
            for (const auto& item : s.Reward->RewardItems()) granted.push_back(item->Id());
        },
        &granted);
    const std::int64_t ads = AdvertCountIn(inventory, "CURRENCY_ADS");
    const std::int64_t cases = AdvertCountIn(inventory, "CASE_AD");
    bus->FireSignal(ui::PlayCaseAdSignal{});
    for (int i = 0; i < 10 && granted.empty(); ++i) run.Frame();
    EXPECT_EQ(granted, (std::vector<std::string>{"CURRENCY_ADS", "CASE_AD"}));
    EXPECT_EQ(AdvertCountIn(inventory, "CURRENCY_ADS"), ads + 2) << "its own and the reward's";
    EXPECT_EQ(AdvertCountIn(inventory, "CASE_AD"), cases + 1);

    std::shared_ptr<shared::CompleteCaseData> opened;
    bus->Subscribe<menu::RewardReadySignal>(
        [&opened](const menu::RewardReadySignal& s) {
            if (auto c = std::dynamic_pointer_cast<shared::CompleteCaseData>(s.Reward)) opened = c;
        },
        &opened);
    bus->FireSignal(ui::OpenCaseButtonSignal{"CASE_AD"});
    for (int i = 0; i < 3000 && !opened; ++i) run.Frame();
    EXPECT_TRUE(opened) << "the advert case opens from the chest tab";
    bus->UnSubscribeFromAll(&opened);

    // The lobby's panel, its first card's watch button: once watched to the end, once skipped.
    const std::int64_t soft = AdvertCountIn(inventory, "CURRENCY_SOFT");
    for (auto result : {platform::ads::ShowResult::Finished, platform::ads::ShowResult::Skipped}) {
        granted.clear();
        network->ScriptOutcome(result);
        bus->FireSignal(ui::AdRewardClickedSignal{});
        ASSERT_FALSE(choose->Cards().empty());
        auto* watch = choose->Cards()[0]->GetView<ui::WatchAdsButton>();
        ASSERT_TRUE(watch && watch->Button);
        watch->Button->onClick.Invoke();
        for (int i = 0; i < 10 && granted.empty(); ++i) run.Frame();
        EXPECT_EQ(granted, (std::vector<std::string>{"CURRENCY_SOFT"}));
    }
    bus->UnSubscribeFromAll(&granted);
    EXPECT_GE(AdvertCountIn(inventory, "CURRENCY_SOFT"), soft + 600);

    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    // Each grant went with its goods in a batch the back-end accepted.
    int caseAdverts = 0, lobbyAdverts = 0;
    for (auto request : run.peers().backend()->received()) {
        if (request.method != "ProcessCommandsBatchRequest") continue;
        peers::ProfileService::DecodeBatch(request);
        ASSERT_TRUE(request.batch) << request.batchError;
        const auto names = testing::RoutedSignalNamesOf(*request.batch);
        caseAdverts += static_cast<int>(std::count(names.begin(), names.end(), "AdRewardSharedLogicSignal"));
        lobbyAdverts +=
            static_cast<int>(std::count(names.begin(), names.end(), "AdLobbyRewardSharedLogicSignal"));
    }
    EXPECT_EQ(caseAdverts, 1);
    EXPECT_EQ(lobbyAdverts, 2);
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run));
}

}  // namespace advert_menu_tests
}  // namespace fox::app
