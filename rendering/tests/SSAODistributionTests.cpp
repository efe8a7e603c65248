/*
 * Tests how the sample points of an SSAO kernel are drawn, stored and loaded. The generator draws
 * points in the upper half of the unit ball, rejects some by its distance and dot limits, and
 * remaps their lengths through a curve. Saving turns each point into a matrix that carries the up
 * vector onto it. The stored kernel is compared with a fresh draw, and data of the wrong shape is
 * refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "cmake/TestPaths.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "rendering/baking/SSAODistributionConfig.h"
#include "rendering/baking/SSAODistributionGenerator.h"
#include "runtime/Json.h"

namespace fox::rendering::testing {
namespace {

// The curve the shipped kernel was drawn with: 0.1 + 0.9 l², so samples crowd near the surface.
engine::AnimationCurve ShippedSSAOCurve() {
    // The end slopes reduce the cubic to that exact parabola: its cubic term is 2 * 0.1 - 2 * 1 +
    // 0 + 1.8 = 0. At l = 0.5 the curve gives 0.325. Other slopes would give other lengths and so
    // another kernel.
    return engine::AnimationCurve({engine::Keyframe(0, 0.1f, 0, 0), engine::Keyframe(1, 1, 1.8f, 1.8f)});
}

class SSAODistributionTest : public core::testing::CoreEngineTest {
protected:
    SSAODistributionTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }

    SSAODistributionGenerator* MakeGenerator() {
        auto* generator = engine::GameObject::Create("SSAO")->AddComponent<SSAODistributionGenerator>();
        generator->DistanceMapping = ShippedSSAOCurve();
        return generator;
    }
};

TEST_F(SSAODistributionTest, DrawsStopWhenThePointsCannotFitOrAreAllRejected) {
    auto* generator = MakeGenerator();
    engine::GameObject::Create("Old point", generator->transform());
    engine::Random::Generator random(7);
    generator->MinRelativeDistance = 1.2f;  // hardly two points of the unit ball are that far apart
    generator->Generate(random);
    // Generating removed the old child and made no object per point. The first point has no
    // neighbour to keep away from, so at least one is found before the draw gives up.
    EXPECT_EQ(generator->transform()->childCount(), 0);
    EXPECT_GE(generator->GlobalPointArray().size(), 1u);
    EXPECT_LT(generator->GlobalPointArray().size(), 4u);

    generator->MinRelativeDistance = 0.1f;
    generator->MinDot = 1;
    generator->Generate(random);
    EXPECT_TRUE(generator->GlobalPointArray().empty());
}

TEST_F(SSAODistributionTest, PointsStayInTheUpperHemisphereApartAndRemapped) {
    auto* generator = MakeGenerator();
    engine::Random::Generator random(3);
    // A flat curve gives every point the length 0.5 whatever was drawn, so the length check below
    // tests the remapping alone.
    generator->DistanceMapping =
        engine::AnimationCurve({engine::Keyframe(0, 0.5f), engine::Keyframe(1, 0.5f)});
    generator->Generate(random);
    ASSERT_EQ(generator->GlobalPointArray().size(), 128u);
    for (const engine::Vector3& p : generator->GlobalPointArray()) {
        EXPECT_NEAR(p.magnitude(), 0.5f, 1e-5f);
        EXPECT_GT(p.y, 0.0f);
    }
}

TEST_F(SSAODistributionTest, TheShippedKernelIsTheGeneratorsAndTurnsUpOntoEachPoint) {
    SSAODistributionConfig* config = SSAODistributionConfig::Instance();
    ASSERT_NE(config, nullptr);
    // Held as a copy, because SaveToSO below writes into this same config and the old matrices are
    // still needed for the comparison.
    const std::vector<engine::Matrix4x4> shipped = config->MatricesArray();
    ASSERT_EQ(shipped.size(), 128u);
    for (const engine::Matrix4x4& m : shipped) {
        const engine::Vector3 p = m.MultiplyVector(engine::Vector3::up);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LE(p.magnitude(), 1.0f + 1e-5f);
        // The point is read back out of the matrix as the image of up, and the whole matrix is
        // rebuilt from it. Comparing all 16 elements also fixes the turn about that axis.
        const engine::Matrix4x4 expected = SSAODistributionGenerator::PointMatrix(p);
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(m[k], expected[k], 1e-5f) << "element " << k;
        // A uniform scale of |p|: every axis keeps that length.
        EXPECT_NEAR(m.MultiplyVector(engine::Vector3::right).magnitude(), p.magnitude(), 1e-5f);
    }

    // Drawn again from the generator's own seed, it is the same kernel.
    auto* generator = MakeGenerator();
    generator->Generate();
    ASSERT_TRUE(generator->SaveToSO());
    ASSERT_EQ(config->MatricesArray().size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i)
        for (int k = 0; k < 16; ++k) EXPECT_NEAR(config->MatricesArray()[i][k], shipped[i][k], 1e-5f);
}

TEST_F(SSAODistributionTest, AStoredKernelOfTheWrongShapeIsRefused) {
    const nlohmann::json row16 = std::vector<float>(16, 0.0f);
    // In turn: a number in place of the list, a row one short of 16, a row with text as its last
    // element, and one row too many. In the last case the rows themselves have the right shape, so
    // the count alone must cause the refusal.
    const nlohmann::json cases[] = {
        {{"MatricesArray", 3}},
        {{"MatricesArray", {std::vector<float>(15, 0.0f)}}},
        {{"MatricesArray",
          {nlohmann::json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, "x"})}}},
        {{"MatricesArray", std::vector<nlohmann::json>(SSAODistributionConfig::kMaxMatrices + 1, row16)}},
    };
    for (const nlohmann::json& data : cases) {
        SSAODistributionConfig config;
        EXPECT_THROW(config.ReadJson(data), std::runtime_error) << data.dump().substr(0, 80);
    }
}

}  // namespace
}  // namespace fox::rendering::testing
