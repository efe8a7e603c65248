/*
 * Checks numeric helpers with hand-computed values: vectors, ranges, hex colours, and values that
 * change over time. The pure functions are called directly, with much of the attention on
 * degenerate input such as zero length, reversed bounds or short arrays. The timed ones run either
 * on a delta passed by the test or on the engine clock moved by step(), and the expected numbers
 * follow from the step size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/MathExtensions.h"
#include "core/helpers/ColorInterpolator.h"
#include "core/helpers/ColorInterpolatorIncremental.h"
#include "core/helpers/ColorUnitls.h"
#include "core/helpers/NumericUtils.h"
#include "core/helpers/RigidbodyInterpolator.h"
#include "core/helpers/UpdateableInterpolator.h"
#include "core/helpers/ValueFactory.h"
#include "core/helpers/VectorExtension.h"
#include "core/helpers/VectorUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/Shader.h"

namespace fox::core {
namespace {

using engine::Color;
using engine::Vector3;

struct Vector {  // the battle data's 2-component record
    float x = 0;
    float y = 0;
};

TEST(VectorHelpersTest, ArithmeticAndItsGuards) {
    // The difference of a and b is (3, 4, 0), which gives the squared distance 9 + 16 = 25 used
    // for both overloads.
    const std::vector<float> a{1, 2, 3}, b{4, 6, 3}, shortArr{1, 2};
    EXPECT_EQ(VectorUtils::DistanceSquare(a, b), 25.0f);
    EXPECT_THROW(VectorUtils::DistanceSquare(a, shortArr), std::out_of_range);
    EXPECT_EQ(VectorUtils::DistanceSquare(Vector3(1, 2, 3), Vector3(4, 6, 3)), 25.0f);
    EXPECT_EQ(VectorUtils::CreateVector(a), Vector3(1, 2, 3));
    // Too few elements do not throw here, unlike in DistanceSquare: the result is a vector of
    // infinities, which a caller can test for.
    const Vector3 bad = VectorUtils::CreateVector(shortArr);
    EXPECT_TRUE(std::isinf(bad.x) && bad.x < 0 && std::isinf(bad.y) && std::isinf(bad.z));
    // Zero divided by zero length gives NaN. SubtractionAndNormalize, just below, returns a zero
    // vector for a tiny difference instead.
    EXPECT_TRUE(std::isnan(VectorUtils::Normalize(Vector3(0, 0, 0)).x));
    Vector3 r;
    VectorUtils::Subtraction(Vector3(5, 5, 5), Vector3(1, 2, 3), r);
    EXPECT_EQ(r, Vector3(4, 3, 2));
    EXPECT_EQ(VectorUtils::SubtractionAndNormalize(Vector3(0, 0, 0.000001f), Vector3(0, 0, 0)),
              Vector3(0, 0, 0));
    EXPECT_EQ(VectorUtils::SubtractionAndNormalize(Vector3(0, 3, 0), Vector3(0, 1, 0)), Vector3(0, 1, 0));
    // The difference is normalized before the dot product: (0, 2, 0) becomes (0, 1, 0), and its
    // dot with (0, 5, 1) is 5, where the raw difference would give 10.
    EXPECT_FLOAT_EQ(VectorUtils::SubtractionAndDot(Vector3(0, 3, 0), Vector3(0, 1, 0), Vector3(0, 5, 1)),
                    5.0f);
    EXPECT_EQ(VectorUtils::Magnitude(3, 4, 12), 13.0f);
    EXPECT_EQ(VectorUtils::SqrMagnitude(1, 2, 2), 9.0f);
    EXPECT_EQ(VectorUtils::Dot(1, 2, 3, 4, 5, 6), 32.0f);

    // With y pointing up, turning from +x to -y is clockwise. Rotate goes the other way for a
    // positive angle: 90 degrees takes +x to +y.
    EXPECT_TRUE(VectorExtension::AreClockwise(Vector{1, 0}, Vector{0, -1}));
    EXPECT_FALSE(VectorExtension::AreClockwise(Vector{1, 0}, Vector{0, 1}));
    const Vector turned = VectorExtension::Rotate(Vector{1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
    EXPECT_EQ(VectorExtension::Magnitude(Vector{3, 4}), 5.0f);
    EXPECT_EQ(VectorExtension::Dot(Vector{1, 2}, Vector{3, 4}), 11.0f);
    // The tolerance lies between these two cases: a gap of 0.005 counts as equal, one of 0.02 does
    // not.
    EXPECT_TRUE(VectorExtension::V2Equal({1, 1}, {1.005f, 1}));
    EXPECT_FALSE(VectorExtension::V2Equal({1, 1}, {1.02f, 1}));
}

TEST(NumericHelpersTest, LinearClampAndNormalize) {
    // An input range of zero width would divide by zero, so the middle of the output range is
    // returned: (10 + 20) / 2.
    EXPECT_EQ(MathExtensions::Linear(5, 2, 2, 10, 20), 15.0f);
    // Input beyond the range is extrapolated, not clamped: 4 / 2 * 10 is 20.
    EXPECT_EQ(MathExtensions::Linear(4, 0, 2, 0, 10), 20.0f);
    // With the bounds reversed the lower one wins: 5 is below 10, so 10 is returned and the upper
    // bound 0 does not matter.
    EXPECT_EQ(MathExtensions::Clamp(5, 10, 0), 10);
    EXPECT_EQ(MathExtensions::Clamp(5, 0, 10), 5);
    EXPECT_EQ(MathExtensions::Clamp(15.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(NumericUtils::Normalize(15, 10, 20), 0.5f);
    EXPECT_EQ(NumericUtils::Normalize(30, 10, 20), 2.0f);
}

TEST(ColorUnitlsTest, HexTexts) {
    struct Case {
        std::optional<std::string> text;
        bool ok;
        Color color;
    };
    const float k12 = 0x12 / 255.0f, k34 = 0x34 / 255.0f, k56 = 0x56 / 255.0f, k78 = 0x78 / 255.0f;
    // A leading # and square brackets are ignored. Missing digits read as 0, so "F" gives red F0,
    // which is 240; missing colour channels are 0 and a missing alpha is opaque. Digits past the
    // eighth are dropped. Null and empty text succeed as opaque black, while a character that is
    // not hex fails and gives white.
    const std::vector<Case> cases{
        {"#00FF00", true, {0, 1, 0, 1}},
        {"zz", false, {1, 1, 1, 1}},
        {std::nullopt, true, {0, 0, 0, 1}},
        {"F", true, {240 / 255.0f, 0, 0, 1}},
        {"#FFF", true, {1, 240 / 255.0f, 0, 1}},
        {"[12345678]", true, {k12, k34, k56, k78}},
        {"1234567", true, {k12, k34, k56, 0x70 / 255.0f}},
        {"12345678FF", true, {k12, k34, k56, k78}},
        {"ff0000", true, {1, 0, 0, 1}},
        {"", true, {0, 0, 0, 1}},
        {"12 456", false, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Starts at a colour no case expects, which shows that the output is written on failure
        // too.
        Color out{0.3f, 0.3f, 0.3f, 0.3f};
        std::optional<std::string_view> text;
        if (c.text) text = *c.text;
        EXPECT_EQ(ColorUnitls::HexToColor(text, out), c.ok) << c.text.value_or("<null>");
        EXPECT_EQ(out, c.color) << c.text.value_or("<null>");
    }
    // The alpha of 7 is left out, and 16 keeps both of its digits as 10.
    EXPECT_EQ(ColorUnitls::ColorToHex(engine::Color32(255, 0, 16, 7)), "FF0010");
}

TEST(UpdateableInterpolatorTest, KeepsARunUntilTheTargetMoves) {
    UpdateableInterpolator i(1.0f);
    EXPECT_FLOAT_EQ(i.Interpolate(1, 0, 0.5f), 0.5f);
    // The target moved by only 0.005, so the run goes on: 0.5 + 0.25 of the way from 0 to the old
    // target 1. The new start value 0.9 is ignored.
    EXPECT_FLOAT_EQ(i.Interpolate(1.005f, 0.9f, 0.25f), 0.75f);
    // Now the target really moves, so a new run starts at 1 and goes a quarter of the way to 0.
    EXPECT_FLOAT_EQ(i.Interpolate(0, 1, 0.25f), 0.75f);
    i.Refresh(5);  // a new target far from 0: the next call starts a run from its fromValue
    // Without the refresh the old run would go on to 0.75 of its time and give 0.25.
    EXPECT_FLOAT_EQ(i.Interpolate(0, 1, 0.5f), 0.5f);
}

class TimedValuesTest : public testing::CoreEngineTest {};

TEST_F(TimedValuesTest, ColorTweenReachesItsTargetAndIgnoresTheSameTarget) {
    auto material = std::make_shared<engine::Material>();
    const int id = engine::Shader::PropertyToID("_Color");
    const int other = engine::Shader::PropertyToID("_EmissionColor");
    // One interpolator writes the same colour to both properties.
    ColorInterpolator interpolator(material, 1.0f, {id, other});
    interpolator.ToColor(Color(0, 0, 0, 0));  // the initial target: no tween
    EXPECT_EQ(interpolator.CurrentTween(), nullptr);

    interpolator.ToColor(Color(1, 0.5f, 0, 1));
    auto first = interpolator.CurrentTween();
    ASSERT_NE(first, nullptr);
    step().RunFor(0.5, 0.1);
    const Color halfway = material->GetColor(id);
    EXPECT_GT(halfway.r, 0.5f);  // incremental steps run ahead of the eased fraction
    EXPECT_LT(halfway.r, 1.0f);
    // Asking for the target already being approached keeps the running tween instead of starting
    // its time again.
    interpolator.ToColor(Color(1, 0.5f, 0, 1));
    EXPECT_EQ(interpolator.CurrentTween(), first);
    // 0.5 + 0.7 s is past the 1 s duration, so the colour must match its target exactly.
    step().RunFor(0.7, 0.1);
    EXPECT_EQ(material->GetColor(id), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->GetColor(other), Color(1, 0.5f, 0, 1));

    interpolator.ToColor(Color(0, 0, 1, 1));
    step().Step(0.1);
    interpolator.ToColor(Color(0, 1, 0, 1));
    EXPECT_FALSE(first->IsActive());
    ColorInterpolatorIncremental().Update(material.get(), 0.5f, Color(1, 1, 1, 1), {id});
    // A null material must be accepted without a crash.
    ColorInterpolatorIncremental().Update(nullptr, 0.5f, Color(1, 1, 1, 1), {id});
}

TEST_F(TimedValuesTest, RigidbodyVelocityIsInterpolatedBetweenPhysicsSteps) {
    auto* body = engine::GameObject::Create("Body")->AddComponent<engine::Rigidbody>();
    RigidbodyInterpolator interpolator(body);
    // Each FixedUpdate samples the body's velocity and keeps the one before it, so two calls are
    // needed before there is a pair to blend.
    body->set_velocity({0, 0, 2});
    interpolator.FixedUpdate();
    body->set_velocity({0, 0, 4});
    interpolator.FixedUpdate();  // previous 2, current 4
    step().Step(0.01);           // half a fixed step after the last one
    interpolator.Update();
    // Halfway between the samples: 2 + (4 - 2) * 0.5 = 3.
    EXPECT_NEAR(interpolator.InterpolatedVelocity.z, 3.0f, 1e-3);
}

TEST_F(TimedValuesTest, ValueFactoryHoldsEachValueForItsTimeAndSkipsShortOnes) {
    ValueFactory factory;
    auto value = [](float v, float hold) {
        ContinueValueFloat c;
        c.FactorA = hold;
        c.Value = v;
        return c;
    };
    factory.Values = {value(1, 0.25f), value(2, 0.05f), value(3, 0.5f)};
    factory.Initialize();
    std::vector<float> seen;
    // Reads at 0.1 and 0.2 s still fall within the first 0.25 s. The one at 0.3 s is past it and
    // moves on to 3, whose hold counts from that read and lasts through 0.7 s; at 0.8 s the list
    // starts over.
    for (int i = 0; i < 9; ++i) {
        step().Step(0.1);
        seen.push_back(factory.GetValue());
    }
    // 1 for 0.25 s, 2 skipped (shorter than a frame), 3 for 0.5 s, then round again.
    EXPECT_EQ(seen, (std::vector<float>{1, 1, 3, 3, 3, 3, 3, 1, 1}));

    ValueFactory allShort;
    // With every hold shorter than the 0.1 s frame, the skipping must give up at some point or
    // GetValue would loop forever.
    allShort.Values = {value(1, 0.01f), value(2, 0.01f)};
    allShort.Initialize();
    step().Step(0.1);
    allShort.GetValue();  // ends although no value lasts a frame
    EXPECT_THROW(ValueFactory().GetValue(), std::out_of_range);

    ContinueValueFloat random;
    random.FactorA = 1;
    random.FactorB = 2;
    random.RandomLeft = 0.5f;
    random.RandomRight = 1.0f;
    // The hold time is FactorA plus FactorB times a random number: 1 + 2 * 0.5 = 2 at least and 1
    // + 2 * 1.0 = 3 at most. Several draws are made because each Reset picks a new one.
    for (int i = 0; i < 20; ++i) {
        random.Reset();
        EXPECT_GE(random.TempTime, 2.0f);
        EXPECT_LE(random.TempTime, 3.0f);
    }
}

}  // namespace
}  // namespace fox::core
