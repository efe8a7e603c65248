#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "app/SteppedGame.h"
#include "app/tests/MenuRun.h"
#include "app/tests/PlayedMenu.h"
#include "app/tests/StoredProfile.h"
#include "core/di/ContainerHolder.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Engine.h"
#include "engine/log/CaptureLogSink.h"
#include "menu/purchases/IAPShopService.h"
#include "peers/analytics/AnalyticsPeer.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "ui/signals/ClickSignals.h"

// The common analytics of played runs as the analytics peer and the back-end receive them: each run's
// game load counted by the rules on the phone and at the back-end, a pause's end of session, and a
// store purchase's own record before the integrations hear of the purchase.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace common_analytics_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using CommonAnalyticsMenu = testing::PlayedMenu;

bool FramesUntilCommon(SteppedGame& run, const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames && !done(); ++frame) run.Frame();
    return done();
}

std::int32_t SessionsCounted() {
    auto rules = core::ContainerHolder::Container()->Resolve<shared::ISharedLogic>();
    auto progression = rules ? rules->GetModule<shared::ProgressionModule>() : nullptr;
    return progression ? progression->SessionTotal() : -1;
}

TEST_F(CommonAnalyticsMenu, TwoRunsOfOneDayCountTwoSessionsAndReportNoDay) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    peers::AnalyticsPeer& peer = *run.peers().analytics();
    EXPECT_EQ(SessionsCounted(), 1);

    // A pause ends the session the start began; the menu's state names where the player was.
    run.game().engine().SetApplicationPaused(true);
    run.Frame();
    run.game().engine().SetApplicationPaused(false);
    ASSERT_TRUE(FramesUntilCommon(run, [&] { return !peer.Events("EndSession").empty(); }));
    const auto end = peer.Events("EndSession").at(0);
    EXPECT_EQ(end.Parameter("GameSessionId"), peer.Events("StartSession").at(0).Parameter("GameSessionId"));
    EXPECT_NE(end.Parameter("LastMenu").value_or(""), "");
    EXPECT_NE(end.Parameter("LastMenu").value_or(""), "Loading");

    ASSERT_TRUE(run.SendPendingCommands(20));
    run.Restart(0);
    ASSERT_TRUE(testing::StepIntoMenu(run));
    ASSERT_TRUE(FramesUntilCommon(run, [&] { return peer.Events("StartSession").size() == 2; }));
    EXPECT_EQ(SessionsCounted(), 2);
    ASSERT_TRUE(run.SendPendingCommands(20));
    EXPECT_TRUE(FramesUntilCommon(run, [&] { return run.game().AnalyticsWaiting() == 0; }));
    EXPECT_TRUE(peer.Events("Progression_status").empty()) << "the same day reports nothing";
    EXPECT_FALSE(run.log().Contains("HASH_CHECK_FAILED"));
    EXPECT_FALSE(run.log().Contains("WRONG_REQUEST_DATA"));
    EXPECT_TRUE(testing::BackEndKeepsTheClientsState(run)) << "the back-end counted both game loads";
}

TEST_F(CommonAnalyticsMenu, AStorePurchasesOwnRecordLeavesBeforeTheIntegrationsHearOfIt) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    peers::AnalyticsPeer& peer = *run.peers().analytics();
    auto shop = Resolve<menu::purchases::IAPShopService>();
    ASSERT_TRUE(shop);
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL", [](bool) {});
    ASSERT_TRUE(FramesUntilCommon(run, [&] { return !peer.CallsOf("AppsFlyer", "track").empty(); }));
    ASSERT_TRUE(FramesUntilCommon(run, [&] { return !peer.Events("InAppPurchase").empty(); }));
    const auto purchase = peer.Events("InAppPurchase").at(0);
    // The price experiment's product ("test_" before the id) is no item's store product.
    if (purchase.Parameter("ProductId") == "foxglove.gems.small")
        EXPECT_EQ(purchase.Parameter("ProductType"), "Hard");
    else
        EXPECT_EQ(purchase.Parameter("ProductId"), "test_foxglove.gems.small");
    EXPECT_EQ(purchase.Parameter("RecentKDA"), "0");
    const auto all = peer.calls();
    std::size_t record = all.size(), attribution = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Name == "InAppPurchase" && record == all.size()) record = i;
        if (all[i].Kind == "track" && attribution == all.size()) attribution = i;
    }
    EXPECT_LT(record, attribution);
}

TEST_F(CommonAnalyticsMenu, AnAdvertWatchedToTheEndSendsEachOfItsSteps) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    peers::AnalyticsPeer& peer = *run.peers().analytics();
    Resolve<core::SignalBus>()->FireSignal(ui::PlayCaseAdSignal{});
    ASSERT_TRUE(FramesUntilCommon(run, [&] { return peer.Events("VideoWatch").size() >= 4; }));
    std::vector<std::string> steps;
    for (const auto& step : peer.Events("VideoWatch"))
        steps.push_back(step.Parameter("VideoStep").value_or(""));
    EXPECT_EQ(steps, (std::vector<std::string>{"Request", "Show", "Finished", "GetReward"}));
    EXPECT_NE(peer.Events("VideoWatch").at(0).Parameter("Source").value_or(""), "");
}

}  // namespace common_analytics_menu_tests
}  // namespace fox::app
