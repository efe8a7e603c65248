/*
 * Covers the chain that animates UI values: a driver moves a fraction from frame to frame, hands
 * it to a group, and the group fans it out to interpolators that turn it into alpha, scale, colour
 * or text. Time advances only when a test steps a frame, which makes frame counts and fractions
 * exact. The later tests deal with lifetime: drivers, members and targets that are stopped,
 * destroyed or replaced while others keep running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ui/interpolators/InterpolatorBlinkManager.h"
#include "ui/interpolators/UICanvasGroupInterpolator.h"
#include "ui/interpolators/UIColorInterpolator.h"
#include "ui/interpolators/UICountInterpolator.h"
#include "ui/interpolators/UICurveInterpolationDriver.h"
#include "ui/interpolators/UIDampingInterpolatorDriver.h"
#include "ui/interpolators/UIInterpolatorGroup.h"
#include "ui/interpolators/UIInterpolatorPlayOnEnable.h"
#include "ui/interpolators/UIScaleInterpolator.h"
#include "ui/tests/UiTest.h"

namespace fox::ui::testing {
namespace {

class InterpolatorTest : public UiTest {
protected:
    // An object with a canvas group, its interpolator, the group and a driver of type D, set up
    // before it awakes.
    template <class D>
    D* MakeDriven(const std::type_identity_t<std::function<void(D&)>>& configure = {}) {
        // A new object is active, so it is switched off before anything is added. The components
        // then start together at SetActive(true), with their fields already set.
        object = engine::GameObject::Create("Driven");
        object->SetActive(false);
        canvas = object->AddComponent<engine::CanvasGroup>();
        alpha = object->AddComponent<UICanvasGroupInterpolator>();
        // The faded object is also the one that carries the driver. If it switched itself off at
        // alpha 0, the driver would stop with it.
        alpha->DisableOnZero = false;
        group = object->AddComponent<UIInterpolatorGroup>();
        group->Interpolators.emplace_back(alpha);
        D* driver = object->AddComponent<D>();
        // The parameter's type takes no part in deducing D, so a test names D itself and can pass
        // a plain lambda. An empty function means the defaults.
        if (configure) configure(*driver);
        object->SetActive(true);
        return driver;
    }
    // Frames of `dt` until the driver's routine ends (at most `limit`); the frames it took.
    int RunToEnd(UIInterpolatorDriver* driver, double dt, int limit = 1000) {
        int frames = 0;
        // The limit keeps a driver that cannot arrive, for example one with speed 0, from hanging
        // the test.
        while (driver->IsRunning() && frames < limit) {
            step().Step(dt);
            ++frames;
        }
        return frames;
    }

    // These point to the object made last: each MakeDriven overwrites them. A test with several
    // drivers has to save what it needs from the earlier ones.
    engine::GameObject* object = nullptr;
    engine::CanvasGroup* canvas = nullptr;
    UICanvasGroupInterpolator* alpha = nullptr;
    UIInterpolatorGroup* group = nullptr;
};

TEST_F(InterpolatorTest, ACreatedDriverShowsItsTargetAtOnce) {
    MakeDriven<UICurveInterpolationDriver>([](UICurveInterpolationDriver& d) { d._TargetFraction = 0.25f; });
    // No frame has been stepped, so the value comes from the driver's start-up and not from an
    // animation.
    EXPECT_FLOAT_EQ(canvas->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(group->GetFraction(), 0.25f);
}

TEST_F(InterpolatorTest, ACallbackAtTheCurrentFractionRunsOnTheNextFrame) {
    auto* driver = MakeDriven<UICurveInterpolationDriver>();
    int calls = 0;
    driver->SetTargetFraction(
        0.0f, [&] { ++calls; }, false);
    // The driver is already at 0, yet the callback does not run inside the call. A caller can thus
    // finish its own work before it is called back.
    EXPECT_EQ(calls, 0);
    step().Step();
    EXPECT_EQ(calls, 1);
    step().StepFrames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(InterpolatorTest, TheOneArgumentFormDropsAPendingCallback) {
    auto* driver = MakeDriven<UICurveInterpolationDriver>();
    int calls = 0;
    driver->SetTargetFraction(
        1.0f, [&] { ++calls; }, true);
    // Five of the 30 frames a full crossing takes, so the driver is still on its way and its
    // callback still pending when the next target arrives.
    step().StepFrames(5, 1.0 / 60.0);
    driver->SetTargetFraction(0.5f);
    RunToEnd(driver, 1.0 / 60.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(driver->CurrentFraction, 0.5f);
}

TEST_F(InterpolatorTest, AFirstTargetWithoutAResetStillMovesAndSpeedZeroFreezes) {
    auto* driver = MakeDriven<UICurveInterpolationDriver>();
    int calls = 0;
    driver->SetTargetFraction(
        1.0f, [&] { ++calls; }, false);
    // More than zero frames means that it moved there over time rather than jumping.
    EXPECT_GT(RunToEnd(driver, 1.0 / 60.0), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);

    driver->SetTargetFraction(
        0.0f, [&] { ++calls; }, false);
    driver->SetAnimationSpeed(0.0f);
    // A full second, twice the normal crossing time. With speed 0 the fraction stays at 1, but the
    // driver keeps running and its callback stays pending: the count is still the 1 from the first
    // move.
    step().StepFrames(60, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(driver->CurrentFraction, 1.0f);
    EXPECT_TRUE(driver->IsRunning());
    EXPECT_EQ(calls, 1);
}

TEST_F(InterpolatorTest, CurveDriverCrossesInItsTransitionTimeWhileFramesAreShort) {
    for (const double fps : {60.0, 20.0}) {
        auto* driver = MakeDriven<UICurveInterpolationDriver>();
        driver->SetTargetFraction(1.0f);
        int moving = 0;
        // The loop watches the fraction instead of IsRunning, so that a closing frame without
        // movement would not be counted.
        while (driver->CurrentFraction < 1.0f && moving < 1000) {
            step().Step(1.0 / fps);
            ++moving;
        }
        // A frame counts at most 1/30 s: at 20 frames a second the run takes 15 frames, 0.75 s.
        EXPECT_EQ(moving, fps == 60.0 ? 30 : 15) << fps;
        // Real time, not counted time: 30 / 60 = 0.5 s, but 15 / 20 = 0.75 s, because each long
        // frame of 0.05 s is credited with just 1/30 s.
        EXPECT_NEAR(moving / fps, fps == 60.0 ? 0.5 : 0.75, 1e-9);
    }
}

TEST_F(InterpolatorTest, DampedDriverApproachesAtRateSeven) {
    auto* driver = MakeDriven<UIDampingInterpolatorDriver>();
    driver->SetTargetFraction(1.0f);
    // Frames of 0.01 s: each moves 0.07 of what is left.
    const float expected[] = {0.07f, 0.1351f, 0.195643f, 0.2519480f, 0.3043116f};
    // The step is 7 * 0.01 = 0.07 of the remaining distance: first 0.07, then 0.07 + 0.93 * 0.07 =
    // 0.1351, then 0.1351 + 0.8649 * 0.07 = 0.195643.
    for (int i = 0; i < 5; ++i) {
        step().Step(0.01);
        EXPECT_NEAR(driver->CurrentFraction, expected[i], 1e-5f) << i;
    }
}

TEST_F(InterpolatorTest, ExpeditedDriverHeadingToZeroSnapsBelowTheCutoff) {
    auto* driver = MakeDriven<UIExpeditedInterpolatorDriver>(
        [](UIExpeditedInterpolatorDriver& d) { d._TargetFraction = 1.0f; });
    driver->SetTargetFraction(0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 100 && driver->IsRunning(); ++i) {
        step().Step(1.0 / 60.0);
        seen.push_back(driver->CurrentFraction);
    }
    // Three values are the least that the checks below need: one pair for the loop and a last
    // value before the snap.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 0.0f);
    // The value just before the end must already lie under the cutoff of 0.1; from there the
    // driver jumps to exactly 0 instead of creeping towards it.
    const float beforeSnap = seen[seen.size() - 2];
    EXPECT_GT(beforeSnap, 0.0f);
    EXPECT_LT(beforeSnap, 0.1f);
    // The last step is left out, since the snap covers less than 0.1. The small tolerance allows
    // for float rounding in the subtraction.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_GE(seen[i - 1] - seen[i], 0.1f - 1e-6f) << "each step moves at least the cutoff";
    }
}

TEST_F(InterpolatorTest, InvertedMemberGetsTheComplementAndPassesTheFractionOn) {
    auto* root = engine::GameObject::Create("Root");
    auto* groupOf = root->AddComponent<UIInterpolatorGroup>();
    auto* inverted =
        engine::GameObject::Create("Inverted", root->transform())->AddComponent<UIScaleInterpolator>();
    auto* passed =
        engine::GameObject::Create("Passed", root->transform())->AddComponent<UIScaleInterpolator>();
    // Inversion affects what the member shows, not what it reports or passes on: at 0.3 its own
    // scale is 1 - 0.3 = 0.7, while GetFraction and the pass target both get 0.3.
    inverted->_Inverted = true;
    inverted->_PassOn = true;
    inverted->_PassTarget = engine::Ref<UIInterpolator>(passed);
    // Only the inverted one is listed. The other is reached through the pass target until the
    // gathering below adds it.
    groupOf->Interpolators.emplace_back(inverted);
    groupOf->SetFraction(0.3f);
    EXPECT_FLOAT_EQ(inverted->transform()->localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(passed->transform()->localScale().x, 0.3f);
    EXPECT_FLOAT_EQ(inverted->GetFraction(), 0.3f);

    groupOf->GatherInterpolators();
    ASSERT_EQ(groupOf->Interpolators.size(), 2u)
        << "listed first, then the found ones, without repeats or itself";
    EXPECT_EQ(groupOf->Interpolators[0].get(), inverted);
    EXPECT_EQ(groupOf->Interpolators[1].get(), passed);
}

TEST_F(InterpolatorTest, CountAndCanvasGroupInterpolators) {
    auto* go = engine::GameObject::Create("Count");
    auto* text = go->AddComponent<engine::Text>();
    auto* count = go->AddComponent<UICountInterpolator>();
    count->FinishValue = 10;
    count->SetFraction(0.55f);
    // 0.55 of 10 is 5.5 and the text shows 5, so the fractional part is cut off rather than
    // rounded up.
    EXPECT_EQ(text->text(), "5");
    count->SetFraction(1.5f);
    EXPECT_EQ(text->text(), "10") << "blends clamp the fraction";

    auto* faded = engine::GameObject::Create("Faded");
    faded->AddComponent<engine::CanvasGroup>();
    auto* fade = faded->AddComponent<UICanvasGroupInterpolator>();
    fade->ModifyBlockRaycasts = true;
    fade->SetFraction(0.0f);
    // At fraction 0 the interpolator switches its whole object off; the next fraction above 0 has
    // to switch it on again, so setting it must work on an inactive object.
    EXPECT_FALSE(faded->activeSelf());
    fade->SetFraction(0.01f);
    EXPECT_TRUE(faded->activeSelf());
    // Barely visible is not enough to take input: raycasts are still let through at 0.01 and
    // blocked at 0.6.
    EXPECT_FALSE(faded->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
    fade->SetFraction(0.6f);
    EXPECT_TRUE(faded->GetComponent<engine::CanvasGroup>()->blocksRaycasts());
}

TEST_F(InterpolatorTest, BlinkHidesThenShowsAgain) {
    auto* driver = MakeDriven<UICurveInterpolationDriver>([](UICurveInterpolationDriver& d) {
        d._TargetFraction = 1.0f;
        d._TransitioTime = 0.1f;
    });
    auto* blink = object->AddComponent<InterpolatorBlinkManager>();
    blink->_Driver = engine::Ref<UIInterpolatorDriver>(driver);
    std::vector<std::string> seen;
    // Each callback records the alpha at the moment it runs. That proves the final value has
    // reached the canvas group before the caller hears of it, and that hiding ends before showing
    // starts.
    blink->Blink([&] { seen.push_back("hidden " + std::to_string(canvas->alpha())); },
                 [&] { seen.push_back("shown " + std::to_string(canvas->alpha())); });
    // One second leaves ample room for two crossings of 0.1 s each.
    step().RunFor(1.0, 1.0 / 60.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden 0.000000", "shown 1.000000"}));
}

TEST_F(InterpolatorTest, PlayOnEnableSnapsToTheStartAndPlaysAfterItsDelay) {
    auto* driver = MakeDriven<UICurveInterpolationDriver>(
        [](UICurveInterpolationDriver& d) { d._TargetFraction = 1.0f; });
    // Switched off again so that the new component gets its driver and delay before its first
    // OnEnable.
    object->SetActive(false);
    auto* play = object->AddComponent<UIInterpolatorPlayOnEnable>();
    play->_Driver = engine::Ref<UIInterpolatorDriver>(driver);
    play->_StartDelay = 0.5f;
    object->SetActive(true);
    // The driver stood at 1. The jump to 0 happens while the object is being enabled, so no frame
    // shows the old state.
    EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
    step().RunFor(0.45, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
    // By now 1.65 s have passed, more than the 0.5 s delay and the 0.5 s crossing together.
    step().RunFor(1.2, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(canvas->alpha(), 1.0f);

    object->SetActive(false);
    driver->SetTargetFraction(0.3f);  // on an inactive object: nothing runs
    EXPECT_FALSE(driver->IsRunning());
}

// The running drivers of an engine share one list: one leaving it, by its end, a stop, its
// destruction or a throwing callback, leaves the others running and stepping once a frame.
TEST_F(InterpolatorTest, DriversLeaveTheSharedListWithoutDisturbingTheOthers) {
    // Five drivers for five fates: one restarts from its callback, one is disabled, one destroyed,
    // one has a callback that throws, and the last must carry on through all of it.
    auto* ending = MakeDriven<UICurveInterpolationDriver>();
    auto* disabled = MakeDriven<UICurveInterpolationDriver>();
    auto* destroyed = MakeDriven<UICurveInterpolationDriver>();
    auto* throwing = MakeDriven<UICurveInterpolationDriver>();
    auto* last = MakeDriven<UICurveInterpolationDriver>();
    // Taken now, while the fixture's field still belongs to the driver made last.
    UIInterpolatorGroup* lastGroup = group;
    int restarts = 0;
    // The callback of the one that arrives sets a new target: it runs on, from the next frame.
    ending->SetTargetFraction(
        0.0f,
        [&] {
            ++restarts;
            ending->SetTargetFraction(1.0f);
        },
        false);
    for (auto* d : {disabled, destroyed, last}) d->SetTargetFraction(1.0f);
    // It is already at its target, so its callback, and the exception, comes in the next frame, in
    // the middle of the walk over the running drivers.
    throwing->SetTargetFraction(
        0.0f, [] { throw std::runtime_error("callback failed"); }, false);
    step().Step(1.0 / 60.0);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(ending->IsRunning());
    // The target set in the callback is not acted on within the same frame, so a driver advances
    // at most once per frame even when it restarts itself.
    EXPECT_FLOAT_EQ(ending->CurrentFraction, 0.0f);
    EXPECT_FALSE(throwing->IsRunning());
    // The exception ends up in the log and does not leave the step, which is why the other drivers
    // get their turn.
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "callback failed"));

    disabled->set_enabled(false);
    // The object goes at once, between two frames, while its driver is still running.
    engine::Object::DestroyImmediate(destroyed->gameObject());
    const float before = last->CurrentFraction;
    step().Step(1.0 / 60.0);
    EXPECT_FALSE(disabled->IsRunning());
    EXPECT_GT(ending->CurrentFraction, 0.0f);
    EXPECT_GT(last->CurrentFraction, before);
    // The group still receives each value, so its driver was not just counted as running but
    // really stepped.
    EXPECT_FLOAT_EQ(lastGroup->GetFraction(), last->CurrentFraction);

    // A copy of a running driver is not running until it is given a target.
    auto* copy = engine::Object::Instantiate(last->gameObject())->GetComponent<UICurveInterpolationDriver>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsRunning());
    // The copy joins the running drivers on its own account; the original is neither replaced nor
    // stopped by it.
    copy->SetTargetFraction(0.0f);
    EXPECT_TRUE(copy->IsRunning());
    EXPECT_TRUE(last->IsRunning());
}

// Destroys its victim when switched off: outside code that runs in the middle of a group's fan-out.
class DestroyOnDisable : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(DestroyOnDisable, "Tests.DestroyOnDisable", engine::MonoBehaviour)
public:
    // Set after the component is added, and before the object is first switched off.
    engine::Ref<engine::Object> victim;
    void OnDisable() override { engine::Object::DestroyImmediate(victim.get()); }
};

// A group keeps its members between frames: what it keeps follows its list, and a member or a
// target destroyed since (even in the middle of a fan-out) is never touched again.
TEST_F(InterpolatorTest, AGroupFollowsItsListAndNeverTouchesWhatWasDestroyed) {
    auto* root = engine::GameObject::Create("Root");
    auto* groupOf = root->AddComponent<UIInterpolatorGroup>();
    auto scaled = [&](const char* name) {
        return engine::GameObject::Create(name, root->transform())->AddComponent<UIScaleInterpolator>();
    };
    auto* gone = scaled("Gone");
    auto* kept = scaled("Kept");
    kept->_Inverted = true;
    auto* tinted = engine::GameObject::Create("Tinted", root->transform());
    auto* image = tinted->AddComponent<engine::Image>();
    auto* tint = tinted->AddComponent<UIColorInterpolator>();
    tint->StartColor = engine::Color::black;
    // The list names the base type because the three pointers have different types. The order
    // matters later: index 2 is the inverted one.
    for (UIInterpolator* m : std::initializer_list<UIInterpolator*>{gone, tint, kept})
        groupOf->Interpolators.emplace_back(m);
    groupOf->SetFraction(0.2f);
    // From black, the red channel equals the fraction, so it can be read back as one.
    EXPECT_FLOAT_EQ(image->color().r, 0.2f);
    EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.8f);

    // Kept because the component is about to be destroyed while its object lives on; the object's
    // scale shows whether the member was touched again.
    engine::GameObject* goneObject = gone->gameObject();
    engine::Object::DestroyImmediate(gone);
    engine::Object::DestroyImmediate(image);
    groupOf->SetFraction(0.8f);
    EXPECT_FLOAT_EQ(goneObject->transform()->localScale().x, 0.2f) << "a destroyed member";
    EXPECT_FLOAT_EQ(image->color().r, 0.2f) << "a destroyed target";  // freed only at the frame's end
    // The member outlives its image: it still takes the fraction and merely has nothing to colour.
    EXPECT_FLOAT_EQ(tint->GetFraction(), 0.8f);
    EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.2f) << "inverted";

    // Replaced in place and added: the new entries take the fraction, the replaced one no more.
    auto* added = scaled("Added");
    auto* replacement = scaled("Replacement");
    // The destroyed member's entry is still in the list, so index 2 is still the inverted one.
    // Assigning in place leaves the list's length alone, so a group that watched just the size
    // would miss this change.
    groupOf->Interpolators[2] = engine::Ref<UIInterpolator>(replacement);
    groupOf->Interpolators.emplace_back(added);
    groupOf->SetFraction(0.5f);
    // Still the 0.2 from fraction 0.8. Had it been reached again, it would show 1 - 0.5 = 0.5.
    EXPECT_FLOAT_EQ(kept->transform()->localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(replacement->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(added->transform()->localScale().x, 0.5f);

    // A member whose object switches off at alpha 0 destroys the next one from its OnDisable.
    auto* faded = engine::GameObject::Create("Faded", root->transform());
    faded->AddComponent<engine::CanvasGroup>();
    auto* fade = faded->AddComponent<UICanvasGroupInterpolator>();
    auto* victim = scaled("Victim");
    faded->AddComponent<DestroyOnDisable>()->victim = engine::Ref<engine::Object>(victim);
    // The order sets up the case: the first member's switching off destroys the second, and the
    // third shows that the fan-out goes on past the gap.
    groupOf->Interpolators = {engine::Ref<UIInterpolator>(fade), engine::Ref<UIInterpolator>(victim),
                              engine::Ref<UIInterpolator>(added)};
    // A first pass with all three alive gives the victim the scale 0.5, so that a write of 0 in
    // the next pass would be seen.
    groupOf->SetFraction(0.5f);
    engine::GameObject* victimObject = victim->gameObject();
    groupOf->SetFraction(0.0f);
    EXPECT_FALSE(faded->activeSelf());
    // Destroyed after the fan-out had begun but before its own turn, so it keeps 0.5 while the
    // member behind it gets 0.
    EXPECT_FLOAT_EQ(victimObject->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(added->transform()->localScale().x, 0.0f);
    step().Step();  // the destroyed ones are freed: the group goes on without them
    groupOf->SetFraction(1.0f);
    EXPECT_TRUE(faded->activeSelf());
    EXPECT_FLOAT_EQ(added->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace fox::ui::testing
