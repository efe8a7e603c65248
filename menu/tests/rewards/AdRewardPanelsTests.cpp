/*
 * Drives the advert reward services through signals, clicks and stepped time, then reads the
 * result from the views they update. The set-up builds the containers, then a canvas with its
 * panels and views, and last the services that work on them, so its order matters. Rule changes
 * reach the views when the scheduled signals are delivered, which the helpers do after a step or a
 * rule signal. What the services send out is collected in one list, so the tests can compare it in
 * order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/events/NoInternetSignal.h"
#include "backend/services/SharedTimeContextService.h"
#include "backend/time/SharedTime.h"
#include "core/contexts/MainMenuContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/MenuContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/PanelsContainer.h"
#include "core/ui/ViewCountShadedView.h"
#include "core/ui/ViewCountView.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/arsenal/screen/SharedLogicSignalRouterContextService.h"
#include "menu/rewards/AdRewardsService.h"
#include "menu/rewards/AdRewardsUiService.h"
#include "menu/rewards/AdSignals.h"
#include "menu/rewards/RewardChooseService.h"
#include "menu/services/EndDaySecondTimerSignal.h"
#include "menu/services/EndDaySignal.h"
#include "menu/shop/ShopViews.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "menu/tests/arsenal/ClientDataRulesTest.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/panels/LobbyPanel.h"
#include "ui/panels/PanelClasses.h"
#include "ui/signals/ClickSignals.h"
#include "ui/views/WatchAdsViews.h"

namespace fox::menu::testing {
namespace ad_reward_panels_tests {

namespace eng = ::fox::engine;

// The lobby's advert button and the reward choice panel over the sample game's rules (AD_LOBBY_CREDITS
// first: three claims a day), laid out as the menu canvas lays them out, on a manual clock that is
// also the shared one.
class AdRewardPanelsTest : public ClientDataRulesTest {
protected:
    void SetUp() override {
        // A fixed start at noon makes the countdowns exact; it is set before the services load, so
        // they start from this time.
        clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
        UseItems();
        LoadService();
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            SharedLogicSignalRouterContextService>(container());
        auto* provider = eng::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        auto* time = eng::GameObject::Create("SharedTime")->AddComponent<backend::SharedTime>();
        container().RegisterInstance(core::ShareEngineObject(time));
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<backend::SharedTimeContextService>(
            container());
        // The menu's services go into a container of their own, whose parent holds the rules,
        // frame provider and time registered above.
        menu = std::make_shared<core::MenuContainer>();
        menu->ParentContainer = container_;
        container().RegisterInstance(menu);
        menuContext = std::make_shared<core::MainMenuContext>();
        menu->RegisterInstance(menuContext);
        auto* canvas = eng::GameObject::Create("MenuCanvas")->AddComponent<core::PanelsContainer>();
        ArsenalTestPanel<ui::SharedPanel>(*canvas);
        auto* lobby = ArsenalTestPanel<ui::LobbyPanel>(*canvas);
        button = ArsenalTestView<ui::AdRewardButtonView>(*lobby, "AdRewardButton");
        button->gameObject()->AddComponent<eng::Button>();
        button->OnValidate();
        button->Timer = eng::Ref<eng::Text>(
            eng::GameObject::Create("Timer", button->transform())->AddComponent<eng::Text>());
        auto* panel = ArsenalTestPanel<ui::RewardChoosePanel>(*canvas);
        card = ArsenalTestView<RewardChooseView>(*panel, "Card");
        auto* watch = ArsenalTestView<ui::WatchAdsButton>(*card, "Watch");
        watch->Button = eng::Ref<eng::Button>(watch->gameObject()->AddComponent<eng::Button>());
        ArsenalTestView<ui::ShadeView>(*card, "Shade");
        auto* timer = ArsenalTestView<battle::TimerView>(*card, "Timer");
        timer->_Text = eng::Ref<eng::Text>(timer->gameObject()->AddComponent<eng::Text>());
        ArsenalTestView<core::ViewCountView>(*card, "Count");
        ArsenalTestView<core::ViewCountShadedView>(*card, "Shaded");
        auto* bubbles = ArsenalTestView<BubblesContainerView>(*card, "Bubbles");
        // One bubble for each of the three daily claims, so the number shown can stand for the
        // claims left.
        for (int i = 0; i < 3; ++i)
            bubbles->Bubbles.emplace_back(
                eng::GameObject::Create("Bubble", bubbles->transform())->AddComponent<BubbleView>());
        // Registered once its panels and views are complete, and before the panel service and the
        // reward services load.
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(*menu, canvas);
        ui = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ui::MainMenuUiPanelsService>(
            *menu);
        ui->SetStateGeneric<ui::MainMenuState>();
        adRewards = core::ServiceInitializationExtensions::RegisterAndLoadNewService<AdRewardsService>(*menu);
        choose = core::ServiceInitializationExtensions::RegisterAndLoadNewService<RewardChooseService>(*menu);
        lobbyButton =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<AdRewardsUiService>(*menu);
        // Signals scheduled while loading go out before the subscriptions below, so heard starts
        // without them.
        Delivered();
        bus->Subscribe<ShowAdSignal>([this](const ShowAdSignal&) { heard.push_back("show"); }, this);
        bus->Subscribe<AdRewardSelectedSignal>(
            [this](const AdRewardSelectedSignal& s) { heard.push_back("select " + s.RewardID.at(0)); }, this);
        bus->Subscribe<backend::NoInternetSignal>(
            [this](const backend::NoInternetSignal&) { heard.push_back("offline"); }, this);
    }
    void TearDown() override {
        // The network state belongs to the application, not to this fixture, so it is put back
        // even if a test stopped while offline.
        eng::Application::Current().SetInternetReachability(
            eng::NetworkReachability::ReachableViaLocalAreaNetwork);
        if (menuContext) menuContext->UnloadService();
        // The handlers capture this fixture, so they must be off the bus before it is destroyed.
        bus->UnSubscribeFromAll(this);
    }
    void Delivered() { game->engine.OnExecuteScheduled().Invoke(); }
    // Advances time first and then delivers, so signals the rules schedule during the step reach
    // the views before the test looks.
    void Frame(double seconds) {
        step().Step(seconds);
        Delivered();
    }
    template <class T, class... A>
    void Rules(A&&... args) {
        bus->FireSignal(std::make_shared<T>(std::forward<A>(args)...));
        Delivered();
    }
    void Claim(const std::string& id) {
        Rules<shared::AdLobbyRewardSharedLogicSignal>(std::vector<rt::Nullable<std::string>>{id});
    }
    void Open() {
        bus->FireSignal(ui::AdRewardClickedSignal{});
        Delivered();
    }
    // A missing view counts as hidden. Only the object's own flag is read, not its parents', so
    // the result is about the view and not about whether its panel is open.
    static bool Shown(const core::View* view) { return view && view->gameObject()->activeSelf(); }
    int Bubbles() {
        int shown = 0;
        for (const auto& bubble : card->GetView<BubblesContainerView>()->Bubbles)
            shown += Shown(bubble.get());
        return shown;
    }
    std::string TimerText() { return card->GetView<battle::TimerView>()->_Text->text(); }
    bool Watchable() { return Shown(card->GetView<ui::WatchAdsButton>()); }
    bool Shaded() { return Shown(card->GetView<ui::ShadeView>()); }
    // Tells whether the button can be pressed, not whether it is visible.
    bool ButtonActive() { return button->Button()->interactable(); }

    std::shared_ptr<core::MenuContainer> menu;
    std::shared_ptr<core::MainMenuContext> menuContext;
    std::shared_ptr<ui::MainMenuUiPanelsService> ui;
    std::shared_ptr<AdRewardsService> adRewards;
    std::shared_ptr<RewardChooseService> choose;
    std::shared_ptr<AdRewardsUiService> lobbyButton;
    // Belongs to its scene object, as does the card below; the tests hold plain pointers that are
    // null until SetUp fills them.
    ui::AdRewardButtonView* button = nullptr;
    RewardChooseView* card = nullptr;
    std::vector<std::string> heard;
};

// Three claims a day: one made leaves two bubbles and the watch button; three leave the shade and
// the countdown to the first claim's expiry, after which one claim is free again.
TEST_F(AdRewardPanelsTest, ACardShowsTheClaimsLeftOrTheCountdownToTheNext) {
    Claim("AD_LOBBY_CREDITS");
    Open();
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardChooseState>());
    EXPECT_EQ(Bubbles(), 2);
    EXPECT_TRUE(Watchable());
    EXPECT_FALSE(Shaded());
    // The claims are an hour apart, at 12:00, 13:00 and 14:00, so that they expire one at a time.
    Frame(3600);
    Claim("AD_LOBBY_CREDITS");
    Frame(3600);
    Claim("AD_LOBBY_CREDITS");
    Open();
    EXPECT_FALSE(Watchable());
    EXPECT_TRUE(Shaded());
    EXPECT_TRUE(Shown(card->GetView<core::ViewCountShadedView>()));
    EXPECT_FALSE(Shown(card->GetView<core::ViewCountView>()));
    // The first claim runs out at 10:00 the next day, 20 hours after the third one at 14:00; one
    // second later 19:59:59 is left.
    Frame(1);
    EXPECT_EQ(TimerText(), "19:59:59");
    // The first claim expires 22 hours after it was made.
    Frame(20 * 3600.0);
    // The clock stands at 10:00:01, past the first expiry, and a short extra frame follows before
    // the checks. The claims of 13:00 and 14:00 still count, hence the single bubble.
    Frame(0.1);
    EXPECT_TRUE(Watchable());
    EXPECT_EQ(Bubbles(), 1);
}

// Watching leaves the panel, then asks for the advert and selects its reward, once however often
// the panel opened; without a network it raises the no-internet notification and the panel stays.
TEST_F(AdRewardPanelsTest, WatchingShowsOneAdvertForTheRewardOrTellsThereIsNoNetwork) {
    Open();
    // The second opening matters: a click handler added at each opening would fire twice below and
    // double the entries in heard.
    Open();
    eng::Application::Current().SetInternetReachability(eng::NetworkReachability::NotReachable);
    card->GetView<ui::WatchAdsButton>()->Button->onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"offline"}));
    EXPECT_TRUE(ui->IsCurrentState<ui::RewardChooseState>());
    eng::Application::Current().SetInternetReachability(
        eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Drops the offline entry, so the next comparison covers the online click alone.
    heard.clear();
    card->GetView<ui::WatchAdsButton>()->Button->onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"show", "select AD_LOBBY_CREDITS"}));
    EXPECT_TRUE(ui->IsCurrentState<ui::MainMenuState>());
}

// A lobby cooldown 90 s ahead counts down on the button; after the day's seventh case advert the
// button waits, with the time to the day's end, until the day ends.
TEST_F(AdRewardPanelsTest, TheLobbyButtonWaitsForItsCooldownAndForTheDaysEnd) {
    EXPECT_TRUE(ButtonActive());
    Rules<shared::AdRewardSharedLogicSignal>(std::string("Lobby"));
    // The cooldown comes to 300 seconds: 210 pass here and 90 are left for the checks below.
    Frame(210);
    Rules<shared::InitAdRewardSharedLogicSignal>();
    EXPECT_FALSE(ButtonActive());
    // With 89.99 seconds left the button shows 00:01:30, so the fraction is not cut off; a second
    // later 88.99 reads 00:01:29.
    Frame(0.01);
    EXPECT_EQ(button->Timer->text(), "00:01:30");
    Frame(1);
    EXPECT_EQ(button->Timer->text(), "00:01:29");
    Frame(90);
    Frame(0.1);
    EXPECT_TRUE(ButtonActive());

    for (int i = 0; i < 7; ++i) Rules<shared::AdRewardSharedLogicSignal>(std::string("Case"));
    Rules<shared::InitAdRewardSharedLogicSignal>();
    EXPECT_FALSE(ButtonActive());
    // The text comes from the span in the signal and not from the clock, which stands near 12:05
    // here.
    bus->FireSignal(EndDaySecondTimerSignal{rt::TimeSpan::FromSeconds(3 * 3600 + 5)});
    EXPECT_EQ(button->Timer->text(), "03:00:05");
    // Twelve hours move the clock to about 00:05 on the next day, so the date has changed as well
    // when the signal announces the day's end.
    Frame(12 * 3600.0);
    bus->FireSignal(EndDaySignal{});
    Delivered();
    EXPECT_TRUE(ButtonActive());
}

}  // namespace ad_reward_panels_tests
}  // namespace fox::menu::testing
