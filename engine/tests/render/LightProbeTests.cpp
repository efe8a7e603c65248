/*
 * Bakes small sets of light probes and checks the lighting interpolated at chosen positions,
 * singly and as a list. The baked probes are static state shared by the whole process, so the
 * fixture empties them after a test. Probes that hold one constant level make the expected blend
 * easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/render/LightProbes.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class LightProbesTest : public EngineTest {
protected:
    // Without this, the test that expects no probes would depend on which test ran before it.
    ~LightProbesTest() override { LightProbes::SetBakedProbes({}, {}); }

    static SphericalHarmonicsL2 Flat(float level) {
        SphericalHarmonicsL2 sh;
        // Coefficient 0 is the constant term of a channel; the other eight stay zero.
        for (int c = 0; c < 3; ++c) sh(c, 0) = level;
        return sh;
    }
};

TEST_F(LightProbesTest, LightingIsTheProbeAtAProbeAndTheInverseSquareBlendBetween) {
    LightProbes::SetBakedProbes({{0, 0, 0}, {2, 0, 0}}, {Flat(1), Flat(0)});
    EXPECT_EQ(LightProbes::count(), 2);
    SphericalHarmonicsL2 probe;
    LightProbes::GetInterpolatedProbe({2, 0, 0}, nullptr, probe);
    EXPECT_EQ(probe, Flat(0));
    // Both probes are 1 away, so equal weights give (1 + 0) / 2.
    LightProbes::GetInterpolatedProbe({1, 0, 0}, nullptr, probe);
    EXPECT_FLOAT_EQ(probe(1, 0), 0.5f);
    // A quarter of the way: weights 1/0.25 and 1/2.25, so 0.9 of the first probe.
    LightProbes::GetInterpolatedProbe({0.5f, 0, 0}, nullptr, probe);
    EXPECT_FLOAT_EQ(probe(2, 0), 0.9f);
    EXPECT_FLOAT_EQ(probe(2, 1), 0.0f);
}

TEST_F(LightProbesTest, EachPositionGetsItsProbeInOrderAndNothingIsOccluded) {
    LightProbes::SetBakedProbes({{0, 0, 0}, {0, 5, 0}}, {Flat(0.2f), Flat(0.8f)});
    const std::vector<Vector3> at{{0, 5, 0}, {0, 0, 0}, {0, 5, 0}};
    // Starts with one stale entry, so the call has to replace the contents as well as grow the
    // list to three.
    std::vector<SphericalHarmonicsL2> probes{Flat(9)};
    std::vector<Vector4> occlusion;
    LightProbes::CalculateInterpolatedLightAndOcclusionProbes(at, probes, occlusion);
    EXPECT_EQ(probes, (std::vector<SphericalHarmonicsL2>{Flat(0.8f), Flat(0.2f), Flat(0.8f)}));
    ASSERT_EQ(occlusion.size(), 3u);
    for (const Vector4& o : occlusion) EXPECT_EQ(o, Vector4(1, 1, 1, 1));
}

TEST_F(LightProbesTest, WithoutProbesTheLightingIsZeroAndMismatchedListsAreRefused) {
    // Starts from a nonzero probe to show that the output is overwritten with zero.
    SphericalHarmonicsL2 probe = Flat(3);
    LightProbes::GetInterpolatedProbe({1, 2, 3}, nullptr, probe);
    EXPECT_EQ(probe, SphericalHarmonicsL2());
    EXPECT_THROW(LightProbes::SetBakedProbes({{0, 0, 0}}, {}), std::invalid_argument);
    EXPECT_EQ(LightProbes::count(), 0);
}

}  // namespace
}  // namespace fox::engine::testing
