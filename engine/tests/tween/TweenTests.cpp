#include <gtest/gtest.h>

#include <vector>

#include "engine/tests/EngineTestSupport.h"
#include "engine/tween/TweenRunner.h"

namespace fox::engine::testing {
namespace {

class TweenTest : public EngineTest {};

TEST_F(TweenTest, FloatEasesOutToItsEndOnTheSteppedClock) {
    std::vector<float> seen;
    bool completed = false;
    auto t = Tweens::Float(0, 10, 1.0f, [&](float x) { seen.push_back(x); });
    t->OnComplete([&] { completed = true; });
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    step().Step(0.25);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0], 10.0f * (1.0f - 0.75f * 0.75f));
    step().StepFrames(3, 0.25);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FLOAT_EQ(seen.back(), 10.0f);
    EXPECT_EQ(engine().tweens().activeCount(), 0u);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float scaled = -1, unscaled = -1;
    step().Step();
    auto a = Tweens::Float(0, 1, 1.0f, [&](float x) { scaled = x; });
    auto b = Tweens::Float(0, 1, 1.0f, [&](float x) { unscaled = x; });
    a->SetEase(Ease::Linear);
    b->SetEase(Ease::Linear).SetUnscaled();
    Time::set_timeScale(0.0f);
    step().Step(0.5);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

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
    u->Kill(true);  // already over
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ZeroDurationDelayAndLink) {
    step().Step();
    float x = -1, y = -1, z = -1;
    Tweens::Float(0, 3, 0.0f, [&](float v) { x = v; });
    Tweens::Float(0, 1, 1.0f, [&](float v) { y = v; })->SetEase(Ease::Linear).SetDelay(0.5f);
    GameObject* owner = GameObject::Create("Owner");
    Tweens::Float(0, 1, 1.0f, [&](float v) { z = v; })->SetLink(owner);
    Object::DestroyImmediate(owner);
    step().StepFrames(3, 0.25);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_FLOAT_EQ(z, -1.0f);
}

}  // namespace
}  // namespace fox::engine::testing
