/*
 * Tests the ways a panel can appear and vanish: a damped fade, a timed curve, an interpolator
 * driver, the blurred pop-up background, an animator effect and the manager that switches between
 * named panels. The views share one contract, where SetState takes a target fraction and start and
 * finish events frame the move. They differ in how they treat a repeated target and in what moves
 * the fraction. The tests set a target, advance time by fixed steps and read fraction, alpha,
 * raycast blocking and object activity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/panels/CurvePanelAnimationView.h"
#include "ui/panels/DefaultPanelAnimationView.h"
#include "ui/panels/InterpolatorPanelAnimationView.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/PopUpBackgroundAnim.h"
#include "ui/tests/UiTest.h"
#include "ui/views/UiEffectAnimatableView.h"

namespace fox::ui::testing {
namespace {

class PanelAnimationTest : public UiTest {
protected:
    template <class T>
    T* MakeView(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::CanvasGroup>();
        T* view = object->AddComponent<T>();
        // OnValidate runs once the canvas group and the view are both on the object.
        view->OnValidate();
        // The counters belong to the fixture, so they add up over the views a test makes through
        // MakeView; a view built by hand is not counted.
        view->OnAnimationStart += [this] { ++started; };
        view->OnAnimationFinished += [this] { ++finished; };
        return view;
    }
    int started = 0;
    int finished = 0;
};

TEST_F(PanelAnimationTest, TheDampedViewApproachesItsTargetAndFinishesOnce) {
    auto* view = MakeView<DefaultPanelAnimationView>("Panel");
    auto* group = view->GetComponent<engine::CanvasGroup>();
    // The panel hands its show over.
    auto* panel = view->gameObject()->AddComponent<core::Panel>();
    panel->_PanelAnimationView = engine::Ref<core::PanelAnimationView>(view);
    // The panel does not touch the canvas group itself here; it passes the show to the view as
    // target 1.
    panel->CanvasEnabled(true, true);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(view->TargetFraction(), 1.0f);

    step().Step(0.02);
    // One step of 0.02 s covers 0.14 of the way from 0 to 1, which equals a rate of 7 per second.
    EXPECT_NEAR(view->CurrentFraction(), 0.14f, 1e-5f);
    EXPECT_NEAR(group->alpha(), 0.14f, 1e-5f);
    EXPECT_FALSE(group->blocksRaycasts());
    // Raycasts are blocked only once the fraction is above one half, so a panel that is barely
    // visible does not catch clicks.
    while (view->CurrentFraction() <= 0.5f) {
        EXPECT_FALSE(group->blocksRaycasts());
        step().Step(0.02);
    }
    EXPECT_TRUE(group->blocksRaycasts());
    step().RunFor(3.0, 0.02);
    EXPECT_FLOAT_EQ(view->CurrentFraction(), 1.0f);
    // Many more frames pass after the target is reached, and the finish event must not repeat.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->IsAnimating());

    // The same target again still starts and restarts.
    view->SetState(1.0f);
    EXPECT_EQ(started, 2);
    EXPECT_TRUE(view->IsAnimating());
    // The fraction already sits at the target, so two frames are enough to report the second
    // finish.
    step().StepFrames(2, 0.02);
    EXPECT_EQ(finished, 2);
}

TEST_F(PanelAnimationTest, TheDampedViewSwitchesItsObjectByTheTarget) {
    auto* view = MakeView<DefaultPanelAnimationView>("Panel");
    // Without this flag the test could not expect the view to switch its object on and off.
    view->NeedToChangeSceneObjectActivity = true;
    view->SetState(1.0f);
    step().RunFor(2.0, 0.02);
    view->SetState(0.0f);
    step().RunFor(2.0, 0.02);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->SetState(1.0f);
    // A show activates the object inside SetState, since an inactive object gets no frame updates
    // that could start the fade.
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(PanelAnimationTest, TheCurveViewIgnoresItsCurrentTargetButCountsTheFirstRequest) {
    auto* view = MakeView<CurvePanelAnimationView>("Panel");
    view->NeedToChangeSceneObjectActivity = true;
    // Zero is counted as a request although nothing was shown before: until the first SetState the
    // view has no target to compare with.
    view->SetState(0.0f);
    EXPECT_EQ(started, 1);
    step().Step(0.02);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->SetState(0.0f);
    // Unlike the damped view, this one drops a target it already has and raises no event.
    EXPECT_EQ(started, 1);

    view->SetState(1.0f);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    step().Step(0.1);
    EXPECT_NEAR(view->CurvePosition(), 0.2f, 1e-5f);  // 0.1 s of a 0.5 s move
    step().RunFor(1.0, 0.1);
    EXPECT_FLOAT_EQ(view->CurrentFraction(), 1.0f);
    // One finish comes from the first hide and one from this show; the dropped request added none.
    EXPECT_EQ(finished, 2);
    view->SetState(1.0f);
    EXPECT_EQ(started, 2);
}

TEST_F(PanelAnimationTest, TheInterpolatorViewShowsThroughItsDriverAndHidesThroughBoth) {
    engine::GameObject* driven = engine::GameObject::Create("Driven");
    driven->AddComponent<UIInterpolatorGroup>();
    auto* driver = driven->AddComponent<UIDampingInterpolatorDriver>();
    // Only the disable view is made through MakeView, so the start counter below tells when that
    // view plays and says nothing of the interpolator view.
    auto* fade = MakeView<DefaultPanelAnimationView>("Fade");
    engine::GameObject* object = engine::GameObject::Create("Panel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<InterpolatorPanelAnimationView>();
    view->OnValidate();
    view->_Driver = engine::Ref<UIInterpolatorDriver>(driver);
    view->_DisableView = engine::Ref<core::PanelAnimationView>(fade);
    view->NeedToChangeSceneObjectActivity = true;
    // Starting inactive makes the show prove that it activates the object itself.
    object->SetActive(false);

    view->SetState(1.0f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(driver->TargetFraction(), 1.0f);
    step().RunFor(2.0, 0.02);
    // The driver stops by itself at its target, while the panel it showed remains usable.
    EXPECT_FALSE(driver->IsRunning());
    EXPECT_TRUE(group->interactable());  // a shown panel stays interactive
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(started, 0);  // the disable view plays only the hides

    view->SetState(0.0f);
    // A hide takes input away at once, before any frame, so a panel on its way out cannot be
    // clicked.
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    // Both parts get the hide: the driver heads back to 0 and the disable view starts its own fade
    // to 0.
    EXPECT_FLOAT_EQ(driver->TargetFraction(), 0.0f);
    EXPECT_EQ(started, 1);
    EXPECT_FLOAT_EQ(fade->TargetFraction(), 0.0f);
}

TEST_F(PanelAnimationTest, ThePopUpBackgroundBlursByItsAlpha) {
    engine::GameObject* cameraObject = engine::GameObject::Create("UiCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    // The background reaches the camera through the canvas above it; the blur checked below must
    // sit on that camera's object.
    canvasObject->AddComponent<engine::Canvas>()->set_worldCamera(camera);
    engine::GameObject* object = engine::GameObject::Create("Background", canvasObject->transform());
    auto* background = object->AddComponent<PopUpBackgroundAnim>();
    step().Step();
    ASSERT_TRUE(background->_blur);
    EXPECT_EQ(background->_blur->gameObject(), cameraObject);
    // The blur is present after the first frame but stays disabled until the background is
    // switched on.
    EXPECT_FALSE(background->_blur->enabled());

    struct Case {
        float alpha, size;
        int iterations;
    };
    // Size times iterations equals 8 * alpha in each case. Up to 0.5 one pass is enough, so 0.25
    // gives size 2; above that the work is split over two passes, so 0.75 gives 6 / 2 = 3.
    for (const Case& c :
         {Case{0.5f, 4.0f, 1}, Case{0.75f, 3.0f, 2}, Case{0.25f, 2.0f, 1}, Case{1.0f, 4.0f, 2}}) {
        // Setter and getter share one name: with an argument the call sets the alpha and the blur
        // together, without one it reads the alpha back.
        background->CurrentAlpha(c.alpha);
        EXPECT_FLOAT_EQ(background->CurrentAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(background->_blur->blurSize, c.size) << c.alpha;
        EXPECT_EQ(background->_blur->blurIterations, c.iterations) << c.alpha;
    }
    background->SetPopupBackgroundState(true);
    EXPECT_TRUE(background->_blur->enabled());
    // Switching off takes effect in the call: blur and object are both off without a frame in
    // between.
    background->SetPopupBackgroundState(false);
    EXPECT_FALSE(background->_blur->enabled());
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(PanelAnimationTest, TheEffectViewDrivesItsAnimatorAndLeavingTheHeldStateEndsTheEffect) {
    using engine::AnimatorConditionMode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"EffectOn", engine::AnimatorControllerParameterType::Bool},
                              {"TriggerEffectOn", engine::AnimatorControllerParameterType::Trigger}};
    // The behaviour sits on the On state, so the end action is tied to leaving On, not to the
    // moment the parameter changes.
    engine::AnimatorControllerLayer layer{
        "Base Layer", 1,
        false,        {{"Off"}, {"On", nullptr, 1, {std::make_shared<OffUiEffectActionBehaviour>()}}},
        "Off",        {}};
    // The two transitions test the same bool in opposite senses, so its value alone decides which
    // state is held.
    layer.transitions = {{"Off", "On", {{AnimatorConditionMode::If, "EffectOn"}}},
                         {"On", "Off", {{AnimatorConditionMode::IfNot, "EffectOn"}}}};
    controller->layers = {std::move(layer)};
    engine::GameObject* object = engine::GameObject::Create("Effect");
    auto* animator = object->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    auto* view = object->AddComponent<UiEffectAnimatableView>();
    view->OnValidate();

    int ended = 0;
    view->SetActiveEffect(true, [&] { ++ended; });
    EXPECT_TRUE(animator->GetBool("EffectOn"));
    // These updates bring the animator into On and keep it there; entering or holding the state
    // must not run the end action.
    animator->Update(0.1f);
    animator->Update(0.1f);
    EXPECT_EQ(ended, 0);
    // The new action replaces the first. Had both run, the total would be 11, and the first alone
    // would give 1.
    view->SetActiveEffect(false, [&] { ended += 10; });
    EXPECT_FALSE(animator->GetBool("EffectOn"));
    animator->Update(0.1f);
    // The end action in force when the held state is left: the last one registered.
    EXPECT_EQ(ended, 10);
    animator->Update(0.1f);
    // The action runs once per exit, so a further update in Off adds nothing.
    EXPECT_EQ(ended, 10);
    // Without arguments the view fires the trigger instead of the bool. No update follows, so the
    // trigger is still waiting to be consumed.
    view->SetActiveEffect();
    EXPECT_TRUE(animator->IsTriggerSet(engine::Animator::StringToHash("TriggerEffectOn")));

    // An animator without the behaviour: the effect is still switched, no end action is kept.
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<engine::Animator>()->AddParameter("EffectOn",
                                                         engine::AnimatorControllerParameterType::Bool);
    auto* plain = bare->AddComponent<UiEffectAnimatableView>();
    plain->OnValidate();
    plain->SetActiveEffect(true, [&] { ++ended; });
    EXPECT_TRUE(plain->_Animator->GetBool("EffectOn"));
}

class PanelManagerTest : public UiTest {
protected:
    PanelManagerTest() {
        manager = engine::GameObject::Create("Panels")->AddComponent<PanelManager>();
        for (const char* name : {"Main", "Shop", "Settings"})
            engine::GameObject::Create(name, manager->transform())->AddComponent<engine::CanvasGroup>();
        // A child without a canvas group is not taken as a panel, which is why the manager counts
        // three and finds no "Decoration".
        engine::GameObject::Create("Decoration", manager->transform());
        manager->DefaultPanel = "Main";
        // The handlers are attached before Initialize, or the completion it reports for the
        // default panel would be missed.
        manager->OnPanelTransitionStarted += [this](const std::string& n) { events.push_back("start " + n); };
        manager->OnPanelTransitionComplete += [this](const std::string& n) { events.push_back("done " + n); };
        manager->Initialize();
    }
    PanelManager* manager = nullptr;
    std::vector<std::string> events;
};

TEST_F(PanelManagerTest, InitializeShowsTheDefaultPanelOnly) {
    ASSERT_EQ(manager->Panels().size(), 3u);
    EXPECT_EQ(manager->CurrentPanelName(), "Main");
    EXPECT_TRUE(manager->GetPanel("Main")->gameObject()->activeSelf());
    EXPECT_FALSE(manager->GetPanel("Shop")->gameObject()->activeSelf());
    // Hidden panels get alpha 0 as well as an inactive object.
    EXPECT_FLOAT_EQ(manager->GetPanel("Shop")->alpha(), 0.0f);
    EXPECT_EQ(manager->GetPanel("Decoration"), nullptr);
    // The first panel appears without a transition, so there is a completion but no start.
    EXPECT_EQ(events, (std::vector<std::string>{"done Main"}));
}

TEST_F(PanelManagerTest, ASwitchShowsTheNewPanelAndHidesTheOld) {
    float custom = 0.0f;
    // The callback receives the progress of the switch. It has reached 1 when the call returns, so
    // the whole switch happens here without a frame.
    manager->SetCurrentPanel("Shop", "", [&](float v) { custom = v; });
    EXPECT_EQ(manager->CurrentPanelName(), "Shop");
    EXPECT_TRUE(manager->GetPanel("Shop")->blocksRaycasts());
    EXPECT_FALSE(manager->GetPanel("Main")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(custom, 1.0f);
    // The current panel or an unknown one: dropped.
    manager->SetCurrentPanel("Shop", "");
    manager->SetCurrentPanel("Nowhere", "");
    EXPECT_EQ(events, (std::vector<std::string>{"done Main", "start Shop", "done Shop"}));
}

TEST_F(PanelManagerTest, ASwitchWaitsForItsRequiredPanelThenGivesUp) {
    // The second argument names the panel that must be current before the switch may go ahead.
    // Main is current, so the request waits.
    manager->SetCurrentPanel("Settings", "Shop");
    step().RunFor(1.0, 0.1);
    EXPECT_EQ(manager->CurrentPanelName(), "Main");
    manager->SetCurrentPanel("Shop", "");
    // Shop becomes current within the call above, and the waiting request sees that on the next
    // step.
    step().Step(0.1);
    EXPECT_EQ(manager->CurrentPanelName(), "Settings");  // the wait ended with Shop current

    // Nothing makes Shop current this time. After the timeout plus one second the request is
    // dropped with a warning and Settings stays.
    manager->SetCurrentPanel("Main", "Shop");
    step().RunFor(manager->RequiredPanelTimeout + 1.0, 0.5);
    EXPECT_EQ(manager->CurrentPanelName(), "Settings");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "did not become the current panel within 10 s"));
}

}  // namespace
}  // namespace fox::ui::testing
