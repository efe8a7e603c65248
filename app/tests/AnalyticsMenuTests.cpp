#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "app/SteppedGame.h"
#include "app/tests/PlayedMenu.h"
#include "backend/services/ABTestingService.h"
#include "core/signals/SignalBus.h"
#include "devtools/console/DeveloperService.h"
#include "engine/app/Application.h"
#include "engine/log/CaptureLogSink.h"
#include "menu/purchases/IAPShopService.h"
#include "peers/analytics/AnalyticsPeer.h"
#include "services/analytics/AnalyticsEventSignals.h"

// The analytics of a played run as the analytics peer receives them: the first session, the A/B
// group, a store purchase through all three services, and nothing but the set-up once the developer
// lock is on.
namespace fox::app {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace analytics_menu_tests {

// The played menu over a fresh folder (PlayedMenu.h).
using AnalyticsMenu = testing::PlayedMenu;

bool FramesUntil(SteppedGame& run, const std::function<bool()>& done, int frames = 600) {
    for (int frame = 0; frame < frames && !done(); ++frame) run.Frame();
    return done();
}

TEST_F(AnalyticsMenu, AFreshPlayersFirstSessionAndGroupReachThePeer) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    peers::AnalyticsPeer& peer = *run.peers().analytics();
    ASSERT_TRUE(FramesUntil(run, [&] { return !peer.Events("StartSession").empty(); }));
    const auto start = peer.Events("StartSession").at(0);
    ASSERT_EQ(start.Parameters.size(), 3u);
    EXPECT_EQ(start.Parameters[0].first, "GameSessionId");
    EXPECT_TRUE(std::regex_match(start.Parameter("GameSessionId").value_or(""),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
    EXPECT_EQ(start.Parameters[1].first, "PlayerId");
    EXPECT_EQ(start.Parameters[2].first, "Date");
    // The device names the events: no games-service sign-in here.
    const auto users = peer.CallsOf("Flurry", "userId");
    ASSERT_FALSE(users.empty());
    EXPECT_EQ(users.front().Name, engine::Application::Current().deviceUniqueIdentifier());
    auto groups = Resolve<backend::ABTestingService>();
    ASSERT_TRUE(groups);
    const auto dimensions = peer.CallsOf("GameAnalytics", "dimension");
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0].Name, groups->IsInExperimentGroup() ? "GroupB" : "GroupA");
    // The set-up calls that carry the services' keys stay on the client.
    for (const auto& call : peer.calls()) {
        EXPECT_NE(call.Kind, "session");
        EXPECT_NE(call.Kind, "start");
        EXPECT_NE(call.Kind, "developerKey");
    }
    EXPECT_TRUE(FramesUntil(run, [&] { return run.game().AnalyticsWaiting() == 0; }));
    EXPECT_EQ(run.game().AnalyticsDelivered(), peer.callCount());
}

TEST_F(AnalyticsMenu, AStorePurchaseReachesEveryServiceAndTheLockSilencesThemAll) {
    ASSERT_TRUE(StartMenu());
    SteppedGame& run = *run_;
    peers::AnalyticsPeer& peer = *run.peers().analytics();
    auto shop = Resolve<menu::purchases::IAPShopService>();
    ASSERT_TRUE(shop);
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL", [](bool) {});
    ASSERT_TRUE(FramesUntil(run, [&] { return !peer.CallsOf("GameAnalytics", "business").empty(); }));
    EXPECT_TRUE(run.log().Contains("log purchase to analytics "));
    const auto purchases = peer.CallsOf("AppsFlyer", "track");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].Name, "af_purchase");
    const std::string product = purchases[0].Parameter("af_content_id").value_or("");
    EXPECT_TRUE(product == "foxglove.gems.small" || product == "test_foxglove.gems.small") << product;
    EXPECT_EQ(purchases[0].Parameter("af_content_type"), "default");
    const auto business = peer.CallsOf("GameAnalytics", "business").at(0);
    EXPECT_EQ(business.Parameter("itemId"), product);
    EXPECT_NE(business.Parameter("receipt").value_or("").find("orderId"), std::string::npos);
    EXPECT_FALSE(business.Parameter("signature").value_or("").empty());
    // AppsFlyer hears of it first.
    const auto all = peer.calls();
    std::size_t track = all.size(), sale = all.size();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].Kind == "track" && track == all.size()) track = i;
        if (all[i].Kind == "business" && sale == all.size()) sale = i;
    }
    EXPECT_LT(track, sale);

    // The developer lock: nothing more leaves, the attribution purchase included. What was fired before
    // it (the menu's load time comes when the loading screen hides) is delivered first.
    ASSERT_TRUE(FramesUntil(
        run, [&] { return !peer.Events("TimeToLoadMenu").empty() && run.game().AnalyticsWaiting() == 0; }));
    auto developer = Resolve<devtools::DeveloperService>();
    ASSERT_TRUE(developer);
    developer->SetFlag(devtools::DeveloperFlags::Analytics_Lock, true);
    const std::uint64_t before = peer.callCount();
    shop->Purchase("foxglove.gems.small", "PACK_HARD_SMALL", [](bool) {});
    auto level = std::make_shared<services::analytics::LevelUpEventSignal>();
    level->PlayerId = "P";
    level->Level = 12;
    Resolve<core::SignalBus>()->FireSignal(level);
    ASSERT_TRUE(run.SendPendingCommands(20));
    FramesUntil(run, [&] { return run.game().AnalyticsWaiting() == 0; });
    EXPECT_EQ(peer.callCount(), before);
    developer->SetFlag(devtools::DeveloperFlags::Analytics_Lock, false);
    Resolve<core::SignalBus>()->FireSignal(level);
    ASSERT_TRUE(FramesUntil(run, [&] { return !peer.Events("LevelUp").empty(); }));
    EXPECT_EQ(peer.CallsOf("GameAnalytics", "design").at(0).Name, "LevelUp:LevelUp:PlayerId:P:12");
}

}  // namespace analytics_menu_tests
}  // namespace fox::app
