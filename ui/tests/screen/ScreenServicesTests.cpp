/*
 * Runs the screen services against a signal bus and a small global canvas: input blocking, fade to
 * black, notifications with the back key, and the menu background. Tests load a service, fire
 * signals or step frames, and then look at panels, logs and texture pointers. Blocking shows its
 * effect within the call, while fades, repeated reports, key presses and gathered background
 * requests need stepped frames. The last two tests work on components alone, without loading a
 * service of their own.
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
#include "core/frame/UnityEventProvider.h"
#include "core/tasks/generic/GenericTaskSupport.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/PanelsContainer.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "ui/background/ScreenSpaceUVUpdater.h"
#include "ui/background/ScrollRectBlurUpdater.h"
#include "ui/background/UIBackgroundService.h"
#include "ui/background/UIBackgroundSignals.h"
#include "ui/background/UIBackgroundViews.h"
#include "ui/input/BackClickSignal.h"
#include "ui/input/FeedbackViews.h"
#include "ui/input/GlobalInputService.h"
#include "ui/notifications/GlobalNotificationService.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenBlackService.h"
#include "ui/screen/ScreenBlockerService.h"
#include "ui/tests/UiTest.h"

namespace fox::ui {
namespace {

// Declares no states and ignores no panel types, so in these tests panel visibility is left to the
// services and not to a UI state.
class TestGlobalPanels final : public GlobalPanels {
    FOX_INLINE_CLASS(TestGlobalPanels, "Tests.Ui.TestGlobalPanels", GlobalPanels)
public:
    bool NeedToChangeSceneObjectActivity() const override { return true; }
    std::vector<const rt::Type*> IgnoreAll() const override { return {}; }
    std::vector<std::shared_ptr<UIState>> States() const override { return {}; }
};

// The global canvas with its blocker and black panels, its panels service, a bus and a logger.
class ScreenServicesTest : public testing::UiTest {
protected:
    ScreenServicesTest() {
        // Set before the first service loads, because the container here holds few of the services
        // that one may ask for.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        auto* canvas = engine::GameObject::Create("GlobalCanvas");
        auto* panels = canvas->AddComponent<core::PanelsContainer>();
        blocker_ =
            engine::GameObject::Create("Blocker", canvas->transform())->AddComponent<ScreenBlockerPanel>();
        auto* blackObject = engine::GameObject::Create("Black", canvas->transform());
        black_ = blackObject->AddComponent<ScreenBlackPanel>();
        auto* fadeObject = engine::GameObject::Create("Fade", blackObject->transform());
        group_ = fadeObject->AddComponent<engine::CanvasGroup>();
        fade_ = fadeObject->AddComponent<core::CanvasGroupView>();
        // The fade sits on a child of the Black panel, so the panel and its canvas group are
        // separate objects; group_ is kept so that a test can see whether input is blocked.
        fade_->_CanvasGroup = group_;
        black_->Views.emplace_back(fade_);
        // Both panels are listed before the container is registered and the panels service loads,
        // so they are there when it does.
        panels->Views.emplace_back(blocker_);
        panels->Views.emplace_back(black_);
        core::detail::RegisterEngineInstance<core::IDataProvider<core::PanelsContainer>>(container(), panels);
        core::ServiceInitializationExtensions::RegisterAndLoadService<GlobalPanels>(
            container(), std::make_shared<TestGlobalPanels>());
    }
    // Unloads while the bus, the logger and the panels still exist, since the members and the base
    // fixture are destroyed after this body.
    ~ScreenServicesTest() override { context_->UnloadService(); }

    // Registers a new S and loads it. Some tests drop the returned pointer and the service goes on
    // answering signals, so its life does not hang on the caller.
    template <class S>
    std::shared_ptr<S> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<S>(container());
    }
    // Makes a new key object for each call, so a release does not pass the object that took the
    // block; the service has to match keys by their type.
    template <class K>
    void Block(bool active) {
        bus_->FireSignal(ScreenBlockSignal{std::make_shared<K>(active)});
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    ScreenBlockerPanel* blocker_ = nullptr;
    ScreenBlackPanel* black_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    core::CanvasGroupView* fade_ = nullptr;
};

TEST_F(ScreenServicesTest, TheBlockerShowsWhileAnyKeyTypeIsHeldAndRefusesASecondKeyOfAType) {
    auto service = Load<ScreenBlockerService>();
    EXPECT_FALSE(blocker_->IsPanelActive());
    Block<WeaponLoadingKey>(true);
    Block<UnitLoadingKey>(true);
    EXPECT_TRUE(blocker_->IsPanelActive());
    Block<WeaponLoadingKey>(false);
    EXPECT_TRUE(blocker_->IsPanelActive()) << "the unit key is still held";
    Block<ItemCachingKey>(false);  // not held: nothing changes
    EXPECT_TRUE(blocker_->IsPanelActive());
    EXPECT_EQ(service->BlockKeys().size(), 1u);

    // A second key of a held type is refused with the error; the later subscribers still hear it.
    int later = 0;
    // This subscriber comes after the service, so it reaches 1 only if the service's refusal does
    // not stop the signal on its way.
    bus_->Subscribe<ScreenBlockSignal>([&](const ScreenBlockSignal&) { ++later; }, this);
    Block<UnitLoadingKey>(true);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Screen is already blocked by: UnitLoadingKey"));
    EXPECT_EQ(service->BlockKeys().size(), 1u);
    EXPECT_EQ(later, 1);

    Block<UnitLoadingKey>(false);
    EXPECT_FALSE(blocker_->IsPanelActive());
    Block<ItemCachingKey>(false);
    EXPECT_FALSE(blocker_->IsPanelActive());
}

TEST_F(ScreenServicesTest, AHeldBlockIsReportedEveryFifteenSecondsFromTheLastBlock) {
    Load<ScreenBlockerService>();
    step().RunFor(16, 0.5);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u) << "nothing held, nothing said";
    Block<WeaponLoadingKey>(true);
    step().RunFor(10, 0.5);
    Block<WaitForAnimationBlockKey>(true);  // restarts the delay
    // This ends 24 seconds after the first block but 14 after the second, so nothing is reported
    // yet; the next 1.5 seconds pass the mark of 15.
    step().RunFor(14, 0.5);
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
    step().RunFor(1.5, 0.5);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "Screen is still blocked by WeaponLoadingKey, WaitForAnimationBlockKey"));
    // The report repeats while keys are held: 30.5 seconds after the last block, two have been
    // written.
    step().RunFor(15, 0.5);
    EXPECT_EQ(log().Count(engine::LogType::Error), 2u);
}

TEST_F(ScreenServicesTest, BlackFadesCallBackWithTheirStateAndARepeatedRequestAnswersAtOnce) {
    Load<ScreenBlackService>();
    std::vector<std::string> heard;
    auto callback = [&](bool black) { heard.push_back(black ? "black" : "clear"); };
    bus_->FireSignal(ScreenBlackSignal(true, 0.5f, callback, true));
    EXPECT_EQ(logger_->info, std::vector<std::string>{"Try set screen to black <b>True</b>"});
    // After 0.3 of the 0.5 seconds the callback must still be silent; the next 0.3 carry the fade
    // past its end.
    step().RunFor(0.3, 0.1);
    EXPECT_TRUE(heard.empty());
    step().RunFor(0.3, 0.1);
    EXPECT_EQ(heard, std::vector<std::string>{"black"});
    EXPECT_TRUE(group_->blocksRaycasts());

    // No frame is stepped before the check, so the answer has to come inside FireSignal, without
    // waiting for a second fade.
    bus_->FireSignal(ScreenBlackSignal(true, 0.5f, callback, false));  // already black
    EXPECT_EQ(heard, (std::vector<std::string>{"black", "black"}));

    bus_->FireSignal(ScreenBlackSignal(false, 0.5f, callback, false));
    step().RunFor(0.6, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"black", "black", "clear"}));
    bus_->FireSignal(ScreenBlackSignal(false, 0.5f, nullptr, false));  // no callback: nothing to call
}

// --- the back key -----------------------------------------------------------------------------------

using GlobalNotification::GlobalNotificationService;
using GlobalNotification::GlobalNotificationSignal;
using GlobalNotification::NotificationStyle;

// Builds a modal notification whose close action adds its text to closed. The lambda holds a
// reference to the vector and the bare text pointer, so both must be alive whenever the action
// runs; the callers pass string literals.
std::shared_ptr<GlobalNotificationSignal> Modal(const char* text, std::vector<std::string>& closed) {
    return std::make_shared<GlobalNotificationSignal>(text, "Header", nullptr, NotificationStyle::Message,
                                                      false, true, false,
                                                      [&closed, text] { closed.push_back(text); });
}

// The back key closes the modal notification shown (without force: no close action runs), then the next
// queued one, and only with none left goes back; notificators and the match's end are seen too.
TEST_F(ScreenServicesTest, TheBackKeyClosesTheShownNotificationsFirstThenGoesBack) {
    auto notifications = Load<GlobalNotificationService>();
    auto* events = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
    container().RegisterInstance(core::ShareEngineObject(events));
    Load<GlobalInputService>();
    std::vector<std::string> heard, closedWithAction;
    bus_->Subscribe<backend::CloseNotificationSignal>(
        [&](const backend::CloseNotificationSignal&) { heard.push_back("close"); }, this);
    bus_->Subscribe<BackClickSignal>([&](const BackClickSignal&) { heard.push_back("back"); }, this);
    auto& input = engine::InputState::Of(engine());
    // One whole key press: wait out the guard, hold the key over two frames, release it and step
    // once more. The last step lets the release be seen, so the next call counts as a new press.
    auto press = [&] {
        step().RunFor(0.3, 0.05);  // past the notification's show guard
        input.PressKey(engine::KeyCode::Escape);
        step().Step(0.02f);
        step().Step(0.02f);  // held: no second press
        input.ReleaseKey(engine::KeyCode::Escape);
        step().Step(0.02f);
    };

    // A Usual notification does not count as shown, so it uses up none of the three presses below.
    bus_->FireSignal(std::make_shared<GlobalNotificationSignal>("notice", NotificationStyle::Usual));
    EXPECT_FALSE(notifications->ShowNotificationNow());
    bus_->FireSignal(Modal("first", closedWithAction));
    bus_->FireSignal(Modal("second", closedWithAction));
    EXPECT_TRUE(notifications->ShowNotificationNow());
    // Two modals are waiting, so the first two presses close one each and the third finds none
    // left and goes back.
    for (int i = 0; i < 3; ++i) press();
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "close", "back"}));
    EXPECT_TRUE(closedWithAction.empty());

    bus_->FireSignal(Modal("third", closedWithAction));
    step().RunFor(0.3, 0.05);
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_FALSE(notifications->ShowNotificationNow());
    EXPECT_TRUE(closedWithAction.empty());
}

// --- the menu background ----------------------------------------------------------------------------

class FakeBlur final : public engine::MonoBehaviour, public IBlurPostProcess {
    FOX_INLINE_CLASS(FakeBlur, "Tests.Ui.FakeBlur", engine::MonoBehaviour, IBlurPostProcess)
public:
    // Counts requests and delivers nothing by itself; a test plays the finished blur by invoking
    // updated.
    void RequestBlurTexture() override { ++requests; }
    rt::Event<engine::RenderTexture*>& OnBlurTextureUpdated() override { return updated; }
    rt::Event<engine::RenderTexture*> updated;
    int requests = 0;
};

TEST_F(ScreenServicesTest, IntentsOfAFrameBecomeOneRequestNextFrameAndViewsShowTheTexture) {
    // The service's buffer runs on the shared routine runner.
    auto* routines = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
    container().RegisterInstance<core::ICoroutineExecutor>(
        core::ShareEngineObject<core::ICoroutineExecutor>(routines));
    auto service = Load<UIBackgroundService>();
    int requests = 0;
    bus_->Subscribe<UIBackgroundRequestTextureUpdateSignal>(
        [&](const UIBackgroundRequestTextureUpdateSignal&) { ++requests; }, this);
    // Three intents in one frame: nothing is sent during the calls, one request goes out in the
    // next step, and the step after that sends no more.
    for (int i = 0; i < 3; ++i) bus_->FireSignal(UIBackgroundUpdateIntentSignal{});
    EXPECT_EQ(requests, 0);
    step().Step(0.02f);
    EXPECT_EQ(requests, 1);
    step().Step(0.02f);
    EXPECT_EQ(requests, 1);

    // A view without a texture yet shows nothing.
    auto* early = engine::GameObject::Create("Early")->AddComponent<engine::RawImage>();
    early->gameObject()->AddComponent<UIBackgroundView>();
    step().Step(0.02f);
    EXPECT_EQ(early->renderTexture(), nullptr);

    // The menu's provider asks the blur once it starts and on every request; its picture is shown.
    auto* provider = engine::GameObject::Create("Camera");
    auto* blur = provider->AddComponent<FakeBlur>();
    provider->AddComponent<MenuUIBackgroundProvider>();
    step().Step(0.02f);
    // The provider asked on its start. The intent below reaches it through the service's gathered
    // request, which is why a step is needed before the count becomes 2.
    EXPECT_EQ(blur->requests, 1);
    bus_->FireSignal(UIBackgroundUpdateIntentSignal{});
    step().Step(0.02f);
    EXPECT_EQ(blur->requests, 2);
    engine::RenderTexture picture(8, 8);
    auto* texture = &picture;
    // The picture travels from the blur's event to the service's current background, and on to the
    // view that was already waiting, with no frame between.
    blur->updated.Invoke(texture);
    EXPECT_EQ(service->CurrentBackground(), texture);
    EXPECT_EQ(early->renderTexture(), texture);

    // A view made afterwards shows it at once.
    auto* late = engine::GameObject::Create("Late")->AddComponent<engine::RawImage>();
    late->gameObject()->AddComponent<UIBackgroundView>();
    step().Step(0.02f);
    EXPECT_EQ(late->renderTexture(), texture);
}

// The screen-space mapping of a background is rebuilt when it starts, and inside a scroll view on every
// move of that view; a plain one only once.
TEST_F(ScreenServicesTest, BackgroundMappingsAreRebuiltOnStartAndWhenTheirScrollViewMoves) {
    auto* list = engine::GameObject::Create("List");
    list->AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(100, 100));
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    auto* content = engine::GameObject::Create("Content", list->transform());
    auto* contentRect = content->AddComponent<engine::RectTransform>();
    // Content 1000 high in a list of 100 leaves 900 to scroll, so a change of position can really
    // move it.
    contentRect->set_sizeDelta(engine::Vector2(100, 1000));
    scroll->set_content(contentRect);
    auto* blurred =
        engine::GameObject::Create("Blur", content->transform())->AddComponent<engine::RawImage>();
    blurred->gameObject()->AddComponent<ScrollRectBlurUpdater>()->OnValidate();
    auto* plain = engine::GameObject::Create("Plain", content->transform())->AddComponent<engine::RawImage>();
    plain->gameObject()->AddComponent<ScreenSpaceUVUpdater>()->OnValidate();
    step().Step(0.02f);
    // The dirty count shows how often a mapping was rebuilt: one from the start for both images,
    // then one more for the blurred image alone when the list moves.
    EXPECT_EQ(blurred->verticesDirtyCount(), 1);
    EXPECT_EQ(plain->verticesDirtyCount(), 1);

    scroll->set_verticalNormalizedPosition(1.0f);
    step().Step(0.02f);
    EXPECT_EQ(blurred->verticesDirtyCount(), 2);
    EXPECT_EQ(plain->verticesDirtyCount(), 1);

    // Destroying the image while the scroll view lives on checks that its updater has let go of
    // the scroll event. Nothing is expected explicitly; the test passes if the next move runs
    // through without calling what is gone.
    engine::Object::DestroyImmediate(blurred->gameObject());
    scroll->set_verticalNormalizedPosition(0.0f);  // nothing left to call
    step().Step(0.02f);
}

TEST_F(ScreenServicesTest, ColourFeedbackFollowsPressEnabledPressAndRelease) {
    auto* object = engine::GameObject::Create("Control");
    auto* image = object->AddComponent<engine::Image>();
    auto* feedback = object->AddComponent<ColorFeedbackView>();
    feedback->OnValidate();
    feedback->_PressedColor = std::make_shared<PalleteColor>("C");
    feedback->_DisablePressedColor = std::make_shared<PalleteColor>("X");
    feedback->_UnpressedColor = nullptr;  // none is magenta
    // The argument tells whether the control is enabled: true takes _PressedColor, where C
    // resolves to opaque red, and false takes _DisablePressedColor.
    feedback->OnPressed(true);
    EXPECT_TRUE(feedback->IsPressed());
    EXPECT_TRUE(testing::SameColor(image->color(), engine::Color(1, 0, 0, 1)));
    feedback->OnUnpressed();
    EXPECT_FALSE(feedback->IsPressed());
    EXPECT_TRUE(testing::SameColor(image->color(), engine::Color::magenta));
    feedback->OnPressed(false);
    EXPECT_TRUE(testing::SameColor(image->color(), PalleteColor::ToColor(feedback->_DisablePressedColor)));
    // Guards against both palette entries giving the same colour, in which case the check above
    // could not tell the two branches apart.
    EXPECT_FALSE(testing::SameColor(image->color(), engine::Color(1, 0, 0, 1)));
}

}  // namespace
}  // namespace fox::ui
