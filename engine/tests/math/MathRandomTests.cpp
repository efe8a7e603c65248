/*
 * Checks the random numbers in two forms: the shared static stream of Random and independent
 * Generator objects. The first test replays the shared stream from a seed and from a saved state,
 * and the rest draw many samples from generators with fixed seeds. Those samples are tested for
 * range, for even spread, and for the geometry of points, rotations and colours.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "engine/math/Random.h"

namespace fox::engine {
namespace {

TEST(MathRandomTest, SeedAndStateReproduceTheStream) {
    Random::InitState(42);
    float first[5];
    for (float& f : first) f = Random::value();
    // The state is taken before the next draw, so restoring it must produce that same draw again.
    Random::State saved = Random::state();
    int next = Random::Range(0, 1000);
    Random::InitState(42);
    for (float f : first) EXPECT_EQ(Random::value(), f);
    EXPECT_EQ(Random::state(), saved);
    EXPECT_EQ(Random::Range(0, 1000), next);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), next);

    Random::Generator a(1), b(2);
    EXPECT_NE(a.NextUInt(), b.NextUInt());
    Random::Generator zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);  // a zero seed still gives a live stream
}

TEST(MathRandomTest, RangesAndTheirEdges) {
    Random::Generator g(3);
    bool saw_min = false, saw_max = false;
    for (int i = 0; i < 20000; ++i) {
        int v = g.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Both end values have to turn up at least once, so a range that is one too narrow fails
        // as well as one that is too wide.
        saw_min |= v == -3;
        saw_max |= v == 3;
        int r = g.Range(5, 1);  // reversed: (1, 5]
        ASSERT_GT(r, 1);
        ASSERT_LE(r, 5);
        float f = g.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        float u = g.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        // The span from INT_MIN to INT_MAX does not fit in an int, so computing it in signed
        // arithmetic would overflow.
        int wide = g.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_TRUE(saw_min && saw_max);
    // An empty range returns its bound instead of dividing by a zero span.
    EXPECT_EQ(g.Range(7, 7), 7);
}

TEST(MathRandomTest, RoughlyUniform) {
    Random::Generator g(11);
    std::array<int, 10> buckets{};
    constexpr int kSamples = 100000;
    for (int i = 0; i < kSamples; ++i) buckets[static_cast<std::size_t>(g.Range(0, 10))]++;
    // Each bucket should hold 10000 of the 100000 draws and may be off by 1000.
    for (int count : buckets) EXPECT_NEAR(count, kSamples / 10, kSamples / 100);
    double sum = 0;
    for (int i = 0; i < kSamples; ++i) sum += g.value();
    EXPECT_NEAR(sum / kSamples, 0.5, 0.01);
}

TEST(MathRandomTest, GeometricSamples) {
    Random::Generator g(5);
    float mean_y = 0;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_NEAR(g.onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(g.insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(g.insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        Quaternion q = g.rotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // If no orientation is favoured, the turned forward vectors point up as much as down and
        // their heights average out near 0.
        mean_y += (q * Vector3::forward).y;
        Color c = g.ColorHSV(0, 1, 0.5f, 1, 0.5f, 1, 1, 1);
        // The largest component of a colour is its HSV value, which was drawn from 0.5 to 1; alpha
        // has both limits at 1.
        ASSERT_GE(c.maxColorComponent(), 0.5f - 1e-6f);
        ASSERT_EQ(c.a, 1.0f);
    }
    EXPECT_NEAR(mean_y / 5000, 0.0f, 0.05f);
}

}  // namespace
}  // namespace fox::engine
