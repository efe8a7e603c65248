/*
 * Covers the timers, the UI manager, the signal button and the widget base of the canvas manager.
 * Time moves only when a test steps it, so labels and callback times can be compared exactly. The
 * container, the time scale and the counter of initialised panels are state outside the objects
 * under test: tests set them up before the components that depend on them are added, and put the
 * time scale back to 1 after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/EngineObjectPtr.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/canvas-manager/SignalButton.h"
#include "ui/canvas-manager/TimerController.h"
#include "ui/canvas-manager/UIManager.h"
#include "ui/canvas-manager/UIWidget.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/PanelTransitionSignals.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::canvasmanager {
namespace {

class CanvasManagerTest : public testing::UiTest {
protected:
    // The labels shown, one a frame (repeats dropped), while stepping `frames` frames of `dt`.
    template <class TTimer>
    TTimer* MakeTimer() {
        auto* object = engine::GameObject::Create("Timer");
        auto* timer = object->AddComponent<TTimer>();
        // The label is assigned by hand because the timer writes to it as soon as it is started.
        timer->_Text = object->AddComponent<engine::Text>();
        return timer;
    }
    // Starts with the label as it stands before the first step, then adds a label when it differs
    // from the last one kept. With stopWhen the loop ends after the step that set the flag, so
    // that step's label is still looked at.
    std::vector<std::string> Shown(TimerController& timer, int frames, float dt,
                                   const bool* stopWhen = nullptr) {
        std::vector<std::string> shown{timer._Text->text()};
        for (int i = 0; i < frames && !(stopWhen && *stopWhen); ++i) {
            step().Step(dt);
            if (shown.back() != timer._Text->text()) shown.push_back(timer._Text->text());
        }
        return shown;
    }
};

// With steps of 0.5 s the time left runs 2.5, 2, 1.5, 1, 0.5, 0. Rounded up that is 3, 2, 2, 1, 1,
// and the fifth step fires the callback at exactly 2.5 s. "0" is not in the list, as the label
// still reads "1" when the callback comes.
TEST_F(CanvasManagerTest, TheCountDownShowsWholeSecondsUpAndCallsBackAtItsEnd) {
    auto* timer = MakeTimer<TimerController>();
    bool called = false;
    double calledAt = 0;
    const double start = engine::Time::unscaledTimeAsDouble();
    // With scaled time frozen, a countdown that used it would never end, and the loop would run
    // out after 20 frames.
    engine::Time::set_timeScale(0);  // unscaled time counts
    timer->StartDescendingTimer(2.5f, [&] {
        called = true;
        calledAt = engine::Time::unscaledTimeAsDouble() - start;
    });
    EXPECT_EQ(Shown(*timer, 20, 0.5f, &called), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(called);
    EXPECT_DOUBLE_EQ(calledAt, 2.5);
    EXPECT_FALSE(timer->Running());
    // The scale is global to the engine, so it is restored before the next part runs.
    engine::Time::set_timeScale(1);

    // Zero seconds: 0 for one frame, then the callback.
    called = false;
    timer->StartDescendingTimer(0, [&] { called = true; });
    EXPECT_EQ(timer->_Text->text(), "0");
    // The callback must not run inside the start call, even when there is nothing to wait for;
    // callers can rely on it coming from a later frame.
    EXPECT_FALSE(called);
    step().Step(0.02f);
    EXPECT_TRUE(called);
}

TEST_F(CanvasManagerTest, TheTimeFormShowsMinutesAndSecondsWithoutHours) {
    auto* timer = MakeTimer<TimeTimerController>();
    // 3600 s is 60 minutes, and the minutes wrap at the hour: the label reads "00:00", not
    // "60:00". 75 s gives one minute and 15 seconds. Both labels are set by the start call itself,
    // without a frame.
    timer->StartDescendingTimer(3600);
    EXPECT_EQ(timer->_Text->text(), "00:00");
    timer->StartDescendingTimer(75);
    EXPECT_EQ(timer->_Text->text(), "01:15");
}

TEST_F(CanvasManagerTest, TheCountUpFollowsScaledTimeAndAnInactiveLabelStartsNothing) {
    auto* timer = MakeTimer<TimerController>();
    timer->StartAscendingTimer();
    EXPECT_EQ(timer->_Text->text(), "0");
    // Counting up rounds down: after 0.75 s the label is still "0", and the next quarter makes it
    // "1". Steps of 0.25 are exact in binary, so the sum hits 1 without rounding error.
    step().RunFor(0.75, 0.25);
    EXPECT_EQ(timer->_Text->text(), "0");
    step().Step(0.25f);
    EXPECT_EQ(timer->_Text->text(), "1");
    // Three seconds of frames at scale 0 must not move the label, unlike the countdown, which
    // ignores the scale.
    engine::Time::set_timeScale(0);
    step().RunFor(3, 0.25);
    EXPECT_EQ(timer->_Text->text(), "1");
    engine::Time::set_timeScale(1);

    timer->gameObject()->SetActive(false);
    timer->StartDescendingTimer(5);
    timer->StartAscendingTimer();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Can't start a timer on the inactive Timer"));
    EXPECT_EQ(timer->_Text->text(), "1") << "nothing started";
}

// --- the UI manager ---------------------------------------------------------------------------------

int initialized = 0;

class MarkedPanel final : public engine::MonoBehaviour, public IRegisteredPanel, public IInitializible {
    FOX_INLINE_CLASS(MarkedPanel, "Tests.Qm.MarkedPanel", engine::MonoBehaviour, IRegisteredPanel,
                     IInitializible)
public:
    void Initialize() override { ++initialized; }
};

// Registered like MarkedPanel but without IInitializible, so Load must register it and not try to
// initialise it.
class HiddenPanel final : public engine::MonoBehaviour, public IRegisteredPanel {
    FOX_INLINE_CLASS(HiddenPanel, "Tests.Qm.HiddenPanel", engine::MonoBehaviour, IRegisteredPanel)
};

TEST_F(CanvasManagerTest, TheManagerBindsTheCameraRegistersItsPanelsAndSignalsTransitions) {
    // Set before the first manager is added, at a time when no MainCamera is registered.
    container().IgnoreResolveErrors = true;
    auto bus = std::make_shared<core::SignalBus>();
    container().RegisterInstance(bus);
    initialized = 0;

    auto* lonely = engine::GameObject::Create("Lonely");
    auto* lonelyCanvas = lonely->AddComponent<engine::Canvas>();
    // Adding the component is enough to run the camera binding; no frame is stepped before the
    // checks.
    lonely->AddComponent<UIManager>();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "main camera is missing!"));
    EXPECT_EQ(lonelyCanvas->worldCamera(), nullptr);

    auto* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Has to be registered before the second manager is added, because the binding happens at that
    // moment.
    container().RegisterInstance(core::ShareEngineObject(cameraObject->AddComponent<MainCamera>()));
    auto* root = engine::GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    for (const char* name : {"A", "B"})
        engine::GameObject::Create(name, root->transform())->AddComponent<engine::CanvasGroup>();
    root->AddComponent<PanelManager>()->DefaultPanel = "A";
    auto* marked = engine::GameObject::Create("Marked", root->transform())->AddComponent<MarkedPanel>();
    auto* hiddenObject = engine::GameObject::Create("Hidden", root->transform());
    auto* hidden = hiddenObject->AddComponent<HiddenPanel>();
    // Switched off before the manager exists, so a search that skips inactive objects would miss
    // this panel.
    hiddenObject->SetActive(false);
    auto* manager = root->AddComponent<UIManager>();
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 1);

    manager->Load();
    EXPECT_EQ(manager->RegisteredPanels().size(), 2u);
    // Two panels are registered but just one can be initialised, so the counter stops at 1.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(container().Resolve<MarkedPanel>().get(), marked);
    EXPECT_EQ(container().Resolve<HiddenPanel>().get(), hidden) << "inactive panels are registered too";

    std::vector<std::string> transitions;
    // Subscribed after Load, so signals sent during the setup are not recorded.
    bus->Subscribe<PanelTransitionStartedSignal>(
        [&](const std::shared_ptr<PanelTransitionStartedSignal>& s) {
            transitions.push_back("started " + s->Name);
        },
        this);
    bus->Subscribe<PanelTransitionCompleteSignal>(
        [&](const std::shared_ptr<PanelTransitionCompleteSignal>& s) {
            transitions.push_back("complete " + s->Name);
        },
        this);
    manager->SetCurrentPanel("B", "");
    // Two seconds in steps of 0.1 leave the transition time to finish. Only the first and last
    // signals are checked, so others may come between them.
    step().RunFor(2, 0.1);
    ASSERT_FALSE(transitions.empty());
    EXPECT_EQ(transitions.front(), "started B");
    EXPECT_EQ(transitions.back(), "complete B");

    // Destroying the manager must take its panels out of the container again, although the panel
    // objects themselves still exist.
    engine::Object::DestroyImmediate(manager);
    EXPECT_FALSE(container().IsRegistred(rt::TypeOf<MarkedPanel>()));
    EXPECT_FALSE(container().IsRegistred(rt::TypeOf<HiddenPanel>()));
}

// --- the signal button and the widget base ----------------------------------------------------------

struct PokeSignal {
    FOX_INLINE_STRUCT(PokeSignal, "Tests.Qm.PokeSignal")
    int value = 7;
};

class PokeButton final : public SignalButton<PokeSignal> {
    FOX_INLINE_CLASS(PokeButton, "Tests.Qm.PokeButton", SignalButton<PokeSignal>)
};

TEST_F(CanvasManagerTest, ASignalButtonFiresAFreshSignalPerClickAndDropsTheButtonsListenersWhenItGoes) {
    auto bus = std::make_shared<core::SignalBus>();
    container().RegisterInstance(bus);
    auto* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<PokeButton>();
    // One frame lets the signal button start before the clicks.
    step().Step(0.02f);
    int pokes = 0;
    bus->Subscribe<PokeSignal>([&](const PokeSignal& s) { pokes += s.value; }, this);
    button->onClick.Invoke();
    button->onClick.Invoke();
    // Two clicks at the default value of 7 each make 14.
    EXPECT_EQ(pokes, 14);
    // Only the PokeButton component goes. The engine button stays and is clicked again, which
    // would raise the sum to 21 if a listener were left behind.
    engine::Object::DestroyImmediate(object->GetComponent<PokeButton>());
    button->onClick.Invoke();
    EXPECT_EQ(pokes, 14);

    auto* widgetObject = engine::GameObject::Create("Widget");
    auto* rect = widgetObject->AddComponent<engine::RectTransform>();
    EXPECT_EQ(widgetObject->AddComponent<UIWidget>()->RectTransform(), rect);
}

}  // namespace
}  // namespace fox::ui::canvasmanager
