/*
 * Drives the global notification service through a signal bus and checks what ends up on its
 * panels. A test fires a request, the service hands it to the controller for its type, and the
 * test steps the clock by hand and reads the queue, the widgets and the log. Modal requests take
 * turns in one window, while small notices overlap as separate widgets, so many expectations
 * depend on how much time has been stepped. The fixture builds prefabs, panels and services in a
 * fixed order before each test. The last tests work on the item card and pop-up pools directly,
 * without a notification.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/events/CloseNotificationSignal.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/settings/FGSettingsService.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/ItemWidgetPoolSignals.h"
#include "core/ui/PanelsContainer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "ui/notifications/BigNotification.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/notifications/ItemWidgetPoolService.h"
#include "ui/notifications/NotificationTemplates.h"
#include "ui/notifications/Notificator.h"
#include "ui/signals/ClickSignalSources.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::GlobalNotification {
namespace {

using testing::SameColor;

// The overrides hand the base class empty lists, so no UI state takes part and the panels a test
// sees switched on or off are those put in the container by hand.
class NotificationTestPanels final : public GlobalPanelsService {
    FOX_INLINE_CLASS(NotificationTestPanels, "Tests.Ui.NotificationTestPanels", GlobalPanelsService)
public:
    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return {}; }
    std::vector<std::shared_ptr<UIState>> States() const override { return {}; }
};

// A pop-up that tells what it was given.
class RecordingPopup final : public PopupBase {
    FOX_INLINE_CLASS(RecordingPopup, "Tests.Ui.RecordingPopup", PopupBase)
public:
    // A missing text becomes an empty string, and each call overwrites the last, so the field
    // holds only the latest request. The window test reads it to prove that the request travelled
    // as far as the loaded pop-up.
    void SetParameters(const GlobalNotificationSignal& request) override {
        text = request.NotificationText ? *request.NotificationText : "";
    }
    std::string text;
};

// Builds a panel by hand under the canvas. The panel component goes on last, when its object
// already has a rect and a canvas, and OnValidate is called explicitly here. Adding the panel to
// Views makes it part of the container that is registered later. The returned pointer is a plain
// one that the caller does not own.
template <class TPanel>
TPanel* MakeNotificationTestPanel(engine::GameObject& canvas, core::PanelsContainer& container) {
    engine::GameObject* object = engine::GameObject::Create(rt::TypeOf<TPanel>().Name(), canvas.transform());
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    auto* panel = object->AddComponent<TPanel>();
    panel->OnValidate();
    container.Views.emplace_back(panel);
    return panel;
}

// The global canvas with the three notification panels from the game's templates, the button,
// notificator and card templates, a routine runner, the user settings and the widget pool.
class GlobalNotificationTest : public testing::UiTest {
protected:
    // The order matters: shared instances first, then prefabs, then panels with their content, and
    // the services last, because loading a service may already use everything before it.
    GlobalNotificationTest() {
        // Set before the first registration, so that a dependency this small setup does not supply
        // is tolerated during the service loading below.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance(userSettings_);
        // Prefabs must be known before the pool service loads: its 50 small cards are already
        // there when a test body starts, so they are made from ItemWidgetSmall during that load.
        auto& resources = engine().resources();
        resources.RegisterPrefab("Prefabs/UI/Common/Button", Templates::BuildCommonButton);
        resources.RegisterPrefab("Prefabs/UI/Common/NotificatorWidget", Templates::BuildNotificatorWidget);
        resources.RegisterPrefab("Prefabs/UI/Menu/ItemWidgetSmall",
                                 [](engine::GameObject& root) { root.AddComponent<ItemWidgetView>(); });
        // Only these two pop-ups have a prefab here. A test that needs to look at loaded content
        // has to use a style that maps to one of them, such as Message, which maps to TextPopup.
        for (const char* name : {"TextPopup", "CasePreviewPopup"})
            resources.RegisterPrefab(std::string(BigNotification::PopupFolder) + name,
                                     [](engine::GameObject& root) { root.AddComponent<RecordingPopup>(); });
        auto* canvas = engine::GameObject::Create("GlobalCanvas");
        auto* panels = canvas->AddComponent<core::PanelsContainer>();
        notificators_ = MakeNotificationTestPanel<NotificatorsPanel>(*canvas, *panels);
        Templates::BuildNotificatorsContainer(*notificators_);
        // The ordinary window and the pause window are filled from the same template, so Part can
        // look up the same view types in either of them.
        big_ = MakeNotificationTestPanel<GlobalNotificationPanel>(*canvas, *panels);
        Templates::BuildNotificationWindow(*big_);
        pause_ = MakeNotificationTestPanel<GamePausePanel>(*canvas, *panels);
        Templates::BuildNotificationWindow(*pause_);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(container(), panels);
        core::ServiceInitializationExtensions::RegisterAndLoadService<GlobalPanelsService>(
            container(), std::make_shared<NotificationTestPanels>());
        auto* routines = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(routines));
        // Loaded ahead of the notification service, so the pool is already registered when that
        // service starts.
        pool_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<ItemWidgetPoolService>(
            container());
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GlobalNotificationService>(
                container());
    }
    ~GlobalNotificationTest() override {
        // The time scale is static and outlives the fixture. Two tests set it to 0, and without
        // this reset the tests after them would run with game time stopped.
        engine::Time::set_timeScale(1.0f);
        context_->UnloadService();
    }

    // The request carries a close action that records its header, which lets a test tell a forced
    // close from a plain one. The action keeps the raw vector pointer, so the vector must live as
    // long as the request can still be closed; with null the action does nothing. Fields may be
    // changed after this call, but before Fire.
    GlobalNotificationSignalPtr Modal(const std::string& header, std::vector<std::string>* closed = nullptr) {
        return std::make_shared<GlobalNotificationSignal>("text of " + header, header, "sub",
                                                          NotificationStyle::Message, false, true, false,
                                                          [closed, header] {
                                                              if (closed) closed->push_back(header);
                                                          });
    }
    // Type is left at its default, so a test that wants a certain click source on the button has
    // to set it itself.
    std::shared_ptr<NotificationButton> Button(std::function<void()> action) {
        auto button = std::make_shared<NotificationButton>();
        button->Text = "ok";
        button->OnClickAction = std::move(action);
        return button;
    }
    void Fire(GlobalNotificationSignalPtr request) { bus_->FireSignal(std::move(request)); }

    // This is the controller's live queue, not a copy. The shown modal stays at the front and the
    // waiting ones follow it, so a size of 1 means that nothing waits.
    const std::deque<NotificationPtr>& Queue() const {
        return service_->Controller(NotificationType::Big)->NotificationQueue();
    }
    // The cast is unchecked and relies on the Big controller queuing nothing but BigNotification
    // objects. An empty queue gives null, so tests that go on to use the result first make sure
    // something is shown.
    BigNotification* Head() const {
        return Queue().empty() ? nullptr : static_cast<BigNotification*>(Queue().front().get());
    }
    // Reads the header from the request, not from the window, so it keeps the case it was given:
    // "one" here while the view shows "ONE". The header pointer must not be null. An empty queue
    // gives "none".
    std::string HeadHeader() const { return Head() ? *Head()->Signal().Header : std::string("none"); }
    template <class V>
    V* Part(core::Panel* panel) const {
        // The true argument includes inactive objects. Without it, the checks that a part is
        // switched off would get null instead of the part.
        return panel->GetComponentInChildren<V>(true);
    }
    // Calls the button's handler directly with default event data, so no pointer position or hit
    // test is involved and even a covered button receives the click.
    void Click(engine::Button* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // Past the show guard, and far enough for a window's hide effect to end.
    void Settle() { step().RunFor(0.3, 0.05); }

    // Member initialisers run before the constructor body, so these three objects exist when it
    // registers them. Tests then use the same instances as the services: firing on this bus or
    // reading these settings needs no lookup.
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<core::FGSettingsService> userSettings_ = core::FGSettingsService::Defaults();
    NotificatorsPanel* notificators_ = nullptr;
    GlobalNotificationPanel* big_ = nullptr;
    GamePausePanel* pause_ = nullptr;
    std::shared_ptr<ItemWidgetPoolService> pool_;
    std::shared_ptr<GlobalNotificationService> service_;
};

// --- the request record and the service -----------------------------------------------------------------

TEST_F(GlobalNotificationTest, ConstructorsChooseTheTypeAndEqualCaseContentsShareAPoolKey) {
    // The short form with just a text and a style makes a small notice, while the longer forms
    // with header and subheader make a big one.
    const GlobalNotificationSignal small("notice", NotificationStyle::Usual);
    EXPECT_EQ(small.Type, NotificationType::Small);
    const GlobalNotificationSignal first("t", "h", "s", NotificationStyle::Message, false, true, false,
                                         nullptr);
    const GlobalNotificationSignal second("t", "h", "s", NotificationStyle::Message, false, true, false,
                                          false, nullptr, true, {});
    const GlobalNotificationSignal buy("t", "h", "s", NotificationStyle::Buy, false, true, false, nullptr,
                                       ItemContainer{}, {});
    EXPECT_EQ(first.Type, NotificationType::Big);
    EXPECT_EQ(second.Type, NotificationType::Big);
    EXPECT_FALSE(second.CanCloseBySideClick);
    EXPECT_TRUE(buy.ReminderActive);

    // Builds a new object on every call. Two calls with the same count share no pointer, so equal
    // pool keys can only come from equal contents. Counts 2 and 3 differ in a single number, which
    // is enough to change the key.
    auto contents = [](int count) {
        auto data = std::make_shared<ItemsPoolData>();
        data->TargetItemNames["WEAPON_AK"] = {1, count};
        data->TargetItemNames["CURRENCY_SOFT"] = {10, 20};
        return data;
    };
    auto preview = [](std::shared_ptr<ItemsPoolData> data) {
        return GlobalNotificationSignal("h", "label", "s", NotificationStyle::CasePreview, false, true, true,
                                        nullptr, std::move(data), {});
    };
    const GlobalNotificationSignal a = preview(contents(2));
    EXPECT_EQ(a.Type, NotificationType::Big);
    EXPECT_TRUE(a.PoolKey.IsPoolable());
    EXPECT_EQ(a.PoolKey, preview(contents(2)).PoolKey);
    EXPECT_NE(a.PoolKey, preview(contents(3)).PoolKey);
    EXPECT_FALSE(a.NotificationText);
    // A default key has no id, so nothing is printed between the two spaces and it does not count
    // as poolable. Key 7 prints its id and does.
    EXPECT_EQ(PoolKey{}.ToString(), "Key  isPoolable: False");
    EXPECT_EQ(PoolKey{7}.ToString(), "Key 7 isPoolable: True");

    // Each type reaches its own controller; a type without one is logged and skipped.
    Fire(std::make_shared<GlobalNotificationSignal>("notice", NotificationStyle::Usual));
    // Only the modal side counts here: a small notice on screen leaves this false.
    EXPECT_FALSE(service_->ShowNotificationNow());
    Fire(Modal("modal"));
    EXPECT_TRUE(service_->ShowNotificationNow());
    auto odd = Modal("odd");
    // No controller is registered for 7. The request is dropped with an error and the queue still
    // holds just the earlier modal, hence the size of 1.
    odd->Type = static_cast<NotificationType>(7);
    Fire(odd);
    EXPECT_EQ(Queue().size(), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "No notification controller for type 7"));
}

// The two wrappers share an id and differ only in their header key, so reading back "first" shows
// which one was kept. The duplicate neither replaces the entry nor stops Init; it is reported in
// the log.
TEST_F(GlobalNotificationTest, TheSettingsMapKeepsTheFirstWrapperOfAnId) {
    GlobalNotificationSettings settings;
    GlobalNotificationWrapper noInternet{"NoInternet", backend::GlobalNotificationId::NoInternet, {}};
    noInternet.Content.NotificationHeaderKey = "first";
    GlobalNotificationWrapper again = noInternet;
    again.Content.NotificationHeaderKey = "second";
    settings.NotificationsSettings = {noInternet, again};
    settings.Init();
    ASSERT_EQ(settings.NotificationsMap().size(), 1u);
    EXPECT_EQ(
        settings.NotificationsMap().at(backend::GlobalNotificationId::NoInternet)->NotificationHeaderKey,
        "first");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "a second wrapper of id 9 (NoInternet) is left out"));
}

// --- the modal controller -----------------------------------------------------------------------------

TEST_F(GlobalNotificationTest, ModalsShowOneAfterAnotherAndTheBackKeyClosesWithoutForce) {
    std::vector<std::string> closed;
    // The first request shows as soon as it is fired and the other two wait behind it. All three
    // get the vector, so a close action run by any of them would be seen at the end.
    for (const char* header : {"one", "two", "three"}) Fire(Modal(header, &closed));
    EXPECT_EQ(HeadHeader(), "one");
    EXPECT_TRUE(big_->IsPanelActive());
    EXPECT_FALSE(pause_->IsPanelActive());
    EXPECT_EQ(Part<GlobalNotificationHeaderView>(big_)->Text(), "ONE");
    for (const char* next : {"two", "three"}) {
        // Each modal needs its own wait before it can be closed. The waits around one modal add up
        // to about 0.6 s at most, far below the 3 s after which a modal without buttons hides by
        // itself, so it is the signal that closes it.
        Settle();
        bus_->FireSignal(backend::CloseNotificationSignal{});
        // Right after the signal the old window is still fading and others are queued, so the
        // service still reports a modal. The queue has not moved on yet.
        EXPECT_TRUE(service_->ShowNotificationNow());
        Settle();  // the window's hide effect ends, then the next one shows
        EXPECT_EQ(HeadHeader(), next);
    }
    Settle();
    bus_->FireSignal(backend::CloseNotificationSignal{});
    Settle();
    EXPECT_FALSE(service_->ShowNotificationNow());
    EXPECT_FALSE(big_->IsPanelActive());
    EXPECT_TRUE(closed.empty()) << "no close without force runs the close action";
}

TEST_F(GlobalNotificationTest, TheInGameSettingsPopupGoesOnThePausePanelAndHidesTheOther) {
    Fire(Modal("first"));
    auto settings = Modal("settings");
    // The style is changed after construction but before firing. The choice of panel follows the
    // request's style, so this modal leaves the ordinary window for the pause one.
    settings->NotificationStyle = NotificationStyle::InGameSettingsPopup;
    Fire(settings);
    Settle();
    // The settings pop-up is queued behind "first" and takes its turn like any other modal. Only
    // once "first" has closed and its hide effect has ended does the pause panel come on and the
    // other go off.
    bus_->FireSignal(backend::CloseNotificationSignal{});
    Settle();
    ASSERT_EQ(HeadHeader(), "settings");
    EXPECT_EQ(Head()->Panel(), pause_);
    EXPECT_TRUE(pause_->IsPanelActive());
    EXPECT_FALSE(big_->IsPanelActive());
    EXPECT_NE(dynamic_cast<OnlyContentNotification*>(Head()), nullptr);
    EXPECT_EQ(Part<GlobalNotificationHeaderView>(pause_)->Text(), "SETTINGS");
}

TEST_F(GlobalNotificationTest, TheCloseButtonForcesTheCloseActionTheMatchEndDoesNot) {
    std::vector<std::string> closed;
    // Both modals record into the same vector, so the final content shows that only the one closed
    // by its button ran its action.
    Fire(Modal("buttoned", &closed));
    Fire(Modal("ended", &closed));
    // This notice is here for the last check. It lives about 3 s, and the four waits below add up
    // to 1.2 s, so it is still on screen unless the match's end takes it away.
    Fire(std::make_shared<GlobalNotificationSignal>("notice", NotificationStyle::Usual));
    Click(Part<GlobalNotificationCloseView>(big_)->Button.get());  // in the show guard: nothing
    EXPECT_TRUE(closed.empty());
    Settle();
    Click(Part<GlobalNotificationCloseView>(big_)->Button.get());
    // No time is stepped between the click and this check: a forced close runs the action during
    // the click itself, without waiting for the hide effect.
    EXPECT_EQ(closed, std::vector<std::string>{"buttoned"});
    Settle();
    ASSERT_EQ(HeadHeader(), "ended");
    // The wait before this one was partly spent on the old window's hide effect, so "ended" needs
    // another to be past its own show guard when the signal comes.
    Settle();
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    Settle();
    EXPECT_FALSE(service_->ShowNotificationNow());
    EXPECT_EQ(closed, std::vector<std::string>{"buttoned"});
    EXPECT_TRUE(notificators_->GetComponentInChildren<NotificatorWidget>(true)->gameObject()->activeSelf())
        << "the match's end leaves the notificators alone";
}

TEST_F(GlobalNotificationTest, ASideClickRefusalHoldsForItsOwnRequestOnly) {
    std::vector<std::string> closed;
    auto refusing = Modal("refusing", &closed);
    refusing->CanCloseBySideClick = false;
    Fire(refusing);
    Fire(Modal("after", &closed));
    // Looked up once and clicked for both requests. As the window is shared, the second click
    // would also be refused if the first request's refusal stayed behind on it.
    engine::Button* side = big_->GetComponentInChildren<ButtonView>(true)->Button.get();
    // The guard must be over before the click. Otherwise the click would be ignored for that
    // reason and the test would say nothing about the refusal.
    Settle();
    Click(side);
    Settle();
    EXPECT_EQ(HeadHeader(), "refusing");
    // The refusal covers side clicks only. This signal still closes the modal, and does so without
    // force, so "refusing" never gets into the vector.
    bus_->FireSignal(backend::CloseNotificationSignal{});
    Settle();
    ASSERT_EQ(HeadHeader(), "after");
    Settle();
    Click(side);
    Settle();
    EXPECT_FALSE(service_->ShowNotificationNow());
    EXPECT_EQ(closed, std::vector<std::string>{"after"}) << "a side click closes with force";
}

// --- the modal views ----------------------------------------------------------------------------------

TEST_F(GlobalNotificationTest, ButtonsIgnoreTheShowGuardAndActOnceThenHideWithoutForce) {
    std::vector<std::string> closed;
    int bought = 0;
    auto request = Modal("buy", &closed);
    // Having buttons is what makes the controller build a NotificationWithButtons instead of a
    // SimpleNotification. The first button is given a cancel source type and must end up with that
    // component; the second has none and must not.
    request->ButtonTypes = {Button([] {}), Button([&] { ++bought; })};
    request->ButtonTypes[0]->Type = ButtonSourceKind::Of<ui::GlobalNotificationCancelSignalSource>();
    Fire(request);
    auto* shown = dynamic_cast<NotificationWithButtons*>(Head());
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->Buttons().size(), 2u);
    EXPECT_EQ(shown->Buttons()[0]->Text, "OK");
    EXPECT_NE(shown->Buttons()[0]->GetComponent<ui::GlobalNotificationCancelSignalSource>(), nullptr);
    EXPECT_EQ(shown->Buttons()[1]->GetComponent<ui::GlobalNotificationCancelSignalSource>(), nullptr);
    // With buttons present, the footer part of the window is switched off.
    EXPECT_FALSE(Part<GlobalNotificationFooterView>(big_)->gameObject()->activeSelf());
    engine::Button* buy = shown->Buttons()[1]->Button();
    Click(buy);
    EXPECT_EQ(bought, 0) << "a click in the show guard does nothing";
    Settle();
    // Both clicks land with no time stepped between them, while the modal is still at the head of
    // the queue. The first one has to lock the button for the action to run once.
    Click(buy);
    Click(buy);
    EXPECT_EQ(bought, 1) << "a double tap buys once";
    Settle();
    EXPECT_FALSE(service_->ShowNotificationNow());
    // Pressing a button runs that button's own action and then hides the modal without force, so
    // the request's close action stays unused.
    EXPECT_TRUE(closed.empty());
}

TEST_F(GlobalNotificationTest,
       ASimpleNotificationHidesAfterThreeSecondsOfRealTimeAndForceCloseShowsTheNextAtOnce) {
    // Game time stands still for the whole test. The modal's own timer and the hide effect must
    // therefore run on real time, or "simple" would never leave.
    engine::Time::set_timeScale(0.0f);
    Fire(Modal("simple"));
    auto forced = Modal("forced");
    forced->ForceClose = true;
    Fire(forced);
    Fire(Modal("last"));
    EXPECT_NE(dynamic_cast<SimpleNotification*>(Head()), nullptr);
    EXPECT_FALSE(Part<GlobalNotificationButtonsView>(big_)->gameObject()->activeSelf());
    // The limit is 3 s. At 2.9 s the modal is still there; at 3.3 s it has timed out and the
    // remaining 0.3 s has covered its hide effect, so the next one is at the head.
    step().RunFor(2.9, 0.05);
    EXPECT_EQ(HeadHeader(), "simple");
    step().RunFor(0.4, 0.05);
    ASSERT_EQ(HeadHeader(), "forced");
    Settle();
    bus_->FireSignal(backend::CloseNotificationSignal{});
    EXPECT_EQ(HeadHeader(), "last") << "a forced close does not wait for the hide effect";
}

TEST_F(GlobalNotificationTest, TheWindowShowsTheRequestsPartsAndContent) {
    auto request = Modal("header");
    // An empty subheader hides its part, just as the second request below does with an empty
    // header. CanClose false removes the close button, yet the close signal further down still
    // works.
    request->SubHeader = "";
    request->HeaderLabel = "label";
    request->CanClose = false;
    request->Arrows = true;
    Fire(request);
    EXPECT_TRUE(Part<GlobalNotificationHeaderView>(big_)->gameObject()->activeSelf());
    EXPECT_FALSE(Part<GlobalNotificationSubHeaderView>(big_)->gameObject()->activeSelf());
    EXPECT_EQ(Part<GlobalNotificationLabelView>(big_)->Text(), "label");
    EXPECT_FALSE(Part<GlobalNotificationCloseView>(big_)->gameObject()->activeSelf());
    EXPECT_FALSE(Part<GlobalNotificationRemindView>(big_)->gameObject()->activeSelf());
    EXPECT_TRUE(Part<GlobalNotificationButtonsView>(big_)->LeftArrowImage->enabled());
    auto* popup = dynamic_cast<RecordingPopup*>(Head()->PopupContent());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text, "text of header");
    // The pop-up has to hang under the window's content view. Left elsewhere, it would not be laid
    // out with the window.
    EXPECT_EQ(popup->transform()->parent(), Part<GlobalNotificationContentView>(big_)->transform());
    Settle();
    bus_->FireSignal(backend::CloseNotificationSignal{});
    Settle();

    // Shown in the same window after the first request, so header and label must be switched off
    // again rather than keep what they had. An empty header and a null label both count as absent.
    auto empty = Modal("");
    empty->HeaderLabel = nullptr;
    empty->NotificationStyle = static_cast<NotificationStyle>(11);
    // The button keeps this modal from being a SimpleNotification, which is what the cast in the
    // last check relies on.
    empty->ButtonTypes = {Button([] {})};
    Fire(empty);
    EXPECT_FALSE(Part<GlobalNotificationHeaderView>(big_)->gameObject()->activeSelf());
    EXPECT_FALSE(Part<GlobalNotificationLabelView>(big_)->gameObject()->activeSelf());
    EXPECT_EQ(Head()->PopupContent(), nullptr) << "a style above the last loads no content";
    EXPECT_EQ(static_cast<NotificationWithButtons*>(Head())->Buttons().size(), 1u);
}

// The switch is the inverse of the stored setting: on means PurchaseConfirmation is false, off
// means it is true. It starts off because confirmation is on by default. Each flip is written at
// once, so the setting can be read straight after it.
TEST_F(GlobalNotificationTest, TheRemindSwitchMeansDoNotAskAgain) {
    auto request =
        std::make_shared<GlobalNotificationSignal>("t", "buy", "s", NotificationStyle::Buy, false, true,
                                                   false, nullptr, ItemContainer{}, NotificationButtons{});
    Fire(request);
    auto* remind = Part<GlobalNotificationRemindView>(big_);
    EXPECT_TRUE(remind->gameObject()->activeSelf());
    EXPECT_FALSE(remind->_Toggle->isOn()) << "confirmation is on";
    remind->_Toggle->set_isOn(true);
    EXPECT_FALSE(userSettings_->GetValue<bool>("PurchaseConfirmation")->Value());
    remind->_Toggle->set_isOn(false);
    EXPECT_TRUE(userSettings_->GetValue<bool>("PurchaseConfirmation")->Value());
}

TEST_F(GlobalNotificationTest, BackgroundsTakeTheirStylesColour) {
    // This is the settings object the service itself uses. The colours are replaced before any
    // notification is built from it, and the expected values are read from the same object.
    auto settings = service_->Settings();
    settings->MessageColor = PalleteColor("Self");
    settings->ErrorColor = PalleteColor("C");
    struct Row {
        NotificationStyle style;
        engine::Color colour;
        const char* popup;
    };
    const engine::Color message = settings->MessageColor.ToColor(), error = settings->ErrorColor.ToColor();
    const engine::Color common = settings->CommonColor.ToColor();
    // Warning takes the error colour and UpdateClient shares the message one. Caching and the
    // out-of-range 11 fall back to white, and 11 also gets an empty template name instead of
    // reading past the known styles.
    for (const Row& row : {Row{NotificationStyle::Message, message, "TextPopup"},
                           Row{NotificationStyle::UpdateClient, message, "UpdateClientPopup"},
                           Row{NotificationStyle::Warning, error, "WarningTextPopup"},
                           Row{NotificationStyle::CasePreview, common, "CasePreviewPopup"},
                           Row{NotificationStyle::Caching, engine::Color::white, "CachingPopup"},
                           Row{static_cast<NotificationStyle>(11), engine::Color::white, ""}}) {
        auto request = Modal("h");
        request->NotificationStyle = row.style;
        // Built directly on the stack and never queued or shown. That is why styles whose pop-up
        // has no prefab in this fixture can be checked here too.
        SimpleNotification notification(big_, request, settings);
        EXPECT_TRUE(SameColor(notification.GetBackgroundColor(), row.colour)) << static_cast<int>(row.style);
        EXPECT_STREQ(BigNotification::PopupTemplateName(row.style), row.popup);
    }
}

// --- the notificators ---------------------------------------------------------------------------------

TEST_F(GlobalNotificationTest, NotificatorsStartHalfASecondApartOverlapAndReuseTheirWidgets) {
    for (const char* text : {"a", "b", "c"})
        Fire(std::make_shared<GlobalNotificationSignal>(text, NotificationStyle::Usual));
    // Passing false collects active widgets only, so a widget that has finished and waits for
    // reuse is not counted as shown.
    auto shown = [&] {
        std::vector<std::string> texts;
        for (NotificatorWidget* widget : notificators_->GetComponentsInChildren<NotificatorWidget>(false))
            texts.push_back(widget->Text->text());
        return texts;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"a"});
    // The clock reads 0.45 s here, short of the 0.5 s gap, so only "a" is up. At 0.55 s "b" has
    // joined, and at 1.05 s "c" has too, while "a" is still on screen.
    step().RunFor(0.45, 0.05);
    EXPECT_EQ(shown().size(), 1u);
    step().RunFor(0.1, 0.05);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    step().RunFor(0.5, 0.05);
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b", "c"}));
    // In 0.5 s, shown 2 s, out 0.5 s: all gone after some 4 s, their widgets idle for the next ones.
    step().RunFor(3.5, 0.05);
    EXPECT_TRUE(shown().empty());
    auto* controller =
        static_cast<ParallelNotificationController*>(service_->Controller(NotificationType::Small));
    // The three notices overlapped, so each needed a widget of its own. A fourth notice takes one
    // of these back, leaving 2 idle while the total, inactive ones included, stays at 3.
    EXPECT_EQ(controller->IdleWidgets(), 3u);
    Fire(std::make_shared<GlobalNotificationSignal>("d", NotificationStyle::Usual));
    EXPECT_EQ(controller->IdleWidgets(), 2u);
    EXPECT_EQ(notificators_->GetComponentsInChildren<NotificatorWidget>(true).size(), 3u);
}

TEST_F(GlobalNotificationTest, APausedGameStillHidesItsNotificatorWhichKeepsTheLastIcon) {
    engine::Time::set_timeScale(0.0f);
    Fire(std::make_shared<GlobalNotificationSignal>("warned", NotificationStyle::Warning));
    // The same pointer is used to the end. Reading "cached" from it later shows that the second
    // notice reused this widget, which is also why an old icon can still be on it.
    NotificatorWidget* widget = notificators_->GetComponentInChildren<NotificatorWidget>(true);
    engine::Sprite* warning = widget->Ico->sprite();
    ASSERT_NE(warning, nullptr);
    EXPECT_FLOAT_EQ(widget->GradientBackground->color().a, 0.85f) << "the template's alpha stays";
    // Fade in, display and fade out take 0.5 + 2 + 0.5 = 3 s of real time, so 3.2 s is enough even
    // though the time scale is 0.
    step().RunFor(3.2, 0.05);
    EXPECT_FALSE(widget->gameObject()->activeSelf());
    // The pause between two starts is game time: the next one waits for the game to go on.
    Fire(std::make_shared<GlobalNotificationSignal>("cached", NotificationStyle::Caching));
    // One real second at scale 0 adds no game time, so the gap has not moved and the widget still
    // has its old text. After the scale is back at 1, the 0.6 s below covers the 0.5 s gap.
    step().RunFor(1.0, 0.05);
    EXPECT_EQ(widget->Text->text(), "warned");
    engine::Time::set_timeScale(1.0f);
    step().RunFor(0.6, 0.05);
    EXPECT_EQ(widget->Text->text(), "cached");
    EXPECT_EQ(widget->Ico->sprite(), warning) << "a style without an icon keeps the last one";
    EXPECT_TRUE(SameColor(widget->Ico->color(), engine::Color::white));
}

// --- the item widget pool -----------------------------------------------------------------------------

TEST_F(GlobalNotificationTest, TheSmallCardPoolLendsAndTakesBackItsCards) {
    engine::GameObject* host = pool_->ItemWidgetHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name(), "Pool for ItemWidgetSmall");
    // Counts the inactive cards under the host. A lent card is moved to the borrower and so drops
    // out of the count.
    auto idleUnderHost = [&] {
        int idle = 0;
        for (ItemWidgetView* card : host->GetComponentsInChildren<ItemWidgetView>(true))
            idle += card->gameObject()->activeSelf() ? 0 : 1;
        return idle;
    };
    EXPECT_EQ(idleUnderHost(), 50);
    auto* borrower = engine::GameObject::Create("Borrower");
    std::vector<PooledItem<ItemWidgetView>> loans;
    // Asks for more than the 50 cards made in advance. The pool hands those out first and makes
    // the missing 10 on demand, so it then knows 60 and has none idle.
    for (int i = 0; i < 60; ++i) loans.push_back(pool_->GetSmallWidget(borrower->transform()));
    EXPECT_EQ(pool_->SmallItemWidgetPool().Objects().size(), 60u);
    EXPECT_EQ(idleUnderHost(), 0);
    // Two ways a borrower can leave a card: changed and destroyed. The scale must be back at 1
    // after the release, so that the next borrower gets a card in its initial state.
    loans[0].Item->transform()->set_localScale({2, 2, 2});
    engine::Object::DestroyImmediate(loans[1].Item->gameObject());
    // The loop also releases the loan whose card no longer exists. That release must be harmless
    // and must not put the dead card back, hence 59 idle out of 60.
    for (auto& loan : loans) loan.Release();
    EXPECT_EQ(idleUnderHost(), 59);
    EXPECT_EQ(loans[0].Item->transform()->localScale().x, 1.0f);
    EXPECT_EQ(loans[0].Item->transform()->parent(), host->transform());
}

TEST_F(GlobalNotificationTest, TheMediumPoolIsMadeOnceWithMarkedCardsAndARefreshFreesThem) {
    // The fixture registers no medium card, so this has to come before the pool is created. The
    // Wrapper child is there because the pool switches it off on every card.
    engine().resources().RegisterPrefab("Prefabs/UI/Menu/ItemWidgetMedium", [](engine::GameObject& root) {
        auto* card = root.AddComponent<ItemWidgetView>();
        card->Wrapper =
            engine::Ref<engine::GameObject>(engine::GameObject::Create("Wrapper", root.transform()));
    });
    auto medium =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ItemWidgetPoolService>(container());
    auto* first = engine::GameObject::Create("ItemPanel")->AddComponent<core::View>();
    auto* second = engine::GameObject::Create("Other")->AddComponent<core::View>();
    medium->CreateMediumWidgetsPool(first);
    // The second call must change nothing. All 40 cards staying under the first view shows that no
    // new pool was made and the old one was not moved.
    medium->CreateMediumWidgetsPool(second);
    ASSERT_NE(medium->MediumItemWidgetPool(), nullptr);
    const std::vector<ItemWidgetView*> cards = medium->MediumItemWidgetPool()->Objects();
    ASSERT_EQ(cards.size(), 40u);
    for (ItemWidgetView* card : cards) {
        EXPECT_EQ(card->transform()->parent(), first->transform());
        EXPECT_FALSE(card->gameObject()->activeSelf());
        ASSERT_TRUE(card->PoolObjectMarker);
        EXPECT_FALSE(card->Wrapper->activeSelf());
    }
    // Makes one card look taken, with an id on its marker and its wrapper visible. The refresh
    // must undo both; an empty marker holds std::monostate rather than some reserved number.
    cards[0]->PoolObjectMarker->Id = 7;
    cards[0]->Wrapper->SetActive(true);
    bus_->FireSignal(core::RefreshItemWidgetPool{});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(cards[0]->PoolObjectMarker->Id));
    EXPECT_FALSE(cards[0]->Wrapper->activeSelf());
}

TEST_F(GlobalNotificationTest, PopUpsAreKeptByKeyAndAnUnknownReleaseIsSkipped) {
    auto* popupTemplate = engine::GameObject::Create("Template")->AddComponent<RecordingPopup>();
    auto* parent = engine::GameObject::Create("Parent")->transform();
    // The first request for key 5 finds nothing, logs that and instantiates the template. The
    // second returns the same object.
    PopupBase* kept = pool_->GetPopupContentFromPoolById(popupTemplate, parent, PoolKey{5});
    EXPECT_EQ(pool_->GetPopupContentFromPoolById(popupTemplate, parent, PoolKey{5}), kept);
    // A default key is not poolable, so nothing is kept under it and two calls give two different
    // pop-ups.
    EXPECT_NE(pool_->GetPopupContentFromPoolById(popupTemplate, parent, {}),
              pool_->GetPopupContentFromPoolById(popupTemplate, parent, {}));
    EXPECT_TRUE(log().Contains("Cant get, so instantiate it"));
    // Nothing was stored under 6, so the release only logs an error and the pop-up under key 5 is
    // not touched.
    pool_->PopupContentRelease(PoolKey{6});
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "No pop-up content kept under Key 6 isPoolable: True"));
    pool_->PopupContentRelease(PoolKey{5});
    EXPECT_TRUE(log().Contains("Release popupContent with id: Key 5 isPoolable: True"));

    // A refresh before the arsenal made its medium pool is logged and skipped.
    bus_->FireSignal(core::RefreshItemWidgetPool{});
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "RefreshItemWidgetPool before the medium item card pool exists"));
}

}  // namespace
}  // namespace fox::ui::GlobalNotification
