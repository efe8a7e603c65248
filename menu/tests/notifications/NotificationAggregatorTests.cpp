/*
 * Fires menu, shop and battle signals on a test bus and checks the GlobalNotificationSignal the
 * aggregator service answers with: its size, texts, buttons, closing flags and what its buttons
 * fire in turn. The fixture fills the notification settings, subscribes its recorders and loads
 * the service last; the tests then read the newest request and press its buttons by calling their
 * stored actions. Texts come back as marked keys, so an expectation shows which key was looked up
 * and with which argument. A second group checks the client update pop-up, which derives the next
 * version from the application's own and keeps its template's text when it can't.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/match-flow/BattleClickSources.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/InvalidCastException.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "menu/notifications/NotificationAggregatorService.h"
#include "menu/notifications/PopupControllers.h"
#include "menu/tests/notifications/NotificationTestSupport.h"
#include "runtime/Culture.h"
#include "runtime/Format.h"
#include "shared-logic/signals/UpgradeItemLevelSharedLogicSignal.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu::testing {
namespace notification_aggregator_tests {

using backend::GlobalNotificationId;
using ui::GlobalNotification::GlobalNotificationSignal;
using ui::GlobalNotification::NotificationType;

// gtest builds a new fixture for each test, so the bus, settings, service and both recording lists
// start fresh and a count such as requests_.size() == 1 refers to the current test alone.
class NotificationAggregatorTest : public core::testing::CoreEngineTest {
protected:
    // The order matters: the bus, texts and settings are registered and the settings filled before
    // the service is loaded at the end, so it starts with its notices already designed.
    NotificationAggregatorTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance<core::ILocalization>(std::make_shared<MarkedLocalization>());
        container().RegisterInstance(settingsService_);
        auto settings = settingsService_->GetSettings<ui::GlobalNotificationSettings>();
        // The last number is the count of designed buttons, which decides how far the tests can
        // index ButtonTypes. Two details are relied on below: NoInternet has no entry, and BuyItem
        // is a Notificator.
        settings->NotificationsSettings = {
            Wrapper(GlobalNotificationId::NotEnoughCurrency, ui::GlobalNotificationType::Normal, 1),
            Wrapper(GlobalNotificationId::NotEnoughUpgradeCurrency, ui::GlobalNotificationType::Normal, 1),
            Wrapper(GlobalNotificationId::ItemUpgrade, ui::GlobalNotificationType::Notificator, 0),
            Wrapper(GlobalNotificationId::ItemUnlock, ui::GlobalNotificationType::Notificator, 0),
            Wrapper(GlobalNotificationId::BuyItem, ui::GlobalNotificationType::Notificator, 2),
            Wrapper(GlobalNotificationId::LeaveBattle, ui::GlobalNotificationType::Normal, 2),
            Wrapper(GlobalNotificationId::UpdateClient, ui::GlobalNotificationType::Normal, 1),
            Wrapper(GlobalNotificationId::InGameSettings, ui::GlobalNotificationType::Normal, 2),
            Wrapper(GlobalNotificationId::UpgradeWeaponForUnlock, ui::GlobalNotificationType::Notificator, 0),
            Wrapper(GlobalNotificationId::BuyContractSlot, ui::GlobalNotificationType::Normal, 2),
            Wrapper(GlobalNotificationId::PromocodeError, ui::GlobalNotificationType::Notificator, 0),
            Wrapper(GlobalNotificationId::CasePreview, ui::GlobalNotificationType::Normal, 1),
            Wrapper(GlobalNotificationId::TryCloseGameHudCustomization, ui::GlobalNotificationType::Normal,
                    1),
            Wrapper(GlobalNotificationId::Caching, ui::GlobalNotificationType::Normal, 0),
        };
        // Storing the shared pointer keeps every request alive for the whole test. Passing this as
        // the subscriber is what lets the destructor drop all handlers with one call.
        bus_->Subscribe<GlobalNotificationSignal>(
            [this](const std::shared_ptr<GlobalNotificationSignal>& r) { requests_.push_back(r); }, this);
        // Shop buttons are checked by the tab they ask for; no shop needs to exist.
        bus_->Subscribe<ui::ToShopClickSignal>(
            [this](const ui::ToShopClickSignal& s) { tabs_.push_back(s.Tab); }, this);
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<NotificationAggregatorService>(
                container());
    }
    // The handlers capture this and the container was given the bus too, so they are dropped
    // before the recording lists they write to are destroyed.
    ~NotificationAggregatorTest() override { bus_->UnSubscribeFromAll(this); }

    // Builds one settings entry whose text keys derive from the id's name: ItemUnlock gives
    // "ItemUnlock/Text", "ItemUnlock/Header" and "ItemUnlock/SubHeader". With buttons at 2 the
    // entry holds "Button0" and "Button1"; with 0 its button list stays empty.
    static ui::GlobalNotificationWrapper Wrapper(GlobalNotificationId id, ui::GlobalNotificationType type,
                                                 int buttons) {
        ui::GlobalNotificationWrapper w;
        w.Id = id;
        w._Name = GlobalNotificationIdName(id);
        w.Content.NotificationType = type;
        w.Content.NotificationTextKey = w._Name + "/Text";
        w.Content.NotificationHeaderKey = w._Name + "/Header";
        w.Content.NotificationSubHeaderKey = w._Name + "/SubHeader";
        for (int i = 0; i < buttons; ++i) {
            ui::NotificationButtonContent button;
            button.ButtonTextKey = "Button" + std::to_string(i);
            w.Content.ButtonContents.push_back(std::move(button));
        }
        return w;
    }
    // Needs at least one recorded request, since back() on an empty vector is undefined. The
    // reference stays good when later requests arrive, because the vector holds pointers and only
    // those move.
    const GlobalNotificationSignal& Last() const { return *requests_.back(); }
    // Runs the action the service stored in the request, so no pop-up or UI button is involved. A
    // missing index makes at() throw, which gtest reports as a failure of that test.
    void Click(std::size_t i) const { Last().ButtonTypes.at(i)->OnClickAction(); }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::SettingsGameService> settingsService_ =
        std::make_shared<core::SettingsGameService>();
    // Also read by the case preview test, which looks through it at the settings' own content.
    std::shared_ptr<NotificationAggregatorService> service_;
    // In order of arrival, so back() is the answer to the signal fired last.
    std::vector<std::shared_ptr<GlobalNotificationSignal>> requests_;
    std::vector<std::string> tabs_;
};

TEST_F(NotificationAggregatorTest, NotEnoughCurrencyOpensTheShopTabOfTheCurrency) {
    // Hard and soft currency lead to a shop tab of the same name, while keys lead to "Default".
    const std::vector<std::pair<shared::CurrencyType, std::string>> cases = {
        {shared::CurrencyType::CURRENCY_HARD, "Hard"},
        {shared::CurrencyType::CURRENCY_SOFT, "Soft"},
        {shared::CurrencyType::CURRENCY_KEYS, "Default"},
    };
    for (const auto& [currency, tab] : cases) {
        bus_->FireSignal(std::make_shared<ui::NotEnoughCurrencySignal>(currency));
        ASSERT_FALSE(requests_.empty());
        // Bound anew in each pass, so it refers to the request that this currency caused.
        const GlobalNotificationSignal& r = Last();
        EXPECT_EQ(r.Type, NotificationType::Big);
        EXPECT_EQ(*r.Header, "t:NotEnoughCurrency/Header");
        // The capital T shows the order of steps: the key "Button0" is localized to "t:Button0"
        // first and the result is then upper-cased. Upper-casing the key first would give
        // "t:BUTTON0".
        EXPECT_EQ(*r.ButtonTypes.at(0)->Text, "T:BUTTON0");
        EXPECT_TRUE(r.CanClose && r.CanCloseBySideClick && r.IsDeletable);
        EXPECT_FALSE(r.ForceClose);
        Click(0);
        ASSERT_FALSE(tabs_.empty());
        EXPECT_EQ(tabs_.back(), tab);
    }
    // The same soft currency that opened "Soft" above opens "Chests" here: for upgrades the kind
    // of signal decides the tab.
    bus_->FireSignal(std::make_shared<NotEnoughUpgradeCurrencySignal>(shared::CurrencyType::CURRENCY_SOFT));
    Click(0);
    EXPECT_EQ(tabs_.back(), "Chests");
    // An arrival is information, not an error.
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Got notification for <b>NotEnoughCurrencySignal</b>"));
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Got notification"));
}

// Notices designed as Notificator arrive as Small requests, one for each signal fired, where the
// Normal one in the test above arrived as Big.
TEST_F(NotificationAggregatorTest, UpgradeAndUnlockComeBackAsTheirOwnNotices) {
    bus_->FireSignal(std::make_shared<ui::UnlockWeaponBodyPartSignal>());
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(Last().Type, NotificationType::Small);
    EXPECT_EQ(*Last().NotificationText, "t:ItemUnlock/Text");
    bus_->FireSignal(std::make_shared<shared::UpgradeItemLevelSharedLogicSignal>());
    ASSERT_EQ(requests_.size(), 2u);
    EXPECT_EQ(*Last().NotificationText, "t:ItemUpgrade/Text");
    // The level travels as a format argument; MarkedLocalization puts it after the key, hence the
    // trailing 7.
    bus_->FireSignal(std::make_shared<ui::LockedByItemLevelSignal>(7));
    EXPECT_EQ(*Last().NotificationText, "t:UpgradeWeaponForUnlock/Text 7");
}

// Two ways to end without a request: a notice with no settings entry is only logged, while one
// whose signal can't become the designed type is logged and also throws.
TEST_F(NotificationAggregatorTest, WithoutContentNothingShowsAndARefusedNotificatorReachesTheSender) {
    // NoInternet is missing from the fixture's table, so the lookup finds nothing. The signal
    // returns normally and the error names the id.
    bus_->FireSignal(backend::NoInternetSignal{});
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "Don't have notification settings for -=NoInternet=-"));

    // The fixture designs BuyItem as a Notificator, but this signal can't be turned into one, so
    // the refusal comes from the settings' type and not from the null item.
    auto buy = std::make_shared<ui::BuyItemPopupSignal>(
        nullptr, [] {}, 10, 1);
    // The service handles the signal inside FireSignal, so its exception passes through the bus to
    // the code that fired it. Callers of FireSignal have to expect that.
    EXPECT_THROW(bus_->FireSignal(buy), core::InvalidCastException);
    EXPECT_TRUE(requests_.empty());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't make Notificator for -=BuyItemPopupSignal=-"));
}

// Leaving takes two steps: the first signal only asks, and the battle is left when the second
// button is pressed.
TEST_F(NotificationAggregatorTest, LeavingTheBattleAsksWithACancelSourceAndLeavesSafely) {
    int left = 0;
    bus_->Subscribe<battle::ForceLeaveClickSignal>([&left](const battle::ForceLeaveClickSignal&) { ++left; },
                                                   this);
    bus_->FireSignal(battle::TryLeaveBattleSignal{});
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(Last().ForceClose);
    // Types are compared by address, which works because TypeOf hands out a reference to the
    // type's own object. Button 0 carries the cancel type; button 1, which leaves, carries none.
    EXPECT_EQ(Last().ButtonTypes.at(0)->Type.Type, &rt::TypeOf<battle::CancelLeaveButton>());
    EXPECT_FALSE(Last().ButtonTypes.at(1)->Type);
    Click(1);
    EXPECT_EQ(left, 1);
}

// The settings give this notice two buttons and a key for each text, yet the request has no
// buttons and only its header filled. The signal's kind overrides the designed content here.
TEST_F(NotificationAggregatorTest, InGameSettingsHasNoButtonsAndCannotBeClosed) {
    bus_->FireSignal(battle::InGameSettingsNotificationSignal{});
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_TRUE(Last().ButtonTypes.empty());
    EXPECT_FALSE(Last().CanClose);
    EXPECT_EQ(*Last().NotificationText, "");
    EXPECT_EQ(*Last().SubHeader, "");
    EXPECT_EQ(*Last().Header, "t:InGameSettings/Header");
}

// Both signals write to one list, so the final comparison checks their order as well as their
// number: the weapon goes back before the loading stops being observed.
TEST_F(NotificationAggregatorTest, ClosingTheCachingPopupGoesBackToTheWeaponThenStopsWatching) {
    std::vector<std::string> heard;
    bus_->Subscribe<ui::ChoosePreviousWeaponSignal>(
        [&heard](const std::shared_ptr<ui::ChoosePreviousWeaponSignal>&) { heard.push_back("previous"); },
        this);
    bus_->Subscribe<ui::StopObserveLoadingSignal>(
        [&heard](const ui::StopObserveLoadingSignal&) { heard.push_back("stop"); }, this);
    bus_->FireSignal(ui::ShowCachingProgressSignal{"AK"});
    ASSERT_EQ(requests_.size(), 1u);
    const GlobalNotificationSignal& r = Last();
    EXPECT_EQ(r.Type, NotificationType::Big);
    EXPECT_EQ(*r.NotificationText, "");
    EXPECT_EQ(*r.SubHeader, "");
    EXPECT_EQ(*r.Header, "t:Caching/Header");
    EXPECT_FALSE(r.IsDeletable);
    EXPECT_TRUE(r.Arrows);
    // Showing the pop-up must fire neither signal; both belong to CloseAction alone.
    EXPECT_TRUE(heard.empty());
    // An assertion and not an expectation, since the next line calls the action and would throw on
    // an empty one.
    ASSERT_TRUE(r.CloseAction);
    r.CloseAction();
    EXPECT_EQ(heard, (std::vector<std::string>{"previous", "stop"}));
}

// The accept button passes an address on for the https and market schemes. For javascript and file
// the press does nothing, so the opened address stays empty.
TEST_F(NotificationAggregatorTest, TheUpdateNoticeOpensOnlyAStorePage) {
    struct Case {
        std::string uri;
        bool opened;
    };
    for (const Case& c : std::vector<Case>{{"https://store.example/app", true},
                                           {"market://details?id=app", true},
                                           {"javascript:alert(1)", false},
                                           {"file:///etc/passwd", false}}) {
        engine::Application::Current().OpenURL("");
        bus_->FireSignal(backend::UpdateClientSignal{c.uri});
        const GlobalNotificationSignal& r = Last();
        // Neither way of closing is offered, so the accept button is the only action this notice
        // has.
        EXPECT_FALSE(r.CanClose || r.CanCloseBySideClick);
        EXPECT_TRUE(r.Arrows);
        EXPECT_EQ(r.ButtonTypes.at(0)->Type.Type, &rt::TypeOf<ui::GlobalNotificationAcceptSignalSource>());
        Click(0);
        EXPECT_EQ(engine::Application::Current().openedURL(), c.opened ? c.uri : "") << c.uri;
    }
    // The last case's state is cleared as well, so that no later test starts with an opened
    // address.
    engine::Application::Current().OpenURL("");
}

TEST_F(NotificationAggregatorTest, ContractSlotPromoAndHudEditorNotices) {
    int confirmed = 0;
    // Button 0 cancels and button 1 runs the callback passed with the signal. The price of 250
    // reaches the text as a format argument.
    bus_->FireSignal(std::make_shared<BuyContractSlotSignal>(250, [&confirmed] { ++confirmed; }));
    EXPECT_EQ(*Last().NotificationText, "t:BuyContractSlot/Text 250");
    EXPECT_EQ(Last().ButtonTypes.at(0)->Type.Type, &rt::TypeOf<ui::GlobalNotificationCancelSignalSource>());
    Click(1);
    EXPECT_EQ(confirmed, 1);

    // A notice shows the back-end's text as it came, not as a key.
    bus_->FireSignal(PromocodeErrorSignal{"Code {0} expired"});
    EXPECT_EQ(Last().Type, NotificationType::Small);
    // The braces survive, so the text was not used as a format string, and the missing "t:" shows
    // it was not looked up. The designed "PromocodeError/Text" key gives way to it.
    EXPECT_EQ(*Last().NotificationText, "Code {0} expired");

    // The editor's notice has one designed button: the save action has no button to go on.
    int discarded = 0;
    bus_->Subscribe<DiscardGameHudOnNotificationSignal>(
        [&discarded](const DiscardGameHudOnNotificationSignal&) { ++discarded; }, this);
    bus_->FireSignal(TryCloseGameHudCustomizationSignal{});
    ASSERT_EQ(Last().ButtonTypes.size(), 1u);
    EXPECT_TRUE(Last().ForceClose);
    // With a single designed button, index 0 gets the discard action.
    Click(0);
    EXPECT_EQ(discarded, 1);
}

// The price is written into the settings' shared content as well as into the request, so it stays
// there after the pop-up is gone and the next preview replaces it.
TEST_F(NotificationAggregatorTest, ACasePreviewCarriesItsPriceUntilTheNextPreview) {
    auto preview = [this](const char* currency, float amount, const char* item) {
        auto pool = std::make_shared<ui::GlobalNotification::ItemsPoolData>();
        pool->Currency = std::string(currency);
        pool->Amount = amount;
        pool->CaseVisualName = std::string("Cases/Silver");
        pool->RewardsQuantity = 3;
        pool->TargetItemNames[item] = {1, 2};
        bus_->FireSignal(std::make_shared<ShowCasePreviewSignal>([] {}, pool));
    };
    // A reference into the settings' map, not a copy, so the reads below see what each preview
    // wrote there.
    const auto& designed = service_->Settings()->NotificationsMap().at(GlobalNotificationId::CasePreview);
    preview("CURRENCY_HARD", 80.9f, "AK");
    const GlobalNotificationSignal& r = Last();
    // The fraction is cut off, not rounded: 80.9 becomes 80. The currency arrives as a string and
    // leaves as the matching enum value.
    EXPECT_EQ(r.ButtonTypes.at(0)->CurrencyAmount, 80);
    EXPECT_EQ(r.ButtonTypes.at(0)->CurrencyType, shared::CurrencyType::CURRENCY_HARD);
    EXPECT_EQ(r.ButtonTypes.at(0)->Type.Type, &rt::TypeOf<ui::GlobalNotificationAcceptSignalSource>());
    EXPECT_EQ(*r.Header, "t:Cases/Silver");
    EXPECT_EQ(*r.HeaderLabel, "t:GlobalNotification/Header/Label/Reward 3");
    EXPECT_EQ(*r.SubHeader, "t:CasePreview/SubHeader 3");
    // No value at all, unlike the in-game settings notice, whose text is present but empty.
    EXPECT_FALSE(r.NotificationText.HasValue());
    EXPECT_TRUE(r.PoolKey.IsPoolable());
    EXPECT_EQ(designed->ButtonContents.at(0).CurrencyAmount, 80);
    // A different price and currency, so a value left over from the first preview would show.
    preview("CURRENCY_SOFT", 500, "M4");
    EXPECT_EQ(designed->ButtonContents.at(0).CurrencyAmount, 500);
    EXPECT_EQ(designed->ButtonContents.at(0).CurrencyType, shared::CurrencyType::CURRENCY_SOFT);
}

}  // namespace notification_aggregator_tests
}  // namespace fox::menu::testing

namespace fox::menu::testing {
namespace notification_popup_tests {

// One hundredth is added and the number of decimals is kept, with two as the least: "2.099"
// becomes "2.109" and "3" becomes "3.01". Running under the invariant and the Russian culture,
// which writes a decimal comma, shows that parsing and printing ignore the current culture.
TEST(ClientUpdatePopup, TheNextVersionIsAnInvariantDecimalPlusOneHundredth) {
    const rt::Culture& before = rt::Culture::Current();
    const rt::Culture* russian = rt::Culture::Find("ru-RU");
    // Fails before the current culture is changed, so the early return has nothing to restore.
    ASSERT_NE(russian, nullptr);
    for (const rt::Culture* culture : {&rt::Culture::Invariant(), russian}) {
        rt::Culture::SetCurrent(*culture);
        EXPECT_EQ(ClientUpdatePopupController::NextVersion("1.10"), "1.11");
        EXPECT_EQ(ClientUpdatePopupController::NextVersion("2.099"), "2.109");
        EXPECT_EQ(ClientUpdatePopupController::NextVersion("3"), "3.01");
        // Only digits with at most one dot between them count as a version. A second dot, a comma,
        // an exponent, a sign, a letter, a missing leading digit or an empty string give no value.
        for (const char* odd : {"1.10.107", "1,10", "", "1e3", "-1.0", ".5", "v1.2"})
            EXPECT_FALSE(ClientUpdatePopupController::NextVersion(odd).has_value()) << odd;
    }
    // Puts the earlier culture back for the tests that run after this one.
    rt::Culture::SetCurrent(before);
}

class ClientUpdatePopupTest : public core::testing::CoreEngineTest {
protected:
    ~ClientUpdatePopupTest() override { engine::Application::Current().SetVersion(versionBefore_); }
    // Initialized before the test body runs, so it holds the version from before any SetVersion
    // call and the destructor can put it back.
    std::string versionBefore_ = engine::Application::Current().version();
};

// "1.10" has a next version and shows "1.11"; "1.10.107" has none, so the label keeps what was in
// it. The update text comes from the request in both cases.
TEST_F(ClientUpdatePopupTest, ShowsTheNextVersionOrKeepsTheTemplatesText) {
    auto* root = engine::GameObject::Create("UpdateClientPopup");
    auto* popup = root->AddComponent<ClientUpdatePopupController>();
    auto* version = engine::GameObject::Create("Version", root->transform())->AddComponent<engine::Text>();
    auto* text = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::Text>();
    popup->_GameVersion = engine::Ref<engine::Text>(version);
    popup->_UpdateText = engine::Ref<engine::Text>(text);
    ui::GlobalNotification::GlobalNotificationSignal request;
    request.NotificationText = std::string("Update now");
    for (const auto& [app, shown] :
         std::vector<std::pair<std::string, std::string>>{{"1.10", "1.11"}, {"1.10.107", "template"}}) {
        // The same pop-up serves both cases. Without this reset the second one would find "1.11"
        // from the first and could not tell a kept text from a written one.
        version->set_text("template");
        engine::Application::Current().SetVersion(app);
        popup->SetParameters(request);
        EXPECT_EQ(version->text(), shown) << app;
        EXPECT_EQ(text->text(), "Update now");
    }
}

}  // namespace notification_popup_tests
}  // namespace fox::menu::testing
