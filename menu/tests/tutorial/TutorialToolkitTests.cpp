/*
 * Checks step views, announcements, text hints and gesture hints by moving simulated time on
 * through step() and reading alpha, texts and active flags between the moves. Text hints load from
 * JSON files written to a temporary folder and move through an animator controller built in code,
 * while gesture hints come from a prefab registered in memory. Objects whose components need their
 * fields filled first are made inactive and switched on last. The run lengths are chosen to land
 * inside a fade, a hold or a delay, or clearly past it, so changing a duration means working out
 * the expected values again.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "menu/tutorial/GestureHintManager.h"
#include "menu/tutorial/TextHintManager.h"
#include "menu/tutorial/TutorialAnnouncement.h"
#include "menu/tutorial/TutorialView.h"
#include "menu/tutorial/UIAnimationTools.h"

namespace fox::menu::tutorial::testing {
namespace {

using engine::GameObject;

// A step container that makes a step named after its id.
class NamedStep final : public TutorialStepBase {
    FOX_INLINE_CLASS(NamedStep, "Test.Tutorial.NamedStep", TutorialStepBase)
public:
    NamedStep() = default;
    explicit NamedStep(std::string id) : id_(std::move(id)) {}
    std::string StepId() const override { return id_; }
    // Ends at its first resumption, since the tests need the step only for its id and its place in
    // the order.
    engine::Coroutine Run() override { co_return; }

private:
    std::string id_;
};

class NamedStepContainer final : public StepContainer {
    FOX_INLINE_CLASS(NamedStepContainer, "Test.Tutorial.NamedStepContainer", StepContainer)
public:
    // Builds a fresh step on each call, taking the id that _StepId has at that moment, so the id
    // must be set before the steps are asked for.
    std::shared_ptr<TutorialStepBase> GetTutorialStep() override {
        return std::make_shared<NamedStep>(_StepId);
    }
};

class TutorialViewTest : public core::testing::CoreEngineTest {
protected:
    // The object stays inactive until the text and the fade time are set, so that activation finds
    // both in place. The label starts opaque, which lets a test see that activation brings the
    // alpha to 0 and leaves red, green and blue alone. Each call points `label` at the new text,
    // so Alpha() reads the latest announcement.
    TutorialAnnouncement* MakeAnnouncement(float fadeTime) {
        auto* go = GameObject::Create("Announcement");
        go->SetActive(false);
        label = go->AddComponent<engine::Text>();
        label->set_color({0.2f, 0.4f, 0.6f, 1});
        auto* announcement = go->AddComponent<TutorialAnnouncement>();
        announcement->_Text = engine::Ref<engine::Text>(label);
        announcement->_FadeTime = fadeTime;
        go->SetActive(true);
        return announcement;
    }
    // Needs an earlier MakeAnnouncement, because the label is null until then.
    float Alpha() const { return label->color().a; }

    engine::Text* label = nullptr;
};

TEST_F(TutorialViewTest, TheCurrentStepsObjectsAreShownAndTheStepsComeInContainerOrder) {
    auto* view = GameObject::Create("View")->AddComponent<TutorialView>();
    std::vector<GameObject*> objects;
    // The repeated "move" is deliberate: the list of steps must keep both, while activation by id
    // has to settle on one of them.
    for (const char* id : {"move", "shoot", "move"}) {
        auto* container = GameObject::Create(id, view->transform())->AddComponent<NamedStepContainer>();
        container->_StepId = id;
        objects.push_back(GameObject::Create("Hint", view->transform()));
        container->_ActiveStepObjects = {engine::Ref<GameObject>(objects.back())};
        view->_StepContainers.emplace_back(container);
    }
    std::vector<std::string> ids;
    for (const auto& step : view->GetSteps()) ids.push_back(step->StepId());
    EXPECT_EQ(ids, (std::vector<std::string>{"move", "shoot", "move"}));

    view->ActivateStepObjects("shoot");
    EXPECT_EQ(view->CurrentActiveStep(), view->_StepContainers[1].get());
    view->ActivateStepObjects("move");  // the first of that id; the last one's objects go
    EXPECT_EQ(view->CurrentActiveStep(), view->_StepContainers[0].get());
    EXPECT_TRUE(objects[0]->activeSelf());
    EXPECT_FALSE(objects[1]->activeSelf());
    // A step that is no longer current loses its container's own object too, not just the hint
    // objects it lists.
    EXPECT_FALSE(view->_StepContainers[1]->gameObject()->activeSelf());
    // An unknown id is not a call without effect: by the time the exception arrives the former
    // step is already put away, so no step is current and its objects are hidden.
    EXPECT_THROW(view->ActivateStepObjects("jump"), std::invalid_argument);
    EXPECT_EQ(view->CurrentActiveStep(), nullptr);
    EXPECT_FALSE(objects[0]->activeSelf());
}

TEST_F(TutorialViewTest, ASecondAnnouncementDuringTheHoldFadesTheFirstOutInHalfTheFadeTime) {
    auto* announcement = MakeAnnouncement(1.0f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->color().b, 0.6f);  // the colour kept
    announcement->Show("first", 5);
    // One second of fading in and half a second of the five-second hold.
    step().RunFor(1.5, 0.1);  // faded in, holding
    EXPECT_EQ(label->text(), "first");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    announcement->Show("second", 1);
    // The quick fade lasts half of the fade time, 0.5 s, so 0.25 s leaves alpha near 0.5. One 0.05
    // s frame moves it by 0.1, hence the tolerance of 0.11.
    step().RunFor(0.25, 0.05);
    EXPECT_NEAR(Alpha(), 0.5f, 0.11f);  // half of the half-second quick fade
    EXPECT_EQ(label->text(), "first");  // never changed while visible
    // Now 0.55 s after the second Show: the quick fade has ended at 0.5 s, the text was swapped
    // while invisible, and the new fade in has just begun, which keeps alpha under 0.2.
    step().RunFor(0.3, 0.05);
    EXPECT_EQ(label->text(), "second");
    EXPECT_LT(Alpha(), 0.2f);
    step().RunFor(1.0, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    // The hold of 1 s and the fade out of 1 s need 2 s together; the rest is slack for frame
    // rounding.
    step().RunFor(2.5, 0.05);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(announcement->Showing());
}

TEST_F(TutorialViewTest, AHalfFadedAnnouncementContinuesFromItsAlpha) {
    auto* announcement = MakeAnnouncement(1.0f);
    announcement->Show("first", 5);
    step().RunFor(0.5, 0.05);  // half faded in
    const float alpha = Alpha();
    EXPECT_NEAR(alpha, 0.5f, 0.06f);
    announcement->Show("second", 1);
    // The quick fade starts at quick * (1 - alpha): about half of its half second is left.
    step().Step(0.05);
    // One frame of 0.05 s out of a 0.5 s fade takes off 0.1, counted from the alpha reached so far
    // and not from 1.
    EXPECT_LT(Alpha(), alpha);
    EXPECT_NEAR(Alpha(), alpha - 0.1f, 0.02f);
    // That makes 0.35 s since the second Show. A quick fade from full alpha would need 0.5 s, so
    // the new text can be there only because the fade went on from about half.
    step().RunFor(0.3, 0.05);
    EXPECT_EQ(label->text(), "second");
}

TEST_F(TutorialViewTest, AFadeOfZeroOrLessTakesOneFrame) {
    // The negative value goes through the same checks as zero: neither may stall the fade or leave
    // alpha outside 0 to 1.
    for (float fade : {0.0f, -1.0f}) {
        auto* announcement = MakeAnnouncement(fade);
        announcement->Show("now", 1.0f);
        step().Step(0.05);
        EXPECT_FLOAT_EQ(Alpha(), 1.0f) << fade;
        step().RunFor(1.0, 0.05);  // the hold
        step().Step(0.05);
        EXPECT_FLOAT_EQ(Alpha(), 0.0f) << fade;
        // The next pass builds its own announcement, so the old one is removed and a frame is run
        // before that.
        GameObject::Destroy(announcement->gameObject());
        step().Step(0.05);
    }
}

// A hint widget with an animator whose "Visible" flag moves it through one-second show and hide
// states between "Dialog_Hidden" and "Dialog_Visible".
class TextHintTest : public core::testing::CoreEngineTest {
protected:
    TextHintTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // name it leaves there is the real folder. Google Test builds a new fixture for each test,
        // so each gets its own folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "fox-hints-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        std::filesystem::create_directories(root_ / "Tutorial" / "TextHints");
        for (const char* name : {"Welcome", "Aim"})
            std::ofstream(root_ / "Tutorial" / "TextHints" / (std::string(name) + ".json"))
                << R"({"$type": "Tutorial.Common.TextHintConfig", "HintData": {"HintLocalizationKey": "HINT_)"
                << name << "\"}}";
        // The root is set and the loader registered before the manager exists, so that its hint
        // lookups read the files written above.
        engine().resources().set_root(root_);
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());

        auto* managerObject = GameObject::Create("Hints");
        // Keeps the manager and the widget below it inactive while they are wired up; the last
        // line of the constructor switches the finished tree on.
        managerObject->SetActive(false);
        auto* widgetObject = GameObject::Create("Widget", managerObject->transform());
        // A start position other than the origin lets a test tell a return to the start from a
        // reset to zero.
        widgetObject->transform()->set_position({1, 2, 0});
        animator = widgetObject->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(Controller());
        widget = widgetObject->AddComponent<TextHintWidget>();
        widget->Hint = engine::Ref<engine::Text>(widgetObject->AddComponent<engine::Text>());
        auto* container = GameObject::Create("Buttons", widgetObject->transform());
        widget->ButtonContainer = engine::Ref<GameObject>(container);
        auto* button = GameObject::Create("Button", container->transform());
        widget->Button = engine::Ref<engine::Button>(button->AddComponent<engine::Button>());
        widget->ButtonLabel = engine::Ref<engine::Text>(button->AddComponent<engine::Text>());
        manager = managerObject->AddComponent<TextHintManager>();
        managerObject->SetActive(true);
    }
    ~TextHintTest() override {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving this destructor would end the test process.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // A cycle of four states. The two resting states wait for "Visible" to turn true or false,
    // while "Show" and "Hide" carry no condition and leave at exit time 1, when they have played
    // through. A change of the flag in the middle of "Show" therefore takes effect only after
    // "Dialog_Visible" is reached.
    static std::shared_ptr<engine::AnimatorController> Controller() {
        using engine::AnimatorCondition;
        using engine::AnimatorConditionMode;
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"Visible", engine::AnimatorControllerParameterType::Bool}};
        controller->layers.emplace_back(
            "Base", 1.0f, false,
            std::vector<engine::AnimatorState>{{"Dialog_Hidden"}, {"Show"}, {"Dialog_Visible"}, {"Hide"}},
            "Dialog_Hidden",
            std::vector<engine::AnimatorStateTransition>{
                {"Dialog_Hidden", "Show", {AnimatorCondition(AnimatorConditionMode::If, "Visible")}},
                {"Show", "Dialog_Visible", {}, true, 1.0f},
                {"Dialog_Visible", "Hide", {AnimatorCondition(AnimatorConditionMode::IfNot, "Visible")}},
                {"Hide", "Dialog_Hidden", {}, true, 1.0f}});
        return controller;
    }
    const std::string& Shown() const { return widget->Hint->text(); }
    engine::GameObject* ButtonObject() const { return widget->Button->gameObject(); }

    std::filesystem::path root_;
    engine::Animator* animator = nullptr;
    TextHintWidget* widget = nullptr;
    TextHintManager* manager = nullptr;
};

TEST_F(TextHintTest, AHintAskedWhileAnotherShowsWaitsForTheWidgetToBeHidden) {
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    int shown = 0;
    int clicks = 0;
    manager->ShowHint("Welcome", ButtonSetup([&clicks] { ++clicks; }, "OK"), engine::Vector3{5, 5, 0},
                      [&shown] { ++shown; });
    // Showing takes one second, so half a second is left over for the widget to settle in
    // "Dialog_Visible".
    step().RunFor(1.5, 0.05);
    EXPECT_TRUE(widget->Visible());
    EXPECT_EQ(Shown(), "HINT_Welcome");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(widget->transform()->position(), (engine::Vector3{5, 5, 0}));
    EXPECT_TRUE(widget->ButtonContainer->activeSelf());
    EXPECT_EQ(widget->ButtonLabel->text(), "OK");
    // The button gets a canvas with its own sorting, and a raycaster beside it because a nested
    // canvas does not get its clicks through the parent's raycaster.
    auto* canvas = ButtonObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 1150);
    EXPECT_NE(ButtonObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    widget->Button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);

    // Both calls come in the same frame: the close starts the hide, and the new hint has to wait
    // although it has already been asked for.
    manager->CloseHint();
    manager->ShowHint("Aim");  // no button: the container hides, the highlight goes
    // Half of the one-second "Hide" state, so the old text is still on screen.
    step().RunFor(0.5, 0.05);
    EXPECT_TRUE(widget->InTransition());
    EXPECT_EQ(Shown(), "HINT_Welcome");  // not before "Dialog_Hidden"
    // Two seconds after the close: hiding used the first, so the widget has passed "Dialog_Hidden"
    // and taken the new text.
    step().RunFor(1.5, 0.05);
    EXPECT_EQ(Shown(), "HINT_Aim");
    EXPECT_FALSE(widget->ButtonContainer->activeSelf());
    EXPECT_EQ(ButtonObject()->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(ButtonObject()->GetComponent<engine::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(widget->transform()->position(), (engine::Vector3{1, 2, 0}));  // back where it started
}

TEST_F(TextHintTest, CloseHintDuringTheDelayShowsNothing) {
    manager->ShowDelay = 1.0f;
    manager->ShowHint("Welcome");
    step().RunFor(0.5, 0.05);
    manager->CloseHint();
    // Runs well past the moment at which the delay of 1 s would have ended, so a pending show that
    // survived the close would be seen.
    step().RunFor(2.0, 0.05);
    EXPECT_TRUE(widget->Hidden());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(manager->HasCurrentHint());

    // With the general delay at zero, only the delay passed to the call is left to be cancelled.
    manager->ShowDelay = 0;
    manager->ShowHintWithDelay("Welcome", 1.0f);
    step().RunFor(0.5, 0.05);
    manager->CancelDelayHint();
    step().RunFor(2.0, 0.05);
    EXPECT_EQ(Shown(), "");
    // An unknown name ends in a logged error and not in an exception.
    manager->ShowHint("NoSuchHint");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "There is no text hint NoSuchHint"));
}

TEST_F(TextHintTest, ACustomConditionHoldsTheHintBackAndAHiddenHintShowsAgainUntilClosed) {
    bool open = false;
    manager->CustomOpenCondition = [&open] { return open; };
    manager->ShowHint("Welcome");
    // Long enough for a full show, so a widget still hidden proves that the condition is holding
    // it back.
    step().RunFor(1.0, 0.05);
    EXPECT_TRUE(widget->Hidden());
    open = true;
    step().RunFor(1.5, 0.05);
    EXPECT_TRUE(widget->Visible());
    widget->HideStatement();  // the animator alone hides it: it opens again
    // Hiding and showing again take one second each, which leaves 1.5 s of slack. The manager
    // still has its current hint, since only CloseHint drops it.
    step().RunFor(3.5, 0.05);
    EXPECT_TRUE(widget->Visible());
}

class GestureHintTest : public core::testing::CoreEngineTest {
protected:
    GestureHintTest() {
        // The key has to equal GestureHintManager::ResourceFolder plus the gesture's name. "Tap"
        // is the one gesture registered, so another name takes the failure path.
        engine().resources().RegisterPrefab("Tutorial/Gestures/Tap", [](GameObject& root) {
            root.AddComponent<engine::CanvasGroup>();
            root.AddComponent<GestureHint>();
        });
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        // The manager asks for its dependencies at the first ShowGesture, so registering the
        // loader before that is enough.
        manager = GameObject::Create("Gestures")->AddComponent<GestureHintManager>();
    }
    GestureHintManager* manager = nullptr;
};

TEST_F(GestureHintTest, ABusyGestureGetsASecondInstanceAndHiddenOnesAreReused) {
    GestureHint* first = manager->ShowGesture("Tap", {1, 0, 0});
    // The first instance is active from the moment it is shown, so this call cannot reuse it and
    // makes another.
    GestureHint* second = manager->ShowGesture("Tap", {2, 0, 0});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->name(), "Tap");
    EXPECT_EQ(first->transform()->parent(), manager->transform());
    step().RunFor(0.5, 0.05);
    EXPECT_FLOAT_EQ(first->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    first->Hide();
    second->Hide();
    // The fade out takes 0.25 s and then deactivates the object, which is what marks an instance
    // as free.
    step().RunFor(0.5, 0.05);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The cache is searched in order of creation. Showing the first makes it busy again, so the
    // next call gets the second and the count stays at 2.
    EXPECT_EQ(manager->ShowGesture("Tap", {3, 0, 0}), first);
    EXPECT_EQ(manager->ShowGesture("Tap", {3, 0, 0}), second);
    EXPECT_EQ(manager->CachedCount("Tap"), 2u);
    EXPECT_EQ(manager->ShowGesture("Swipe", {0, 0, 0}), nullptr);
}

TEST_F(GestureHintTest, ACleverGestureWaitsItsDelayAndHidesOnItsCondition) {
    bool done = false;
    manager->ShowCleverGesture("Tap", 1.0f, {0, 0, 0}, [&done] { return done; });
    // The instance is made after the delay, not when the gesture is asked for, so halfway through
    // the cache is still empty.
    step().RunFor(0.5, 0.05);
    EXPECT_EQ(manager->CachedCount("Tap"), 0u);
    step().RunFor(1.0, 0.05);
    ASSERT_EQ(manager->CachedCount("Tap"), 1u);
    GestureHint* gesture = manager->ShowGesture("Tap", {0, 0, 0});  // the first is in use: a second
    EXPECT_EQ(manager->CachedCount("Tap"), 2u);
    gesture->Hide();
    done = true;
    step().RunFor(0.5, 0.05);
    // A hidden instance is available by now, so the call reuses it and the cache does not grow to
    // 3.
    EXPECT_EQ(manager->ShowGesture("Tap", {0, 0, 0}) != nullptr, true);
    EXPECT_EQ(manager->CachedCount("Tap"), 2u);
}

TEST_F(GestureHintTest, FadingAnInactiveGroupInStartsItFromZeroAndFadingItOutDoesNothing) {
    // The manager serves here only as an active object to run the coroutines, because the group's
    // own object is inactive.
    auto* host = GameObject::Create("Host")->AddComponent<GestureHintManager>();
    auto* object = GameObject::Create("Group");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    object->SetActive(false);
    host->StartCoroutine(UIAnimationTools::ActivateCanvasGroup(group, false));
    step().RunFor(0.5, 0.05);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    host->StartCoroutine(UIAnimationTools::ActivateCanvasGroup(group, true));
    // No frame has run yet: the coroutine activates the object and sets alpha to zero before its
    // first wait, so the group never shows a frame at its old alpha.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    step().RunFor(0.1, 0.05);
    EXPECT_NEAR(group->alpha(), 0.4f, 0.01f);  // 0.25 s from 0 to 1, on unscaled time
    step().RunFor(0.3, 0.05);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    host->StartCoroutine(UIAnimationTools::ActivateCanvasGroup(group, false));
    // Twice the length of the fade; its end both zeroes alpha and deactivates the object.
    step().RunFor(0.5, 0.05);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
}  // namespace fox::menu::tutorial::testing
