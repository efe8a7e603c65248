/*
 * Creates tweens through the factory functions, moves a manual clock by chosen amounts and checks
 * what the setters, hooks and handles show afterwards. Time reaches a tween through the engine's
 * steps, so a value seen by a setter follows from the summed step lengths, the delay, the loop
 * count and the ease. Kills and restarts act straight away, without a step. Several tests take one
 * empty step before they create anything, and captured locals start at impossible values such as
 * -1 so that a setter that did not run can be told from one that wrote its start value. The ease
 * formulas are checked directly, with no clock at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::engine::testing {
namespace {

class TweenTest : public EngineTest {};

// No ease is set here, so this pins the default, OutQuad, which is 1 - (1 - t)^2. A quarter of the
// way in time gives 1 - 0.5625 = 0.4375, so the setter sees 4.375 out of 10.
TEST_F(TweenTest, FloatEasesOutToItsEndOnTheSteppedClock) {
    std::vector<float> seen;
    bool completed = false;
    auto t = Tweens::Float(0, 10, 1.0f, [&](float x) { seen.push_back(x); });
    t->OnComplete([&] { completed = true; });
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    step().Step(0.25);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 10.0f * (1.0f - 0.75f * 0.75f));
    // Quarters add up exactly in binary, so these three steps land on 1.0 with no rounding. The
    // last value has to be the end value itself, and the runner has to drop the tween from its
    // count although the test still holds the handle.
    step().StepFrames(3, 0.25);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
    EXPECT_EQ(engine().tweens().activeCount(), 0u);
}

// Both tweens are alike except for SetUnscaled, so the difference after one half-second step comes
// from the time scale alone.
TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float scaled = -1, unscaled = -1;
    step().Step();
    auto a = Tweens::Float(0, 1, 1.0f, [&](float x) { scaled = x; });
    auto b = Tweens::Float(0, 1, 1.0f, [&](float x) { unscaled = x; });
    a->SetEase(Ease::Linear);
    b->SetEase(Ease::Linear).SetUnscaled();
    // The scale changes after the tweens were made, so it has to be read while they run and not
    // fixed at creation.
    Time::set_timeScale(0.0f);
    step().Step(0.5);
    // The starting -1 matters here: reading 0 shows that the scaled tween's setter did run and
    // wrote its start value, while no scaled time passed.
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

// A plain kill drops the tween without writing a value or calling OnComplete. Kill(true) first
// jumps to the end value and runs the completion hook, both before it returns, as no step follows
// it here.
TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    step().Step();
    float x = -1;
    int completes = 0;
    auto t = Tweens::Float(0, 5, 10.0f, [&](float v) { x = v; });
    t->OnComplete([&] { ++completes; });
    t->Kill();
    step().Step();
    EXPECT_FLOAT_EQ(x, -1.0f);
    EXPECT_EQ(completes, 0);

    auto u = Tweens::Float(0, 5, 10.0f, [&](float v) { x = v; });
    u->OnComplete([&] { ++completes; });
    u->Kill(true);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(completes, 1);
    // Completion is reported once per run: a second completing kill finds the tween over and
    // leaves the count at 1.
    u->Kill(true);  // already over
    EXPECT_EQ(completes, 1);
}

// OnKill tells an early end from a natural one. The final count of 2 is made of one explicit kill
// and one owner destroyed; the tween that runs out adds nothing.
TEST_F(TweenTest, AKillHookRunsOnAKillOrItsOwnersEndButNotWhenItRunsOut) {
    step().Step();
    int kills = 0;
    auto endless = Tweens::DelayedCall(0.0f, [] {});
    // Loops of -1 mean no end, so even a call of zero duration stays alive over the three steps
    // and must not trip the hook by itself.
    endless->SetLoops(-1).OnKill([&] { ++kills; });
    step().StepFrames(3, 0.1);
    EXPECT_EQ(kills, 0);
    endless->Kill();
    // The second kill is deliberate: the hook must run once, however many times the handle is
    // killed.
    endless->Kill();
    EXPECT_EQ(kills, 1);
    GameObject* owner = GameObject::Create("Owner");
    Tweens::Float(0, 1, 1.0f, [](float) {})->SetLink(owner).OnKill([&] { ++kills; });
    // This one lasts 0.1 and gets 0.3 of time below, so it ends by itself; a hook that also ran on
    // completion would make the total 3.
    Tweens::Float(0, 1, 0.1f, [](float) {}).get()->OnKill([&] { ++kills; });
    Object::DestroyImmediate(owner);
    step().StepFrames(3, 0.1);
    EXPECT_EQ(kills, 2);
}

// Three short rules are checked over the same 0.75 seconds. The handles are dropped at once, so
// the tweens must live on in the runner without them.
TEST_F(TweenTest, ZeroDurationDelayAndLink) {
    step().Step();
    float x = -1, y = -1, z = -1;
    // A zero duration must not divide by zero or be skipped: the setter still has to receive the
    // end value, 3.
    Tweens::Float(0, 3, 0.0f, [&](float v) { x = v; });
    // The delay is taken off first: 0.75 elapsed less 0.5 of delay leaves 0.25 of a linear
    // one-second tween, hence 0.25.
    Tweens::Float(0, 1, 1.0f, [&](float v) { y = v; })->SetEase(Ease::Linear).SetDelay(0.5f);
    GameObject* owner = GameObject::Create("Owner");
    Tweens::Float(0, 1, 1.0f, [&](float v) { z = v; })->SetLink(owner);
    // The owner goes before the tween has had a step, so its setter must not run even once and z
    // keeps its -1.
    Object::DestroyImmediate(owner);
    step().StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_FLOAT_EQ(z, -1.0f);
}

// Delayed calls differ from value tweens in their default clock: they run on unscaled time unless
// the last argument is false. The time scale stays 0 from the middle of the test to its end, so
// every later count depends on that default.
TEST_F(TweenTest, DelayedCallsRunOnUnscaledTimeRepeatAndRestart) {
    int calls = 0, scaledCalls = 0;
    step().Step();
    auto once = Tweens::DelayedCall(0.5f, [&] { ++calls; });
    auto scaled = Tweens::DelayedCall(
        0.5f, [&] { ++scaledCalls; }, false);
    Time::set_timeScale(0.0f);
    // Three steps of 0.2 make 0.6, which passes the 0.5 mark once; without loops the call must not
    // repeat.
    step().StepFrames(3, 0.2);
    EXPECT_EQ(calls, 1) << "unscaled by default: runs while the game is paused";
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_FALSE(once->IsActive());
    step().Step(0.2);
    // The one tween still counted is the scaled call, stuck at time 0 by the pause.
    EXPECT_EQ(engine().tweens().activeCount(), 1u);

    // A call that has run out can be started again through a kept handle, and it waits its full
    // 0.5 a second time before it runs.
    once->Restart();
    step().StepFrames(3, 0.2);
    EXPECT_EQ(calls, 2);

    int ticks = 0;
    auto endless = Tweens::DelayedCall(0.25f, [&] { ++ticks; });
    endless->SetLoops(-1);
    // Steps of 0.125 are exact in binary and two of them make one interval of 0.25, so eight steps
    // give exactly four calls with no rounding at the edges.
    step().StepFrames(8, 0.125);  // one second: a call every quarter second
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(endless->IsActive());
    endless->Kill();
    // Another half second would bring two more calls if the kill had left the loop running.
    step().StepFrames(5, 0.1);
    EXPECT_EQ(ticks, 4);
}

// A delayed call is killed by its id alone: no other tween goes, and an id no longer running kills nothing.
TEST_F(TweenTest, ATweenIsKilledByItsId) {
    // Both calls are due at the same moment, so the two counters show which of them the kill
    // removed.
    int first = 0, second = 0;
    auto a = Tweens::DelayedCall(0.2f, [&] { ++first; });
    auto b = Tweens::DelayedCall(0.2f, [&] { ++second; });
    EXPECT_NE(a->id(), b->id());
    EXPECT_TRUE(Tweens::Kill(a->id()));
    // The result tells whether a running tween was found, so the same id gives true once and false
    // afterwards, even though the handle is still held.
    EXPECT_FALSE(Tweens::Kill(a->id()));
    step().StepFrames(4, 0.1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Tweens::Kill(b->id())) << "it ran out";
    // The first counter is still 0 because its call was killed before it was due, so the 1 below
    // can come only from this tween. Its five seconds never pass: the completing kill runs the
    // call itself.
    auto c = Tweens::DelayedCall(5.0f, [&] { ++first; });
    EXPECT_TRUE(Tweens::Kill(c->id(), true));
    EXPECT_EQ(first, 1) << "a completing kill runs the call";
}

TEST_F(TweenTest, SequencesRunCallbacksAtTheirPlaceAndUpdatesEveryStep) {
    std::vector<std::string> seen;
    step().Step();
    auto sequence = Tweens::Sequence();
    sequence->AppendCallback([&] { seen.push_back("start"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { seen.push_back("middle"); })
        .AppendInterval(0.3f)
        .AppendCallback([&] { seen.push_back("end"); })
        .OnComplete([&] { seen.push_back("complete"); });
    int updates = 0;
    // A null setter is allowed, which makes the tween a bare timer for its hooks.
    auto value = Tweens::Float(0, 1, 0.5f, nullptr);
    value->OnUpdate([&] { ++updates; });

    step().Step(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"start"});
    step().Step(0.25);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "middle"}));
    // At 0.65 the sequence is past its whole length, so the last callback and the completion fall
    // in the same step, and the callback must come first.
    step().Step(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "middle", "end", "complete"}));
    // Callbacks take no time, so the duration is the sum of the two intervals alone.
    EXPECT_FLOAT_EQ(sequence->duration(), 0.6f);
    // The value tween lasts 0.5: the steps at 0.1 and 0.35 call OnUpdate, and the one at 0.65 runs
    // past the end.
    EXPECT_EQ(updates, 2) << "the last step completes the tween instead";
}

// Tween objects are reused, which is only right if nothing of the earlier use shows through. The
// first tween is given a delay, loops, an ease and a callback with a captured object, and the next
// one must show none of them. Reuse must also wait until no handle is left.
TEST_F(TweenTest, AnEndedTweenNobodyHoldsServesTheNextOneAfresh) {
    step().Step();
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> captured = held;
    const Tween* first = nullptr;
    {
        auto sequence = Tweens::Sequence();
        // Kept only to compare addresses later; it does not hold the tween, and it is not
        // dereferenced.
        first = sequence.get();
        sequence->SetDelay(0.5f)
            .SetLoops(2)
            .SetEase(Ease::Linear)
            .AppendInterval(0.1f)
            .AppendCallback([held] {});
    }
    // The callback's own copy must be the last owner, otherwise the weak pointer could not expire
    // whatever the runner did.
    held.reset();
    // Three seconds are well beyond the 0.5 delay and two loops of 0.1, so the sequence has
    // certainly ended.
    step().StepFrames(30, 0.1);
    EXPECT_TRUE(captured.expired()) << "what an ended tween's callbacks held goes when it ends";

    float x = -1;
    auto next = Tweens::Float(0, 1, 1.0f, [&](float v) { x = v; });
    // Even the kind changes here, from a sequence to a float tween, and the same object serves
    // both.
    EXPECT_EQ(next.get(), first);
    EXPECT_TRUE(next->IsActive());
    EXPECT_EQ(next->completedLoops(), 0);
    EXPECT_EQ(next->ease(), Ease::OutQuad);
    // A leftover delay of 0.5 would leave nothing to see after 0.25, and a leftover linear ease
    // would give 0.25 instead of 0.4375.
    step().Step(0.25);
    EXPECT_FLOAT_EQ(x, 1.0f - 0.75f * 0.75f) << "no delay, loop or ease of the ended tween";

    // A tween whose handle is kept stays what it was.
    auto kept = Tweens::Float(0, 1, 0.1f, nullptr);
    step().StepFrames(3, 0.1);
    EXPECT_FALSE(kept->IsActive());
    // The kept handle still points at the ended tween. Reusing that object would make the old
    // handle report the new tween's state, so a different one has to be used.
    auto another = Tweens::Float(0, 1, 1.0f, nullptr);
    EXPECT_NE(another.get(), kept.get());
    EXPECT_FALSE(kept->IsActive());
    EXPECT_TRUE(kept->IsComplete());
}

// A setter usually writes into something the owner holds, so once the linked owner is gone a
// completing kill must leave it out. The completion hook is a separate matter and still runs.
TEST_F(TweenTest, AKillWithCompletionSkipsTheSetterOfADestroyedOwner) {
    auto* owner = GameObject::Create("Owner");
    int sets = 0;
    bool completed = false;
    auto t = Tweens::Float(0, 1, 1.0f, [&](float) { ++sets; });
    t->SetLink(owner).OnComplete([&] { completed = true; });
    step().Step(0.1);
    ASSERT_EQ(sets, 1);
    // No step comes between the destruction and the kill, so the kill itself has to notice that
    // the owner is gone; the runner has had no chance to end the tween.
    Object::DestroyImmediate(owner);
    t->Kill(true);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(completed);
}

// A fade takes a shorter step than a tween with a setter: both must agree on every frame, whatever the
// delay, ease, callbacks and link.
TEST_F(TweenTest, AFadeWritesWhatATweenWithASetterWould) {
    // Each case changes one thing from the first, so a failure points at the delay, the ease or
    // the update hook.
    struct Case {
        Ease ease;
        float delay;
        bool onUpdate;
    };
    for (const Case& c : {Case{Ease::OutQuad, 0.0f, false}, Case{Ease::OutQuad, 0.15f, false},
                          Case{Ease::InOutSine, 0.0f, false}, Case{Ease::OutQuad, 0.0f, true}}) {
        auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
        group->set_alpha(0.2f);
        // Starts at the group's alpha so that the two agree during a delay too, when the setter
        // may not have run yet: with 0.15 of delay, the frames at 0.07 and 0.14 are such frames.
        float viaSetter = 0.2f;
        int updates = 0;
        // The fade is given only its target and takes the current alpha, 0.2, as its start; the
        // plain tween has to be told the same start.
        auto fade = Tweens::Fade(*group, 0.9f, 0.5f);
        auto plain = Tweens::Float(0.2f, 0.9f, 0.5f, [&](float x) { viaSetter = x; });
        for (auto* t : {fade.get(), plain.get()}) t->SetEase(c.ease).SetDelay(c.delay);
        if (c.onUpdate) fade->OnUpdate([&] { ++updates; });
        // Twelve frames of 0.07 make 0.84, past the longest case of 0.15 delay plus 0.5 duration,
        // so the end frame and some idle ones are compared as well.
        for (int frame = 0; frame < 12; ++frame) {
            step().Step(0.07);
            // Compared for exact equality: both paths must do the same arithmetic, not merely come
            // close.
            EXPECT_EQ(group->alpha(), viaSetter) << "ease " << static_cast<int>(c.ease) << " frame " << frame;
        }
        EXPECT_FALSE(fade->IsActive());
        EXPECT_FLOAT_EQ(group->alpha(), 0.9f);
        if (c.onUpdate) {
            // Seven frames, up to 0.49, fall before the end at 0.5, so more than four is a loose
            // lower bound.
            EXPECT_GT(updates, 4);
        }
    }
    auto* group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    auto fade = Tweens::Fade(*group, 0.0f, 1.0f);
    step().StepFrames(2, 0.1);
    const float reached = group->alpha();
    // Makes sure that the fade had begun, so that the destruction below hits a running tween and
    // not a waiting one.
    EXPECT_LT(reached, 1.0f);
    Object::DestroyImmediate(group->gameObject());
    step().Step(0.1);
    EXPECT_FALSE(fade->IsActive());  // a fade of a destroyed group ends without completing
    EXPECT_FALSE(fade->IsComplete());
}

// The expected values follow from the formulas: 0.5^4 = 0.0625, and 8 x 0.25^4 = 0.03125 for the
// first half of InOutQuart, with 1 - 0.03125 = 0.96875 as its mirror at 0.75. InOutCubic gives 4 x
// 0.25^3 = 0.0625. InExpo is 2^(10(t - 1)), so 0.9 gives 2^-1 = 0.5.
TEST_F(TweenTest, QuarticEasesAreSymmetricAboutTheMiddle) {
    struct Case {
        Ease ease;
        float t, value;
    };
    for (const Case& c : {Case{Ease::InQuart, 0.5f, 0.0625f}, Case{Ease::OutQuart, 0.5f, 0.9375f},
                          Case{Ease::InOutQuart, 0.25f, 0.03125f}, Case{Ease::InOutQuart, 0.5f, 0.5f},
                          Case{Ease::InOutQuart, 0.75f, 0.96875f}, Case{Ease::InOutCubic, 0.25f, 0.0625f},
                          Case{Ease::InExpo, 0.5f, 0.03125f}, Case{Ease::InExpo, 0.9f, 0.5f}})
        EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.value) << static_cast<int>(c.ease) << " at " << c.t;
}

// The start pose is read late, at the first step, and not when the tween is made. The tweens also
// end with their transform although no test line links them to it, so setting the ease and the
// clock must leave that built-in link in place.
TEST_F(TweenTest, LocalMoveAndRotateStartFromThePoseAtTheirFirstStepAndKeepTheirLink) {
    step().Step();
    Transform* t = GameObject::Create("Model")->transform();
    auto move = TransformTweens::LocalMove(*t, Vector3(2, 0, 0), 1.0f);
    auto turn = TransformTweens::LocalRotate(*t, Vector3(0, 0, 0), 1.0f);
    move->SetEase(Ease::Linear).SetUnscaled();
    turn->SetEase(Ease::Linear).SetUnscaled();
    // Moved after the tweens were created: from x = 1 to 2 the midpoint is 1.5, while a start
    // captured at creation would give a different midpoint.
    t->set_localPosition(Vector3(1, 0, 0));
    t->set_localRotation(Quaternion::Euler(0, 350, 0));
    // With scaled time stopped, any movement below shows that SetUnscaled took hold on both
    // tweens.
    Time::set_timeScale(0.0f);
    step().Step(0.5);
    EXPECT_NEAR(t->localPosition().x, 1.5f, 1e-5f);
    // 350 degrees to 0 goes the short way, through 355.
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 355, 0)), 0.0f, 0.05f);
    step().Step(0.5);
    EXPECT_FALSE(move->IsActive());
    EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-5f);
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(0, 0, 0));

    auto again = TransformTweens::LocalMove(*t, Vector3(9, 9, 9), 1.0f);
    // The step that follows must end the tween without writing to the transform that was just
    // destroyed.
    Object::DestroyImmediate(t->gameObject());
    step().Step(0.5);
    EXPECT_FALSE(again->IsActive());
}

// A yoyo tween plays odd loops forwards and even loops backwards. Three loops of one second
// therefore run 0 to 1, 1 to 0 and 0 to 1, and the completion hook runs once for the whole, not
// once per loop.
TEST_F(TweenTest, YoyoLoopsRunEveryOtherLoopBackAndAColourFollowsTheFraction) {
    step().Step();
    Color seen{0, 0, 0, 0};
    int completed = 0;
    auto blink = ColorTween(Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1.0f, [&](Color c) { seen = c; });
    blink->SetEase(Ease::Linear).SetLoops(3, Tween::LoopType::Yoyo).OnComplete([&] { ++completed; });
    step().StepFrames(5, 0.1);  // half way out
    EXPECT_NEAR(seen.r, 0.5f, 1e-3f);
    // Thirteen steps make 1.3 seconds: 0.3 into the second loop, which runs back, so red is 1 -
    // 0.3 = 0.7. The tolerance covers the rounding of summed tenths.
    step().StepFrames(8, 0.1);  // 0.3 into the way back
    EXPECT_NEAR(seen.r, 0.7f, 1e-3f);
    step().StepFrames(20, 0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(seen.r, 1.0f, 1e-5f);  // three loops end out, at the end colour
    // No step follows, so Restart itself has to write the start colour through the setter.
    blink->Restart();
    EXPECT_NEAR(seen.r, 0.0f, 1e-5f);  // a restart starts from the start again
}

}  // namespace
}  // namespace fox::engine::testing
