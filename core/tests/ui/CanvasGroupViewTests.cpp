/*
 * Drives a CanvasGroupView through simulated frames and checks its alpha, its input flags, the
 * active state of its object and the callbacks it fires. The fixture builds a view on a
 * switched-off object, so that a test's settings are in place before the view wakes, and it
 * collects cull notices and completion calls in members the tests compare. A test asks for a
 * change with SetActive, lets time pass through step(), then looks at the view. The last two tests
 * turn to neighbours: a container that shows views by state name, and two small components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tests/CoreEngineTest.h"
#include "core/ui/ActiveDependent.h"
#include "core/ui/AlwaysTopUiView.h"
#include "core/ui/CanvasGroupView.h"
#include "core/ui/StatesContainer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace fox::core::testing {
namespace {

class CanvasGroupViewTest : public CoreEngineTest {
protected:
    // A view whose fields are set before it awakes, as a template's values are.
    template <class V = CanvasGroupView>
    V* Make(const std::type_identity_t<std::function<void(V&)>>& configure = {}, const char* name = "View") {
        // Awake waits for the SetActive(true) below, after configure has written its fields. The
        // cull listener is attached before that too, which is how a hide made during awake still
        // lands in culls. The type_identity_t in the signature keeps the lambda out of template
        // deduction, so a plain Make(lambda) uses the default view class.
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::CanvasGroup>();
        V* view = go->AddComponent<V>();
        view->AddOnCull([this](bool hidden) { culls.push_back(hidden); });
        if (configure) configure(*view);
        go->SetActive(true);
        return view;
    }
    static float Alpha(const CanvasGroupView* v) { return v->CanvasGroup()->alpha(); }

    // One list for all views made in a test, in order of arrival; true stands for hidden.
    std::vector<bool> culls;
    int ends = 0;
    std::function<void()> CountEnd() {
        return [this] { ++ends; };
    }
};

TEST_F(CanvasGroupViewTest, HiddenAtAwakeIgnoresHideAndFadesInFromZero) {
    CanvasGroupView* view = Make();
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_FALSE(view->CanvasGroup()->interactable());
    EXPECT_FALSE(view->CanvasGroup()->blocksRaycasts());
    EXPECT_EQ(culls, std::vector<bool>{true});

    // The view is already hidden, so the request is dropped whole: its completion callback does
    // not run either.
    view->SetActive(false, 0.5f, CountEnd());
    step().RunFor(1.0);
    EXPECT_EQ(ends, 0);

    view->SetActive(true, 1.0f, CountEnd(), true);
    // Input is accepted from the start of this fade, not from its end.
    EXPECT_TRUE(view->CanvasGroup()->interactable());
    step().RunFor(0.5);
    EXPECT_GT(Alpha(view), 0.0f);
    EXPECT_LT(Alpha(view), 1.0f);
    // 0.5 + 0.6 = 1.1 seconds, a little past the one-second fade, so the end does not hang on the
    // exact frame.
    step().RunFor(0.6);
    EXPECT_EQ(Alpha(view), 1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(culls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(view->gameObject()->activeSelf());
}

TEST_F(CanvasGroupViewTest, ShownAtCreationIgnoresAFirstShowEvenAtAlphaZero) {
    // A view that is not disabled at awake counts as shown whatever its alpha is. The show request
    // is then a repeat and is ignored, which leaves the alpha at 0 and the callback unused.
    CanvasGroupView* view = Make([](CanvasGroupView& v) {
        v._DisableOnAwake = false;
        v.GetComponent<engine::CanvasGroup>()->set_alpha(0.0f);
    });
    view->SetActive(true, 0.2f, CountEnd());
    step().RunFor(0.5);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_TRUE(culls.empty());
}

TEST_F(CanvasGroupViewTest, HidingSwitchesTheObjectOffUnlessKeptActive) {
    for (const bool keep : {false, true}) {
        // The list outlives the loop pass; without this the second view's single entry would
        // follow the first one's.
        culls.clear();
        CanvasGroupView* view = Make([keep](CanvasGroupView& v) {
            v._DisableOnAwake = false;
            v._KeepSceneObjectActive = keep;
        });
        view->SetActive(false, 0.3f);
        EXPECT_TRUE(view->gameObject()->activeSelf()) << "the object stays on during the fade";
        step().RunFor(0.5);
        EXPECT_EQ(Alpha(view), 0.0f);
        EXPECT_EQ(view->gameObject()->activeSelf(), keep) << "keep " << keep;
        EXPECT_EQ(culls, std::vector<bool>{true});
    }
}

TEST_F(CanvasGroupViewTest, ANewRequestCompletesTheRunningFadeFirst) {
    // A shown alpha of 0.8 tells a jump to the view's own target apart from a jump to full
    // opacity.
    CanvasGroupView* view = Make([](CanvasGroupView& v) { v._ActiveCanvasAlphaValue = 0.8f; });
    int showEnds = 0;
    view->SetActive(true, 1.0f, [&] { ++showEnds; });
    step().RunFor(0.25);
    ASSERT_LT(Alpha(view), 0.8f);

    // The running show fade is finished inside this call: the alpha jumps, the first callback
    // runs, and the hide starts from there. The next checks therefore need no frame step.
    view->SetActive(false, 1.0f, CountEnd());
    EXPECT_FLOAT_EQ(Alpha(view), 0.8f) << "the show fade jumped to its target";
    EXPECT_EQ(showEnds, 1);
    // Only the hide at awake and the finished show are noted so far; the new hide adds its entry
    // by the time its fade has ended.
    EXPECT_EQ(culls, (std::vector<bool>{true, false}));
    step().RunFor(0.5);
    EXPECT_GT(Alpha(view), 0.0f);
    EXPECT_LT(Alpha(view), 0.8f);
    step().RunFor(0.6);
    EXPECT_EQ(Alpha(view), 0.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(culls, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(CanvasGroupViewTest, CulledViewStartsOffAndIsSwitchedOnToFadeIn) {
    CanvasGroupView* view = Make([](CanvasGroupView& v) { v._CullSceneObject = true; });
    // Make has just switched the object on, so finding it off means that the view switched it off
    // again while waking.
    EXPECT_FALSE(view->gameObject()->activeSelf());
    view->SetActive(true, 0.1f);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    step().RunFor(0.2);
    EXPECT_EQ(Alpha(view), 1.0f);
}

TEST_F(CanvasGroupViewTest, LogsEveryRequestWhenAsked) {
    CanvasGroupView* view = Make([](CanvasGroupView& v) { v._LogActivation = true; });
    view->SetActive(true, 0.0f);
    view->SetActive(true, 0.0f);
    EXPECT_TRUE(log().Contains("<b>CanvasGroupView:</b> Set activation to <b>True</b>"));
    view->SetActive(false, 0.0f);
    EXPECT_TRUE(log().Contains("<b>CanvasGroupView:</b> Set activation to <b>False</b>"));
}

TEST_F(CanvasGroupViewTest, DestroyingTheViewKillsItsFadeWithoutCompletion) {
    CanvasGroupView* view = Make();
    // The view cannot be asked for its group once it is destroyed, so a reference is taken first.
    // Only the view component goes; its object and the group live on and can still be read.
    engine::Ref<engine::CanvasGroup> group(view->CanvasGroup());
    view->SetActive(true, 1.0f, CountEnd());
    step().RunFor(0.2);
    engine::Object::DestroyImmediate(view);
    // The fade had 0.8 seconds left, so a full second would have finished it. An alpha below 1
    // shows that it was stopped, not completed.
    step().RunFor(1.0);
    EXPECT_EQ(ends, 0);
    EXPECT_LT(group->alpha(), 1.0f);
}

TEST_F(CanvasGroupViewTest, AFadeWhoseGroupIsDestroyedNeverTouchesIt) {
    CanvasGroupView* view = Make();
    view->SetActive(true, 1.0f, CountEnd());
    step().RunFor(0.2);
    engine::Object::DestroyImmediate(view->CanvasGroup());
    // Without a group a request stops before it would complete the running fade, and the fade, linked
    // to the group, ends with it: nothing reaches the destroyed group.
    view->SetActive(false, 1.0f, CountEnd());
    step().RunFor(1.5);
    // Both requests share this counter, so 0 covers the show callback and the hide callback.
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(engine().tweens().activeCount(), 0u);
}

TEST_F(CanvasGroupViewTest, StatesContainerShowsTheListedViewsAndHidesTheRest) {
    auto* states = engine::GameObject::Create("States")->AddComponent<StatesContainer>();
    // Both views start out shown, so that entering "Idle" really has to hide b, which lists only
    // "Play".
    auto shown = [](StateView& v) { v._DisableOnAwake = false; };
    StateView* a = Make<StateView>(shown, "A");
    StateView* b = Make<StateView>(shown, "B");
    a->ActiveInStates = {"Idle", "Play"};
    b->ActiveInStates = {"Play"};
    states->AddView(a);
    states->AddView(b);

    std::vector<ViewsContainer*> actions;
    states->SetState("Idle", [&](ViewsContainer* v) { actions.push_back(v); });
    // The action is called for the view that the state shows, not for the one it hides.
    EXPECT_EQ(actions, std::vector<ViewsContainer*>{a});
    step().RunFor(0.3);
    EXPECT_EQ(Alpha(a), 1.0f);
    EXPECT_EQ(Alpha(b), 0.0f);
    EXPECT_FALSE(b->gameObject()->activeSelf());

    states->SetState("idle");  // comparison is case-sensitive: no view lists it
    // The name is kept as the current state even though no view answers to it.
    EXPECT_EQ(states->CurrentState(), "idle");
    step().RunFor(0.3);
    EXPECT_EQ(Alpha(a), 0.0f);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(CanvasGroupViewTest, SmallViewsKeepTheirOneBehaviour) {
    auto* parent = engine::GameObject::Create("Parent");
    // A child that merely inherited its parent's rotation would be 90 degrees off; after one frame
    // this one is back at identity in world space.
    parent->transform()->set_rotation(engine::Quaternion::Euler(0, 90, 0));
    auto* upright =
        engine::GameObject::Create("Upright", parent->transform())->AddComponent<AlwaysTopUiView>();
    step().Step();
    EXPECT_LT(engine::Quaternion::Angle(upright->transform()->rotation(), engine::Quaternion::identity),
              0.01f);

    auto* target = engine::GameObject::Create("Target");
    auto* holder = engine::GameObject::Create("Holder");
    // Off while the fields are set, as in Make, so that the component has its target and its
    // inverse flag before it first reacts.
    holder->SetActive(false);
    auto* dependent = holder->AddComponent<ActiveDependent>();
    dependent->_target = engine::Ref<engine::GameObject>(target);
    dependent->_inverse = true;
    holder->SetActive(true);
    EXPECT_FALSE(target->activeSelf());
    holder->SetActive(false);
    EXPECT_TRUE(target->activeSelf());
}

}  // namespace
}  // namespace fox::core::testing
