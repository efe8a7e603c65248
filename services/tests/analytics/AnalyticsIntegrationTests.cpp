/*
 * Fires game signals at the loaded analytics integrations and checks which SDK calls come out. One
 * recording object stands behind the three SDK interfaces, so a test reads calls and their order
 * from a single list, whole or filtered by kind through Sent. LoadAll has to run before a test
 * fires signals, and it makes SDK calls of its own, which is why tests that count calls often
 * clear the list first. The configuration and the lock stay in the fixture's hands and can be
 * changed between two signals. The last two tests need no fixture: they check the records' key
 * lists and the price formatting directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config/Config.h"
#include "backend/requests/RequestQueue.h"
#include "backend/services/ABTestingService.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/UnityEventProvider.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "menu/purchases/PurchaseSignals.h"
#include "menu/session/StartSessionStatusEventSignal.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/social/ScriptedSocialPlatform.h"
#include "runtime/Culture.h"
#include "runtime/Guid.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "services/analytics/AnalyticsService.h"

namespace fox::services::analytics::testing {
namespace {

using platform::analytics::AnalyticsCall;

// The answer is a plain field, so a test can flip it between two signals and see services that are
// already loaded follow the change.
class SwitchableLock final : public rt::Object, public IAnalyticsLock {
    FOX_INLINE_CLASS(SwitchableLock, "Services.Tests.SwitchableLock", rt::Object, IAnalyticsLock)
public:
    bool locked = false;
    bool LockAnalytics() const override { return locked; }
};

// Puts the three levels into one list in call order and drops the level, so lines.back() is the
// last message of whatever level. The text is copied into a string because a string_view does not
// own its characters.
class LinesLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(LinesLogger, "Services.Tests.LinesLogger", rt::Object, core::ILogger)
public:
    std::vector<std::string> lines;
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogError(std::string_view message) override { lines.emplace_back(message); }
    void LogWarning(std::string_view message) override { lines.emplace_back(message); }
};

// The back-end's configuration, the developer lock, the three SDKs as one recording, and the
// integrations loaded as the back-end list loads them.
class AnalyticsTest : public core::testing::CoreEngineTest {
protected:
    // Everything registered here is in the container before a test builds its first service.
    // IgnoreResolveErrors is set first, and the enabling-rule test depends on building a service
    // while no lock is registered.
    AnalyticsTest() {
        engine::Application::SetCurrent(&app_);
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance<core::ILogger>(logger);
        // The raw pointer is kept so that tests can change the settings later; the container gets
        // the same object through ShareEngineObject.
        config = engine::ScriptableObject::CreateInstance<backend::Config>();
        // Local state turns analytics off, so it must be false here or the tests that expect SDK
        // calls would see none.
        config->UseLocalState = false;
        container().RegisterInstance<backend::Config>(core::ShareEngineObject(config));
        container().RegisterInstance<IAnalyticsLock>(lock);
        // The same object is registered under three interfaces, so AppsFlyer, GameAnalytics and
        // Flurry calls land in one list and their relative order can be compared.
        container().RegisterInstance<platform::analytics::IEventAnalytics>(sdk);
        container().RegisterInstance<platform::analytics::IGameAnalytics>(sdk);
        container().RegisterInstance<platform::analytics::IAttribution>(sdk);
    }
    // The culture and the current application are set through static functions and would outlive
    // the test. Resetting them keeps ru-RU from the culture test out of later tests. The
    // application pointer is cleared while app_ still exists, since members are destroyed only
    // after this body.
    ~AnalyticsTest() override {
        rt::Culture::SetCurrent(rt::Culture::Invariant());
        engine::Application::SetCurrent(nullptr);
    }

    // Registers the service, then injects it, then loads it. Load has to come last because it may
    // use what BuildUp filled in, and since the service is registered by then, services made after
    // it can resolve it. The caller and the container share the returned object.
    template <class T>
    std::shared_ptr<T> Make() {
        auto service = std::make_shared<T>();
        container().RegisterInstance(service);
        container().BuildUp(service);
        service->Load();
        return service;
    }

    // The integrations in the back-end list's order, then the service over a player of `playerId`.
    std::shared_ptr<AnalyticsService> LoadAll(const char* playerId = "00000001-0000-0000-0000-000000000000") {
        // The order of these three calls is the order in which AnalyticsService lists the
        // integrations, and so the order in which a signal reaches them. Swapping two of them
        // breaks the purchase test.
        apps = Make<AppsflyerIntegrationService>();
        games = Make<GameAnalyticsIntegrationService>();
        flurry = Make<FlurryIntegrationService>();
        auto queue = std::make_shared<backend::RequestQueue>();
        // The player id must be set and the queue registered before ABTestingService loads,
        // because the group follows from the id. The tests pass two ids, one giving GroupA and the
        // other GroupB.
        queue->PlayerId(rt::Guid::Parse(playerId));
        container().RegisterInstance(queue);
        Make<backend::ABTestingService>();
        // Loaded last, because it gathers the integrations and hands them the group, so both must
        // already be in place.
        return Make<AnalyticsService>();
    }

    // Returns copies in the order of the calls, so a result stays valid after sdk->calls.clear().
    // No match gives an empty vector, which is why callers check the size or use at(0) before they
    // read an element.
    std::vector<AnalyticsCall> Sent(std::string_view kind) const {
        std::vector<AnalyticsCall> out;
        for (const AnalyticsCall& call : sdk->calls)
            if (call.Kind == kind) out.push_back(call);
        return out;
    }

    // Only the receipt and the decimal price vary; product, currency and the display text "$4.99"
    // stay fixed. A test that passes "0.999" therefore changes the number but not the text shown
    // to the player.
    static menu::purchases::PendingPurchaseSignal Purchase(std::string receipt, const char* price = "4.99") {
        menu::purchases::PendingPurchaseSignal signal;
        signal.PurchaseInfo.ProductId = "foxglove.gems.small";
        signal.PurchaseInfo.LocalizedPriceString = "$4.99";
        signal.PurchaseInfo.IsoCurrencyCode = "USD";
        signal.PurchaseInfo.Receipt = std::move(receipt);
        // The price is parsed as a decimal, not a double, so 4.99 stays exact and comes out as 499
        // cents.
        signal.PurchaseInfo.LocalizedPrice = rt::Decimal::Parse(price);
        return signal;
    }
    // JSON nested in strings: Payload is a string that holds an object, and that object's "json"
    // is again a string that holds an object. Each level adds one layer of backslashes. Fully
    // unwrapped, the inner text is {"orderId": 1}, with the signature beside it.
    static constexpr const char* kReceipt =
        R"({"Store": "GooglePlay", "TransactionID": "t1", "Payload": "{\"json\": \"{\\\"orderId\\\": 1}\", \"signature\": \"c2ln\"}"})";

    engine::Application app_;
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<LinesLogger> logger = std::make_shared<LinesLogger>();
    std::shared_ptr<SwitchableLock> lock = std::make_shared<SwitchableLock>();
    std::shared_ptr<platform::analytics::RecordingAnalytics> sdk =
        std::make_shared<platform::analytics::RecordingAnalytics>();
    // Points at the object the container also holds, so a write through it is seen by services
    // that are already loaded.
    backend::Config* config = nullptr;
    std::shared_ptr<AppsflyerIntegrationService> apps;
    std::shared_ptr<GameAnalyticsIntegrationService> games;
    std::shared_ptr<FlurryIntegrationService> flurry;
};

// A purchase makes two SDK calls, not three: the AppsFlyer event and then the GameAnalytics
// business event. Flurry is in the integration list but sends nothing for this signal.
TEST_F(AnalyticsTest, APurchaseReachesAppsFlyerGameAnalyticsAndFlurryInOrder) {
    auto service = LoadAll();
    // An ASSERT rather than an EXPECT, so that a short list ends the test before the indexing
    // below reads past its end.
    ASSERT_EQ(service->Integrations().size(), 3u);
    EXPECT_EQ(service->Integrations()[0], apps);
    EXPECT_EQ(service->Integrations()[1], games);
    EXPECT_EQ(service->Integrations()[2], flurry);
    // Loading already made calls, among them the group dimension and the Flurry user id. They are
    // dropped so that the count below covers the purchase alone.
    sdk->calls.clear();
    bus->FireSignal(Purchase(kReceipt));
    EXPECT_TRUE(log().Contains("log purchase to analytics foxglove.gems.small"));
    ASSERT_EQ(sdk->calls.size(), 2u);
    EXPECT_EQ(sdk->calls[0].Service, "AppsFlyer");
    EXPECT_EQ(sdk->calls[0].Name, "af_purchase");
    // The revenue is a bare number, without the "$" of the display price; the currency travels
    // under its own key.
    const platform::analytics::EventParameters args = {{"af_content_id", "foxglove.gems.small"},
                                                       {"af_content_type", "default"},
                                                       {"af_revenue", "4.99"},
                                                       {"af_currency", "USD"}};
    EXPECT_EQ(sdk->calls[0].Parameters, args);
    const AnalyticsCall& business = sdk->calls[1];
    EXPECT_EQ(business.Kind, "business");
    EXPECT_EQ(business.Name, "USD");
    // The business event takes whole cents: 4.99 * 100 = 499.
    EXPECT_EQ(business.Parameter("amount"), "499");
    EXPECT_EQ(business.Parameter("itemType"), "foxglove.gems.small");
    EXPECT_EQ(business.Parameter("cartType"), "");
    // The receipt sent is the innermost JSON text with its escaping removed, not the store receipt
    // that came with the signal.
    EXPECT_EQ(business.Parameter("receipt"), R"({"orderId": 1})");
    EXPECT_EQ(business.Parameter("signature"), "c2ln");
    // The receipt goes to the business event only, never into a log line.
    for (const auto& line : log().Lines()) EXPECT_EQ(line.find("c2ln"), std::string::npos) << line;
}

// The cents are cut, not rounded: 0.999 * 100 = 99.9 is sent as 99, where rounding would give 100.
TEST_F(AnalyticsTest, TheBusinessAmountIsTheCentsTruncatedAndNeedsAUsableReceipt) {
    LoadAll();
    sdk->calls.clear();
    bus->FireSignal(Purchase(kReceipt, "0.999"));
    ASSERT_EQ(Sent("business").size(), 1u);
    EXPECT_EQ(Sent("business")[0].Parameter("amount"), "99");
    // The expected text ends in a blank because the cart type is empty. The product id fills both
    // the type and the productId places.
    EXPECT_TRUE(
        log().Contains("currency USD, modifiedRevenue 99, type foxglove.gems.small, productId "
                       "foxglove.gems.small, cartType "));
    // Each text fails at a different step: empty, not JSON, Payload not a string, Payload not
    // JSON, no signature, no json, and json not a string. A receipt that is refused costs only the
    // business event; the "track" call still goes out once.
    for (const char* bad : {"", "not json", R"({"Payload": 3})", R"({"Payload": "not json"})",
                            R"({"Payload": "{\"json\": \"j\"}"})", R"({"Payload": "{\"signature\": \"s\"}"})",
                            R"({"Payload": "{\"json\": 1, \"signature\": \"s\"}"})"}) {
        EXPECT_FALSE(GameAnalyticsIntegrationService::ParseReceipt(bad)) << bad;
        // Cleared in each round, or the "track" calls would add up and the count of one would fail
        // from the second text on.
        sdk->calls.clear();
        bus->FireSignal(Purchase(bad));
        EXPECT_TRUE(Sent("business").empty()) << bad;
        EXPECT_EQ(Sent("track").size(), 1u) << bad;
    }
}

// Analytics is on only when three conditions hold together: local state off, a lock registered,
// and that lock open. A lock that is not registered counts as off, not as having no objection. The
// last row is the one that meets all three.
TEST_F(AnalyticsTest, TheEnablingRuleReadsTheConfigurationAndTheLockAtEachEvent) {
    const struct {
        bool localState;
        bool lockRegistered;
        bool locked;
        bool enabled;
    } rows[] = {{true, true, false, false},
                {false, false, false, false},
                {false, true, true, false},
                {false, true, false, true}};
    for (const auto& row : rows) {
        config->UseLocalState = row.localState;
        if (!row.lockRegistered) container().Unregister<IAnalyticsLock>();
        lock->locked = row.locked;
        // The service is built anew for each row, after the container has been changed, so the
        // second row's service is built with no lock to resolve.
        auto service = Make<FlurryIntegrationService>();
        EXPECT_EQ(service->AnalyticsEnabled(), row.enabled)
            << row.localState << row.lockRegistered << row.locked;
        // Puts the lock back after the row that removed it, so the next row starts from a
        // container that has one.
        container().RegisterInstance<IAnalyticsLock>(lock);
    }
}

// Round 0 turns local state on with the lock open, and round 1 does the reverse, so each condition
// is shown to silence the integrations by itself. They are loaded once, before either change,
// which shows that the rule is read at each event and not kept from load time.
TEST_F(AnalyticsTest, LocalStateOrTheLockSilencesEveryIntegrationButTheDesignLogLine) {
    LoadAll();
    for (int round = 0; round < 2; ++round) {
        config->UseLocalState = round == 0;
        lock->locked = round == 1;
        sdk->calls.clear();
        bus->FireSignal(Purchase(kReceipt));
        auto level = std::make_shared<LevelUpEventSignal>();
        level->PlayerId = "P";
        level->Level = 12;
        bus->FireSignal(level);
        auto spent = std::make_shared<CurrencySpentEventSignal>();
        spent->Amount = 5;
        bus->FireSignal(spent);
        bus->FireSignal(RookieStatusEventSignal{1, 1, "Menu"});
        EXPECT_TRUE(sdk->calls.empty()) << round;
    }
    // The design event's log line is written even while sending is off. As it is still the last
    // line after both rounds, the currency and rookie signals fired after the level-up wrote
    // nothing to this logger.
    EXPECT_EQ(logger->lines.back(),
              "<color=green>game analytics design event LevelUp:LevelUp:PlayerId:P:12</color>");
    // Lifted, the next event goes out.
    lock->locked = false;
    bus->FireSignal(RookieStatusEventSignal{2, 1, "Menu"});
    EXPECT_EQ(Sent("event").size(), 1u);
}

// Three integrations are loaded, yet one "dimension" call is made. Loading alone triggers it; no
// signal is fired in this test.
TEST_F(AnalyticsTest, TheABGroupIsGivenToEveryIntegrationAtLoad) {
    LoadAll("00000001-0000-0000-0000-000000000000");
    ASSERT_EQ(Sent("dimension").size(), 1u);
    EXPECT_EQ(Sent("dimension")[0].Name, "GroupA");
    sdk->calls.clear();
    // A second load in the same container, with another player id. The list was cleared first, so
    // at(0) is a call made by this load and cannot be the GroupA call from before.
    LoadAll("1234ab00-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(Sent("dimension").at(0).Name, "GroupB");
}

// A level-up becomes one colon-joined design name with the level as its last part. A currency
// record becomes a resource event whose direction and amount are worked out from the record's type
// and sign.
TEST_F(AnalyticsTest, GameAnalyticsTurnsLevelsAndCurrenciesIntoDesignAndResourceEvents) {
    LoadAll();
    auto level = std::make_shared<LevelUpEventSignal>();
    level->PlayerId = "P";
    level->Level = 12;
    bus->FireSignal(level);
    EXPECT_EQ(Sent("design").at(0).Name, "LevelUp:LevelUp:PlayerId:P:12");

    // The flow follows the type and the sign together, and the amount is sent without its sign.
    // Spending 50 is a Sink of 50, while spending -20 is money coming in, so a Source of 20; a
    // gain of -4 is likewise a Sink of 4. A gain of zero counts as a Source.
    const struct {
        bool spend;
        std::int32_t amount;
        const char* flow;
        const char* sent;
    } rows[] = {{true, 50, "Sink", "50"},
                {true, -20, "Source", "20"},
                {false, 30, "Source", "30"},
                {false, -4, "Sink", "4"},
                {false, 0, "Source", "0"}};
    for (const auto& row : rows) {
        // The level-up above and the earlier rows also made calls; without this the total of two
        // calls checked below would not hold.
        sdk->calls.clear();
        if (row.spend) {
            auto spent = std::make_shared<CurrencySpentEventSignal>();
            spent->CurrencyType = "CURRENCYHARD";
            spent->Source = "Upgrade";
            spent->ItemId = "rifle_2";
            spent->Amount = row.amount;
            bus->FireSignal(spent);
        } else {
            auto gain = std::make_shared<CurrencyGainEventSignal>();
            gain->CurrencyType = "CURRENCYHARD";
            gain->Source = "Upgrade";
            gain->ItemId = "rifle_2";
            gain->Amount = row.amount;
            bus->FireSignal(gain);
        }
        const auto resources = Sent("resource");
        ASSERT_EQ(resources.size(), 1u) << row.amount;
        EXPECT_EQ(resources[0].Name, "CURRENCYHARD");
        EXPECT_EQ(resources[0].Parameter("flow"), row.flow) << row.amount;
        EXPECT_EQ(resources[0].Parameter("amount"), row.sent) << row.amount;
        EXPECT_EQ(resources[0].Parameter("itemType"), "Upgrade");
        EXPECT_EQ(resources[0].Parameter("itemId"), "CURRENCYHARD");
        // Flurry takes the same record after GameAnalytics.
        ASSERT_EQ(sdk->calls.size(), 2u);
        // The second call proves the order: the resource event goes out first, then Flurry's
        // event, named after the kind of record.
        EXPECT_EQ(sdk->calls[1].Name, row.spend ? "CurrencySpent" : "CurrencyGain");
    }
}

// The records keep their default values where they can, because only names and order matter here.
// The whole list is compared at once, so a missing, repeated or reordered event fails the test.
TEST_F(AnalyticsTest, FlurrySendsItsTwentyOneRecordsUnderTheirNames) {
    LoadAll();
    sdk->calls.clear();
    bus->FireSignal(std::make_shared<LevelUpEventSignal>());
    bus->FireSignal(std::make_shared<ProgressionStatusEventSignal>());
    bus->FireSignal(std::make_shared<BattleStartEventSignal>());
    bus->FireSignal(std::make_shared<BattleStartEquipmentEventSignal>());
    bus->FireSignal(std::make_shared<BattleEndEventSignal>());
    bus->FireSignal(std::make_shared<BattleEndPerformanceEventSignal>());
    bus->FireSignal(std::make_shared<BattleEndTeamPerformanceEventSignal>());
    bus->FireSignal(std::make_shared<BattleRewardReceivedEventSignal>());
    bus->FireSignal(std::make_shared<BattleRookieEndTechEventSignal>());
    bus->FireSignal(std::make_shared<menu::StartSessionStatusEventSignal>());
    bus->FireSignal(std::make_shared<EndSessionStatusEventSignal>());
    bus->FireSignal(std::make_shared<OfferShownAnalyticSignal>());
    bus->FireSignal(std::make_shared<CurrencyGainEventSignal>());
    bus->FireSignal(std::make_shared<CurrencySpentEventSignal>());
    bus->FireSignal(std::make_shared<OfferWidgetClickAnalyticSignal>());
    bus->FireSignal(std::make_shared<InAppPurchaseEventSignal>());
    bus->FireSignal(std::make_shared<AdWatchEventSignal>());
    bus->FireSignal(std::make_shared<TimeToLoadEventSignal>());
    bus->FireSignal(BattleKickEventSignal{"PhotonError"});
    bus->FireSignal(ReconnectEventSignal{"Main/"});
    bus->FireSignal(RookieStatusEventSignal{1, 2, "Menu"});
    // Nobody sends these two.
    bus->FireSignal(std::make_shared<FirstCardsItemDropEventSignal>());
    bus->FireSignal(std::make_shared<MatchStartEventSignal>("b", "Lab", 1, 1, 0));
    // Only the "event" kind is collected. The level-up and the currency records also make
    // GameAnalytics calls, and those would upset the list if all calls were taken.
    std::vector<std::string> names;
    for (const AnalyticsCall& call : Sent("event")) names.push_back(call.Name);
    // The offer event's name starts with a Cyrillic capital O (U+041E), not a Latin one. Its
    // literal is split in two because a hex escape takes in every hex digit after it, and the "ff"
    // that follows would be read as part of the number.
    const std::vector<std::string> expected = {"LevelUp",
                                               "Progression_status",
                                               "BattleStart",
                                               "BattleStartEquipment",
                                               "BattleEnd",
                                               "BattleEndPerformance",
                                               "BattleEndTeamPerformance",
                                               "RewardReceived",
                                               "BattleRookieEndTech",
                                               "StartSession",
                                               "EndSession",
                                               "\xD0\x9E"
                                               "fferShown",
                                               "CurrencyGain",
                                               "CurrencySpent",
                                               "OfferWidgetClick",
                                               "InAppPurchase",
                                               "VideoWatch",
                                               "TimeToLoadMenu",
                                               "BattleKick",
                                               "ReconnectSuccess",
                                               "RookieStatus"};
    EXPECT_EQ(names, expected);
    // Counting from 0, index 18 is BattleKick. The parentheses around the expected value keep the
    // commas inside its braces from being read as macro argument separators.
    EXPECT_EQ(Sent("event")[18].Parameters,
              (platform::analytics::EventParameters{{"Reason", "PhotonError"}}));
}

// At load the Flurry user id is the device identifier. Once the player has signed in, the next
// frame update replaces it with the platform's id, and it does so once.
TEST_F(AnalyticsTest, EventsNameTheDeviceUntilTheGamesServiceSignsIn) {
    auto social = std::make_shared<platform::ScriptedSocialPlatform>();
    // The social platform and the frame provider have to be registered before LoadAll, so that the
    // integrations are built with both available.
    container().RegisterInstance<platform::ISocialPlatform>(social);
    auto* provider = engine::GameObject::Create("Frames")->AddComponent<core::UnityEventProvider>();
    container().RegisterInstance(core::ShareEngineObject(provider));
    LoadAll();
    // Reads the recording afresh at each call, so the same name gives the count before and after
    // an update.
    const auto users = [&] { return sdk->Of("Flurry", "userId"); };
    ASSERT_EQ(users().size(), 1u);
    EXPECT_EQ(users()[0].Name, app_.deviceUniqueIdentifier());
    // A frame before the sign-in sends nothing: the count stays at one.
    provider->OnUpdate().Invoke();
    EXPECT_EQ(users().size(), 1u);
    social->Authenticate([](bool) {});
    // Two frames after the sign-in but only one new call, so the id is not sent again on each
    // frame.
    provider->OnUpdate().Invoke();
    provider->OnUpdate().Invoke();
    ASSERT_EQ(users().size(), 2u);
    EXPECT_EQ(users()[1].Name, "player-1");
}

// Numbers are turned into text with the current culture, so the decimal sign depends on it: under
// ru-RU, 0.25 becomes "0,25". The fixture's destructor restores the invariant culture.
TEST_F(AnalyticsTest, TheParameterMapFollowsTheCurrentCulture) {
    rt::Culture::SetCurrent(*rt::Culture::Find("ru-RU"));
    BattleEndPerformanceEventSignal event;
    // 0.25 has an exact binary form, so the text has no stray digits. Index 4 below is the fifth
    // key of this record, HeadshotPercent, as the catalogue test lists it.
    event.HeadshotPercent = 0.25f;
    EXPECT_EQ(FlurryIntegrationService::ConvertToDictionary(event)[4],
              (std::pair<std::string, std::optional<std::string>>{"HeadshotPercent", "0,25"}));
}

// The keys are compared as exact text and in order, including spellings such as "MVPstannding" and
// "PoIcaptured". Renaming, adding or moving a key in a record has to be matched here.
TEST(AnalyticsCatalogueTest, EveryRecordKeepsItsKeysLetterForLetterInOrder) {
    using platform::analytics::EventKeys;
    using V = std::vector<std::string_view>;
    EXPECT_EQ(EventKeys<menu::StartSessionStatusEventSignal>(), (V{"GameSessionId", "PlayerId", "Date"}));
    EXPECT_EQ(EventKeys<EndSessionStatusEventSignal>(),
              (V{"GameSessionId", "GameSessionLength", "LastMenu", "KeyCount", "BattleKeyCount"}));
    EXPECT_EQ(EventKeys<ProgressionStatusEventSignal>(),
              (V{"DaySinceInstall", "PlayerLevel", "SoftTotal", "HardTotal", "PremiumTotal", "SecondsInGame",
                 "BattleTotal", "SessionTotal", "PlayerPowerTotal"}));
    EXPECT_EQ(EventKeys<LevelUpEventSignal>(), (V{"PlayerId", "Level"}));
    EXPECT_EQ(EventKeys<CurrencyGainEventSignal>(),
              (V{"CurrencyType", "PlayerLevel", "Source", "ItemId", "Amount"}));
    EXPECT_EQ(EventKeys<CurrencySpentEventSignal>(),
              (V{"CurrencyType", "PlayerLevel", "Source", "ItemId", "UpgradeLvl", "Amount"}));
    EXPECT_EQ(EventKeys<InAppPurchaseEventSignal>(),
              (V{"ProductId", "ProductType", "CartType", "PurchaseIndex", "SecondsInGame", "PlayerLevel",
                 "RecentKDA"}));
    EXPECT_EQ(EventKeys<AdWatchEventSignal>(), (V{"PlayerLevel", "Source", "VideoStep"}));
    EXPECT_EQ(EventKeys<OfferShownAnalyticSignal>(), (V{"OfferId", "PlayerLevel", "OfferResult"}));
    EXPECT_EQ(EventKeys<OfferWidgetClickAnalyticSignal>(),
              (V{"OfferId", "UniqueId", "ViewsTotal", "PlayerLevel", "MatchesSinceVisible"}));
    EXPECT_EQ(EventKeys<TimeToLoadEventSignal>(), (V{"Time"}));
    EXPECT_EQ(EventKeys<BattleStartEventSignal>(),
              (V{"MapId", "BattleNumber", "PlayerLevel", "GameMode", "BotsInMatch", "ContractsActive",
                 "MatchNumberDay", "PlayerPowerTotal"}));
    EXPECT_EQ(EventKeys<BattleStartEquipmentEventSignal>(),
              (V{"PlayerLevel", "PrimaryWeaponID", "SecondaryWeaponID", "AdditionalWeaponID", "HelmetID",
                 "JacketID", "PantsID", "PrimaryAbilityID", "SecondaryAbilityID"}));
    EXPECT_EQ(EventKeys<BattleEndEventSignal>(),
              (V{"PlayerLevel", "MatchNumberDay", "MatchResult", "MVPstannding", "BotsInMatch", "GameMode",
                 "KDA", "PlayerPowerTotal", "AverageBattlePower"}));
    EXPECT_EQ(EventKeys<BattleEndPerformanceEventSignal>(),
              (V{"PlayerLevel", "Kills", "Deaths", "Assists", "HeadshotPercent", "PoIcaptured", "GameMode",
                 "MVPstannding", "BotsInMatch"}));
    EXPECT_EQ(EventKeys<BattleEndTeamPerformanceEventSignal>(),
              (V{"MatchLength", "PlayerPoints", "TeamPoints", "EnemyPoints", "MatchResult", "GameMode",
                 "PlayerLevel", "KDA"}));
    // The Cyrillic capital Ie (U+0415) between "CriticalFPS" and "Time".
    EXPECT_EQ(EventKeys<BattleRookieEndTechEventSignal>(),
              (V{"BattleNumber", "AverageFPS", "CriticalFPSCount", "ServerPing", "Graphics",
                 "CriticalFPS\xD0\x95Time"}));
    EXPECT_EQ(EventKeys<BattleRewardReceivedEventSignal>(),
              (V{"MatchNumberDay", "PlayerLevel", "SoftGained", "XPGained", "RatingGained"}));
    EXPECT_EQ(EventKeys<BattleKickEventSignal>(), (V{"Reason"}));
    EXPECT_EQ(EventKeys<ReconnectEventSignal>(), (V{"Source"}));
    EXPECT_EQ(EventKeys<RookieStatusEventSignal>(), (V{"Minutes", "SessionNumber", "Status"}));
    // This record and the next have their keys checked too, although the Flurry test shows that
    // firing them sends no event.
    EXPECT_EQ(EventKeys<FirstCardsItemDropEventSignal>(), (V{"GameSessionId", "ItemId", "PlayerLevel"}));
    EXPECT_EQ(EventKeys<MatchStartEventSignal>(),
              (V{"BattleId", "MapId", "PlayersLoading", "PlayersStart", "BotsInMatch"}));
    EXPECT_EQ(NameOf(CurrencySourceSpent::ArsenalConsumable), "ArsenalConsumable");
    EXPECT_EQ(NameOf(CurrencySourceGain::BattleReward), "BattleReward");
}

// In these rows the last comma or point becomes the decimal point, while earlier separators and
// spaces vanish. So "$1,234.56" loses its comma, and in "1 234,56" the comma turns into a point.
TEST(AnalyticsRevenueTest, PriceTextsBecomePlainNumbers) {
    const struct {
        // No price at all and an empty price are separate rows, and both give an empty text. The
        // row with a no-break space (C2 A0) is split into two literals because the digits after it
        // would otherwise be read as part of the hex escape.
        std::optional<std::string_view> price;
        const char* revenue;
    } rows[] = {{"1 234,56 \xE2\x82\xAC", "1234.56"},
                {"$1,234.56", "1234.56"},
                {"1\xC2\xA0"
                 "234,56 \xE2\x82\xBD",
                 "1234.56"},
                {"4.99 USD", "4.99"},
                {"a, b.c.d", "abc.d"},
                {std::nullopt, ""},
                {"", ""}};
    for (const auto& row : rows)
        EXPECT_EQ(AppsflyerIntegrationService::FormatRevenueString(row.price), row.revenue)
            << row.price.value_or("(none)");
}

}  // namespace
}  // namespace fox::services::analytics::testing
