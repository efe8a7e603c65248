/*
 * Runs the analytics event builders against a sample game, a signal bus, a stored-settings file
 * and a clock the tests move by hand. A test subscribes a recorder to an outgoing analytics
 * signal, creates the aggregator or a single builder, fires the game's own signals and compares
 * the records that come out. Recorders must be in place before the signals are fired, since
 * nothing fired earlier is kept. Single builders are destroyed and made again over the same
 * settings and game to act out a restart of the app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/RewardSignals.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/LoadedSceneSignal.h"
#include "core/scenes/UnloadedSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/storage/PreferencesStorage.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "match-network/connection/ReconnectSignals.h"
#include "match-network/state/GameStartedSignal.h"
#include "menu/goals/ExperienceSignals.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/rewards/AdSignals.h"
#include "menu/session/GameSessionService.h"
#include "menu/shop/ShopSignals.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "services/analytics/CommonAnalyticsEventDataAggregatorService.h"
#include "services/analytics/OfferWidgetClickAnalyticEvent.h"
#include "services/analytics/ProgressionStatusEvent.h"
#include "services/analytics/RookieStatusEvent.h"
#include "shared-logic/data/CurrencyData.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/modules/shop/ShopModule.h"
#include "shared-logic/modules/statistics/StatisticsModule.h"
#include "shared-logic/records/ProgressionModuleState.h"
#include "shared-logic/records/ShopItem.h"
#include "shared-logic/signals/GameLoadedSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"
#include "ui/panels/RequestUIStateHistorySignal.h"
#include "ui/signals/MenuSignals.h"

namespace fox::services::analytics::testing {
namespace {

// Gives a fixed player id, so that a record's PlayerId can be compared with a literal text.
class PlayerEleven final : public rt::Object, public backend::IPlayerIdProvider {
    FOX_INLINE_CLASS(PlayerEleven, "Services.Tests.PlayerEleven", rt::Object, backend::IPlayerIdProvider)
public:
    rt::Guid PlayerId() override { return rt::Guid::Parse("11111111-2222-3333-4444-555555555555"); }
};

// A UI state to put in a panel history. The tests expect a history holding one of these to be
// reported as "Cart/".
class CartState final : public ui::UIState {
    FOX_INLINE_CLASS(CartState, "Services.Tests.CartState", ui::UIState)
public:
    CartState() : ui::UIState({}) {}
};

// The sample game's rules, a fresh stored-settings file, the frame hub and the game session of a
// client; game loads reach the rules as the client's signal router sends them.
class CommonAnalyticsTest : public core::testing::CoreEngineTest {
protected:
    // The members have their initial values before this body runs, so the game, bus and context
    // can be registered at once. The session service is loaded last because it resolves what it
    // needs from the container filled above it.
    CommonAnalyticsTest() {
        container().IgnoreResolveErrors = true;
        // The process id and the test name keep tests that run at the same time out of each
        // other's settings. The folder is emptied first because a process id can come round again
        // and an earlier run may have left files behind.
        folder_ = std::filesystem::temp_directory_path() /
                  ("fox-common-analytics-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        prefs = std::make_unique<engine::PlayerPrefs>(folder_.string());
        engine::PlayerPrefs::SetCurrent(prefs.get());
        // A fixed noon in UTC as the starting time makes session lengths and day counts the same
        // on every run.
        clock().SetUtcNowTicks(rt::DateTime(2024, 3, 10, 12, 0, 0, rt::DateTimeKind::Utc).Ticks());
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        // The pointer shares ownership of the whole game while pointing at its engine member, so
        // the game lives as long as the container or a builder still holds the rules.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        container().RegisterInstance<backend::IPlayerIdProvider>(std::make_shared<PlayerEleven>());
        container().RegisterInstance<core::IStorage>(std::make_shared<core::PreferencesStorage>(prefs.get()));
        provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance(core::ShareEngineObject(provider));
        // Connected before the session service loads, so that load signals from then on reach the
        // rules. The scheduled work is run right after the send, so its effects are there when
        // FireSignal returns.
        links_ += bus->SubscribeScoped<shared::GameLoadedSharedLogicSignal>(
            [this](const std::shared_ptr<shared::GameLoadedSharedLogicSignal>& s) {
                game->Send(s);
                game->engine.OnExecuteScheduled().Invoke();
            },
            this);
        session = core::ServiceInitializationExtensions::RegisterAndLoadNewService<menu::GameSessionService>(
            container());
    }
    // The order matters. Subscriptions go first because some of their callbacks refer to locals of
    // a test body that has already ended, and a signal fired while the context unloads must not
    // reach them. The current PlayerPrefs pointer is cleared before the object it points to is
    // freed, and the folder is removed once nothing holds the settings.
    ~CommonAnalyticsTest() override {
        links_.Reset();
        context->UnloadService();
        engine::PlayerPrefs::SetCurrent(nullptr);
        prefs.reset();
        std::filesystem::remove_all(folder_);
    }

    // Collects by hand the services a builder works with, so a test can make one builder without
    // the aggregator and decide when it dies. Two calls in the same test give the same bus, rules
    // and storage, which is what lets a second builder find what the first one stored.
    AnalyticsEventSources Sources() {
        AnalyticsEventSources s;
        s.SignalBus = bus;
        s.SharedLogic = container().Resolve<shared::ISharedLogic>();
        s.EventProvider = engine::Ref<core::UnityEventProvider>(provider);
        s.GameSessionService = session;
        s.RequestQueue = container().Resolve<backend::IPlayerIdProvider>();
        s.Storage = container().Resolve<core::IStorage>();
        return s;
    }

    // Several tests drop the returned pointer and still receive records, so the service does not
    // depend on the caller keeping it.
    std::shared_ptr<CommonAnalyticsEventDataAggregatorService> LoadAggregator() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            CommonAnalyticsEventDataAggregatorService>(container());
    }

    // Every record of type T fired from now on.
    template <class T>
    std::shared_ptr<std::vector<std::shared_ptr<T>>> Record() {
        // The vector is shared between the caller and the callback, so it stays valid whichever of
        // them goes first. This form fits signals sent as shared pointers; the records are the
        // very objects that were sent.
        auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
        links_ += bus->SubscribeScoped<T>([out](const std::shared_ptr<T>& e) { out->push_back(e); }, this);
        return out;
    }
    // The counterpart of Record for signals sent by value: each one is copied into the vector.
    template <class T>
    std::shared_ptr<std::vector<T>> RecordValues() {
        auto out = std::make_shared<std::vector<T>>();
        links_ += bus->SubscribeScoped<T>([out](const T& e) { out->push_back(e); }, this);
        return out;
    }

    // The offers tab holds these items (id, creation seconds) and the shop announces it.
    void OffersTab(const std::vector<std::pair<std::string, std::int64_t>>& offers) {
        // Replaces the tab's whole list, so an offer left out of a later call is gone from the
        // shop. The update is only scheduled by the shop, and the Invoke at the end delivers it;
        // without that, listeners would not have heard of the new list when this returns.
        auto shop = game->engine.GetModule<shared::ShopModule>();
        shared::Shop::ItemList list;
        for (const auto& [id, created] : offers)
            list.push_back(std::make_shared<shared::ShopItem>(id, created, 3600, shared::SlotType::Common));
        shop->Shop().Tabs()[shared::ShopTabType::Offers] = list;
        shop->ShopUpdated->Schedule(shared::ShopTabType::Offers);
        game->engine.OnExecuteScheduled().Invoke();
    }
    // The index follows the order of the latest OffersTab call, and an index past its end throws.
    std::shared_ptr<shared::ShopItem> OfferItem(std::size_t index) {
        auto shop = game->engine.GetModule<shared::ShopModule>();
        return shop->Shop().Tabs()[shared::ShopTabType::Offers].Value().at(index);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::PlayerPrefs> prefs;
    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context = std::make_shared<core::CoreContext>();
    // A plain pointer to a component created on the "Frames" object; the tests use it to raise
    // pause and quit by hand.
    core::UnityEventProvider* provider = nullptr;
    // Set at the end of the constructor, and passed on by Sources().
    std::shared_ptr<menu::GameSessionService> session;
    // Holds the subscriptions of the fixture and of the test bodies, so that the destructor can
    // drop them together.
    rt::ScopedSubscriptions links_;
};

// Compares the complete list, so adding, removing or moving a builder fails here until the
// expected names are changed too.
TEST_F(CommonAnalyticsTest, TheAggregatorMakesEveryBuilderInItsOrder) {
    auto aggregator = LoadAggregator();
    std::vector<std::string> names;
    for (const auto& builder : aggregator->EventsData()) names.push_back(builder->GetType().Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"EndSessionStatusEvent", "CurrencyGainEvent", "CurrencySpentEvent",
                                        "FirstCardsItemDropEvent", "LevelUpEvent", "ProgressionStatusEvent",
                                        "OfferShownAnalyticEvent", "OfferWidgetClickAnalyticEvent",
                                        "IAPEvent", "AdWatchEvent", "LoadTimeEvent", "BattleKickEvent",
                                        "ReconnectEvent", "RookieStatusEvent"}));
}

TEST_F(CommonAnalyticsTest, CurrencyLevelAndAdvertSignalsBecomeTheirRecords) {
    auto gains = Record<CurrencyGainEventSignal>();
    auto spends = Record<CurrencySpentEventSignal>();
    auto levels = Record<LevelUpEventSignal>();
    auto adverts = Record<AdWatchEventSignal>();
    LoadAggregator();
    // The underscore is dropped from the currency type but not from the item id: "CURRENCY_SOFT"
    // becomes "CURRENCYSOFT" while "CONTRACT_7" stays as it is.
    bus->FireSignal(battle::rewards::CurrencyGainLocalSignal{"CURRENCY_SOFT", CurrencySourceGain::Contract,
                                                             "CONTRACT_7", 100});
    ASSERT_EQ(gains->size(), 1u);
    EXPECT_EQ(gains->at(0)->CurrencyType, "CURRENCYSOFT");
    EXPECT_EQ(gains->at(0)->Source, "Contract");
    EXPECT_EQ(gains->at(0)->ItemId, "CONTRACT_7");
    EXPECT_EQ(gains->at(0)->Amount, 100);
    // The signal carries no level; 1 is the level of the untouched sample game.
    EXPECT_EQ(gains->at(0)->PlayerLevel, 1);

    // The source travels as a plain number here and must come out as the enum's name, "Upgrade".
    // The last two arguments are the amount, 40, and the upgrade level, 3.
    bus->FireSignal(ui::CurrencySpentLocalSignal("CURRENCY_WEAPONUPGRADE",
                                                 static_cast<std::int32_t>(CurrencySourceSpent::Upgrade),
                                                 "RIFLE_AR_1", 40, 3));
    ASSERT_EQ(spends->size(), 1u);
    EXPECT_EQ(spends->at(0)->CurrencyType, "CURRENCYWEAPONUPGRADE");
    EXPECT_EQ(spends->at(0)->Source, "Upgrade");
    EXPECT_EQ(spends->at(0)->UpgradeLvl, 3);
    EXPECT_EQ(spends->at(0)->Amount, 40);

    bus->FireSignal(menu::LevelUpSignal{4});
    ASSERT_EQ(levels->size(), 1u);
    EXPECT_EQ(levels->at(0)->PlayerId, "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(levels->at(0)->Level, 4);

    // Each step gives a record of its own, in the order fired; steps of the same advert are not
    // merged.
    for (const char* step : {"Request", "Show", "Finished", "GetReward"})
        bus->FireSignal(menu::AdWatchStepSignal{menu::AdSource::AdRewards, step});
    ASSERT_EQ(adverts->size(), 4u);
    std::vector<std::string> steps;
    for (const auto& advert : *adverts) steps.push_back(advert->VideoStep.ValueOr(""));
    EXPECT_EQ(steps, (std::vector<std::string>{"Request", "Show", "Finished", "GetReward"}));
    EXPECT_EQ(adverts->at(0)->Source, "AdRewards");
}

TEST_F(CommonAnalyticsTest, KicksNameTheirErrorAndReconnectsTheHistoryWhenOneAnswers) {
    auto kicks = RecordValues<BattleKickEventSignal>();
    auto reconnects = RecordValues<ReconnectEventSignal>();
    LoadAggregator();
    // A known error is reported by its name. The value 9 has no name in the enum, so its number is
    // expected as the text "9".
    const std::vector<std::pair<core::ErrorType, std::string>> cases = {
        {core::ErrorType::MaxMMWaitTime, "MaxMMWaitTime"},
        {core::ErrorType::MaxSceneLoadingTime, "MaxSceneLoadingTime"},
        {core::ErrorType::PhotonError, "PhotonError"},
        {static_cast<core::ErrorType>(9), "9"},
    };
    for (const auto& [error, reason] : cases) {
        bus->FireSignal(core::ConnectionErrorSignal{error});
        // Reading the last record straight after the fire relies on the bus delivering before
        // FireSignal returns.
        EXPECT_EQ(kicks->back().Reason, reason);
    }
    EXPECT_EQ(kicks->size(), cases.size());

    // Nobody answers history requests yet, and the reconnect must still be recorded, with a null
    // source rather than an empty text.
    bus->FireSignal(matchnet::ReconnectCompleteSignal{});
    ASSERT_EQ(reconnects->size(), 1u);
    EXPECT_TRUE(reconnects->at(0).Source.IsNull()) << "no panels service answered";
    ui::History<ui::UIState> history(3);
    history.Add(std::make_shared<CartState>());
    links_ += bus->SubscribeScoped<ui::RequestUIStateHistorySignal>(
        [&history](const ui::RequestUIStateHistorySignal& s) { s.Response(history); }, this);
    // The same signal again, now with a subscriber that answers the history request while the
    // reconnect is being handled.
    bus->FireSignal(matchnet::ReconnectCompleteSignal{});
    EXPECT_EQ(reconnects->at(1).Source, "Cart/");
}

TEST_F(CommonAnalyticsTest, APurchaseCarriesItsKindPlaceAndTheRecentMatchesRatio) {
    auto purchases = Record<InAppPurchaseEventSignal>();
    LoadAggregator();
    // The match is added after the aggregator has loaded, so the ratio has to be worked out when a
    // purchase arrives, not when the builder is made.
    auto statistics = game->engine.GetModule<shared::StatisticsModule>();
    auto match = std::make_shared<shared::MatchStatistic>();
    match->Kills = 0;
    match->Deaths = 3;
    match->Assists = 1;
    statistics->Statistics()->MatchStatisticsHistory =
        rt::List<std::shared_ptr<shared::MatchStatistic>>{match};
    ui::History<ui::UIState> history(3);
    history.Add(std::make_shared<CartState>());
    links_ += bus->SubscribeScoped<ui::RequestUIStateHistorySignal>(
        [&history](const ui::RequestUIStateHistorySignal& s) { s.Response(history); }, this);

    menu::purchases::PendingPurchaseSignal purchase;
    purchase.PurchaseInfo.ProductId = "foxglove.gems.small";
    bus->FireSignal(purchase);
    // The same signal object is changed and fired again. The first record is checked only
    // afterwards and still names the first product, so a record has to keep its own copy of the
    // id.
    purchase.PurchaseInfo.ProductId = "foxglove.no.such.product";
    bus->FireSignal(purchase);
    ASSERT_EQ(purchases->size(), 2u);
    const auto& known = *purchases->at(0);
    EXPECT_EQ(known.ProductId, "foxglove.gems.small");
    EXPECT_EQ(known.ProductType, "Hard");
    EXPECT_EQ(known.CartType, "Cart/");
    EXPECT_FLOAT_EQ(known.RecentKDA, 4.0f);
    EXPECT_TRUE(purchases->at(1)->ProductType.IsNull()) << "a product no item sells has no kind";
}

// The first session began when the fixture loaded the session service. Pausing after 90 seconds
// ends it with length 90; the resume starts another, which the pause 30.5 seconds later ends with
// length 30, the half second being dropped.
TEST_F(CommonAnalyticsTest, EachPauseEndsTheSessionTheLastResumeBegan) {
    auto ends = Record<EndSessionStatusEventSignal>();
    LoadAggregator();
    clock().Advance(90.0);
    provider->OnAppPause().Invoke(true);
    provider->OnAppPause().Invoke(false);
    // Moves the reported place from "Loading", seen in the first record, to "Menu" for the second.
    bus->FireSignal(core::LoadedSceneSignal{core::SceneType::Menu});
    clock().Advance(30.5);
    provider->OnAppPause().Invoke(true);
    ASSERT_EQ(ends->size(), 2u);
    EXPECT_NE(ends->at(0)->GameSessionId, ends->at(1)->GameSessionId);
    // The session still has the id just reported, so it is the resume that changes the id, not the
    // pause.
    EXPECT_EQ(ends->at(1)->GameSessionId, session->SessionGuid().ToString());
    EXPECT_EQ(ends->at(0)->GameSessionLength, 90);
    EXPECT_EQ(ends->at(1)->GameSessionLength, 30);
    EXPECT_EQ(ends->at(0)->LastMenu, "Loading");
    // The menu before its panels service is known.
    EXPECT_EQ(ends->at(1)->LastMenu, "Menu");
}

TEST_F(CommonAnalyticsTest, GameLoadsCountSessionsAndLateLoadsReportEveryMissedDay) {
    auto reports = Record<ProgressionStatusEventSignal>();
    auto progression = game->engine.GetModule<shared::ProgressionModule>();
    // Making the builder is all it takes to start a run: the stored key and the session count are
    // checked with no call in between.
    auto first = std::make_unique<ProgressionStatusEvent>(Sources());
    EXPECT_TRUE(reports->empty()) << "a first start reports nothing";
    // HasKey tells a stored 0 from a missing key, and so does the default of -1 on the next line.
    EXPECT_TRUE(prefs->HasKey(ProgressionStatusEvent::PreviouSsessionSecondsTotal));
    EXPECT_EQ(prefs->GetInt(ProgressionStatusEvent::PreviouSsessionSecondsTotal, -1), 0);
    EXPECT_EQ(progression->SessionTotal(), 1);
    clock().Advance(125.0);
    // Quitting stores the length of the run, 125 seconds. The rules learn of it at the next load,
    // where SecondsInGame becomes 125.
    provider->OnAppQuit().Invoke();
    EXPECT_EQ(prefs->GetInt(ProgressionStatusEvent::PreviouSsessionSecondsTotal), 125);
    // The first builder has to be gone before the second is made, or both would listen on the same
    // bus.
    first.reset();

    // Soft currency gained and partly spent: the report counts what was gained.
    auto soft = game->Item("CURRENCY_SOFT");
    ASSERT_TRUE(soft);
    // The balance would be 700 - 200 = 500, so an expected SoftTotal of 700 shows that spending is
    // not taken off.
    auto money = soft->GetData<shared::protocol::CurrencyData>();
    money->GainedValue = 700;
    money->SpentValue = 200;
    // The next report time is 04:00 local of the day after the first load; 50 hours past it.
    const auto state = core::ObjectCast<shared::ProgressionModuleState>(progression->RawState());
    ASSERT_TRUE(state);
    const rt::DateTime report(state->NextReportDayLocalTime);
    const rt::DateTime local = AnalyticsEventSources::LocalNow();
    // Both times are local, so their difference is the wait until the report is due. The further
    // 50 hours hold two full days, and two records are expected.
    clock().Advance((report - local).TotalSeconds() + 50 * 3600.0);
    auto second = std::make_unique<ProgressionStatusEvent>(Sources());
    EXPECT_EQ(progression->SessionTotal(), 2);
    EXPECT_EQ(progression->SecondsInGame(), 125);
    ASSERT_EQ(reports->size(), 2u);
    // The newest day comes first: with D days since the install, the records are for D and then D
    // - 1.
    const std::int32_t days = progression->DaySinceInstall();
    EXPECT_EQ(reports->at(0)->DaySinceInstall, days);
    EXPECT_EQ(reports->at(1)->DaySinceInstall, days - 1);
    EXPECT_EQ(reports->at(0)->SoftTotal, 700);
    EXPECT_EQ(reports->at(0)->SessionTotal, 2);
    EXPECT_EQ(reports->at(0)->SecondsInGame, 125);
}

TEST_F(CommonAnalyticsTest, ARookieHearsOfEachOfHisFirstThirtyMinutes) {
    auto minutes = RecordValues<RookieStatusEventSignal>();
    // Whole-second frames, so that a minute is 60 of them.
    engine::Time::set_maximumDeltaTime(1.0f);
    auto rookie = std::make_unique<RookieStatusEvent>(Sources());
    ASSERT_TRUE(rookie->Counting());
    // 59 seconds give nothing and the 60th completes minute 1, which pins the boundary to the
    // exact frame.
    step().StepFrames(59, 1.0);
    EXPECT_TRUE(minutes->empty());
    step().StepFrames(1, 1.0);
    ASSERT_EQ(minutes->size(), 1u);
    EXPECT_EQ(minutes->at(0).Minutes, 1);
    EXPECT_EQ(minutes->at(0).Status, "Menu");
    EXPECT_EQ(prefs->GetInt(RookieStatusEvent::ROOKIE_STEP_COUNT), 1);
    // 40 more minutes make 41 in all, yet the records stop at 30 and so does the counting.
    step().StepFrames(40 * 60, 1.0);
    ASSERT_EQ(minutes->size(), 30u);
    EXPECT_EQ(minutes->back().Minutes, 30);
    EXPECT_FALSE(rookie->Counting());

    // Minute 30 was stored: the next run ends at its first frame without a word.
    rookie.reset();
    minutes->clear();
    EXPECT_EQ(prefs->GetInt(RookieStatusEvent::ROOKIE_STEP_COUNT), 30);
    // Starts from the stored 30. Two minutes of frames would be enough for a record if the count
    // began again from zero.
    rookie = std::make_unique<RookieStatusEvent>(Sources());
    step().StepFrames(120, 1.0);
    EXPECT_TRUE(minutes->empty());
    EXPECT_FALSE(rookie->Counting());
}

TEST_F(CommonAnalyticsTest, OfferClicksCountViewsAndMatchesPerOfferInstanceAcrossRestarts) {
    auto clicks = Record<OfferWidgetClickAnalyticSignal>();
    // Made before the tab is filled, so that it hears the shop's update and starts to track both
    // offers.
    auto offers = std::make_unique<OfferWidgetClickAnalyticEvent>(Sources());
    OffersTab({{"OFFER_SUPPLY", 1700000000}, {"OFFER_CASES", 1700000100}});
    for (int i = 0; i < 3; ++i) bus->FireSignal(menu::OfferWidgetClickSignal{OfferItem(0)});
    ASSERT_EQ(clicks->size(), 3u);
    // Each click counts itself as a view, so the three records carry 1, 2 and 3.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clicks->at(i)->ViewsTotal, i + 1);
    // The unique id is the offer's creation time in seconds, written as text.
    EXPECT_EQ(clicks->at(0)->UniqueId, "1700000000");

    // Two matches; the counts are stored as they change, so a killed app keeps them.
    bus->FireSignal(std::make_shared<matchnet::GameStartedSignal>());
    bus->FireSignal(std::make_shared<matchnet::GameStartedSignal>());
    offers.reset();
    offers = std::make_unique<OfferWidgetClickAnalyticEvent>(Sources());
    // The second offer was never clicked before the restart. It still has the 2 matches played
    // while it was on the tab, and its first click makes 1 view.
    bus->FireSignal(menu::OfferWidgetClickSignal{OfferItem(1)});
    EXPECT_EQ(clicks->back()->MatchesSinceVisible, 2);
    EXPECT_EQ(clicks->back()->ViewsTotal, 1);

    // The supply offer made again later is a new instance; the old one is forgotten.
    OffersTab({{"OFFER_SUPPLY", 1700500000}, {"OFFER_CASES", 1700000100}});
    // An instance is known by id and creation time together. The supply offer has a new time, so
    // its 3 views and 2 matches do not carry over; the cases offer keeps its entry, which leaves 2
    // tracked.
    bus->FireSignal(menu::OfferWidgetClickSignal{OfferItem(0)});
    EXPECT_EQ(clicks->back()->ViewsTotal, 1);
    EXPECT_EQ(clicks->back()->MatchesSinceVisible, 0);
    EXPECT_EQ(offers->Tracked().OfferLocalInfos->size(), 2u);
    EXPECT_FALSE(offers->GetOfferLocalInfo("OFFER_SUPPLY", 1700000000));

    // An offer the list does not hold still counts as a click, with nothing to count.
    auto stranger = std::make_shared<shared::ShopItem>("OFFER_ARMOR", std::int64_t{1700000000}, 60,
                                                       shared::SlotType::Common);
    bus->FireSignal(menu::OfferWidgetClickSignal{stranger});
    EXPECT_EQ(clicks->back()->OfferId, "OFFER_ARMOR");
    EXPECT_EQ(clicks->back()->ViewsTotal, 0);
    // The click on the unlisted offer must not add an entry of its own.
    EXPECT_EQ(offers->Tracked().OfferLocalInfos->size(), 2u);
}

TEST_F(CommonAnalyticsTest, ASplashClosedSendsOfferShownThenItsClick) {
    auto shown = Record<OfferShownAnalyticSignal>();
    auto clicks = Record<OfferWidgetClickAnalyticSignal>();
    // Separate recorders cannot show which signal came first, so both callbacks also write to this
    // one list.
    std::vector<std::string> order;
    links_ += bus->SubscribeScoped<OfferShownAnalyticSignal>(
        [&order](const std::shared_ptr<OfferShownAnalyticSignal>&) { order.push_back("ОfferShown"); }, this);
    links_ += bus->SubscribeScoped<OfferWidgetClickAnalyticSignal>(
        [&order](const std::shared_ptr<OfferWidgetClickAnalyticSignal>&) {
            order.push_back("OfferWidgetClick");
        },
        this);
    LoadAggregator();
    OffersTab({{"OFFER_SUPPLY", 1700000000}});
    bus->FireSignal(menu::SplashOfferShownSignal{"OFFER_SUPPLY", menu::SplashOfferAction::Close});
    EXPECT_EQ(order, (std::vector<std::string>{"ОfferShown", "OfferWidgetClick"}));
    EXPECT_EQ(shown->at(0)->OfferResult, "Close");
    EXPECT_EQ(clicks->at(0)->OfferId, "OFFER_SUPPLY");
    EXPECT_EQ(clicks->at(0)->UniqueId, "1700000000");
    // Closing the splash still counts as one view of the offer.
    EXPECT_EQ(clicks->at(0)->ViewsTotal, 1);

    // A splash of an offer the tab does not hold: no instance, nothing counted.
    bus->FireSignal(menu::SplashOfferShownSignal{"OFFER_GONE", menu::SplashOfferAction::Buy});
    EXPECT_EQ(shown->at(1)->OfferResult, "Buy");
    EXPECT_EQ(clicks->at(1)->OfferId, "OFFER_GONE");
    EXPECT_TRUE(clicks->at(1)->UniqueId.IsNull());
    EXPECT_EQ(clicks->at(1)->ViewsTotal, 0);
}

}  // namespace
}  // namespace fox::services::analytics::testing
