/*
 * Moves time by hand, frame by frame, and checks what Time reports for it: the scaled and unscaled
 * clocks, the fixed steps inside each frame, long runs and UTC ticks. FixedCounter is the probe
 * for fixed steps: it counts them as they run and files the count when the frame's Update comes,
 * so its list reads as steps per frame. The expected numbers follow from the frame lengths passed
 * to step(), which makes them exact up to rounding.
 */
#include <cmath>

#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class TimeTest : public EngineTest {};

class FixedCounter : public MonoBehaviour {
    FOX_INLINE_CLASS(FixedCounter, "Tests.FixedCounter", MonoBehaviour)
public:
    int fixedThisFrame = 0;
    int totalFixed = 0;
    float deltaInFixed = 0;
    float timeInFixed = 0;
    std::vector<int> perFrame;
    void FixedUpdate() override {
        ++fixedThisFrame;
        ++totalFixed;
        deltaInFixed = Time::deltaTime();
        timeInFixed = Time::time();
        EXPECT_TRUE(Time::inFixedTimeStep());
    }
    void Update() override {
        // Works because a frame's fixed steps run before its Update; a frame without any files a 0
        // instead of leaving a gap.
        perFrame.push_back(fixedThisFrame);
        fixedThisFrame = 0;
    }
};

TEST_F(TimeTest, FrameClockAndScale) {
    EXPECT_EQ(Time::frameCount(), 0);
    step().Step(0.1);
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    Time::set_timeScale(0.5f);
    // Half of 0.1 s is added to game time, 0.1 + 0.05 = 0.15, while the unscaled sum reaches 0.2.
    step().Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.2);
    Time::set_timeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log().Contains(LogType::Error, "Time.timeScale is out of range"));
    // Zero is accepted, unlike a negative scale: frames go on with a delta of 0 and game time
    // stands at 0.15.
    Time::set_timeScale(0.0f);
    step().Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::time(), 0.15f);
    // Real time moves with the clock, between frames too.
    clock().Advance(0.05);
    // Three frames of 0.1 plus the 0.05 advanced outside a frame.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.35f, 1e-6f);
}

TEST_F(TimeTest, FixedStepsAccumulateAndCatchUpAtMostTheMaximumDelta) {
    auto* f = GameObject::Create("F")->AddComponent<FixedCounter>();
    step().Step(0.05);  // 0.05: 2 steps (0.02, 0.04)
    step().Step(0.05);  // 0.10: 3 steps (0.06, 0.08, 0.10)
    step().Step(0.01);  // 0.11: none
    step().Step(0.01);  // 0.12: one
    EXPECT_EQ(f->perFrame, (std::vector<int>{2, 3, 0, 1}));
    EXPECT_FLOAT_EQ(f->deltaInFixed, 0.02f);
    // Inside FixedUpdate the clock shows the step's own time, so the last step saw 0.12.
    EXPECT_NEAR(f->timeInFixed, 0.12f, 1e-6f);
    EXPECT_FALSE(Time::inFixedTimeStep());

    // A stall of 5 s moves game time by the maximum delta only.
    f->perFrame.clear();
    step().Step(5.0);
    EXPECT_NEAR(Time::deltaTime(), 0.3333333f, 1e-6f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
    // Game time goes from 0.12 to about 0.4533, which holds the steps 0.14, 0.16 and so on to
    // 0.44: 16 of them.
    EXPECT_EQ(f->perFrame, (std::vector<int>{16}));

    Time::set_timeScale(0);
    f->perFrame.clear();
    step().StepFrames(3, 0.1);
    EXPECT_EQ(f->perFrame, (std::vector<int>{0, 0, 0}));
}

TEST_F(TimeTest, ManyStepsStayExactAndHoursFastForwardInFewFrames) {
    auto* f = GameObject::Create("F")->AddComponent<FixedCounter>();
    // Frames as long as the fixed step put every step right on a frame's end, where a rounding
    // error would show.
    step().RunFor(10.0, 0.02);
    EXPECT_EQ(Time::frameCount(), 500);
    EXPECT_EQ(f->totalFixed, 500);  // no step lost or doubled to rounding
    EXPECT_NEAR(Time::timeAsDouble(), 10.0, 1e-9);

    const int before = Time::frameCount();
    step().FastForward(3 * 3600.0);
    EXPECT_NEAR(Time::timeAsDouble(), 10.0 + 3 * 3600.0, 1e-3);
    // 10800 s in frames of 0.3333333 s is 32400 frames and a sliver, hence one more.
    EXPECT_LE(Time::frameCount() - before, 32401);  // frames of the maximum delta
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 10.0 + 3 * 3600.0, 1e-6);
}

TEST_F(TimeTest, UtcNowComesFromTheSameClock) {
    const std::int64_t start = Time::UtcNowTicks();
    EXPECT_EQ(start, ManualClock::kDefaultUtcTicks);
    EXPECT_EQ(Time::UtcNowUnixMilliseconds(), 1704067200000LL);
    step().Step(1.5);
    // A tick is 100 ns: 1.5 s gives 15000000 ticks, and 61.5 s gives 615000000.
    EXPECT_EQ(Time::UtcNowTicks() - start, 15000000);
    step().Skip(60);  // no frame, the clock still moves
    EXPECT_EQ(Time::UtcNowTicks() - start, 615000000);
    EXPECT_EQ(Time::frameCount(), 1);
}

}  // namespace
}  // namespace fox::engine::testing
