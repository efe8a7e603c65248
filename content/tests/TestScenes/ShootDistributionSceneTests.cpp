/*
 * Checks three ways of scattering test shots: evenly over a square, by a Gaussian, and chord by
 * chord inside a circle. A table pairs each law with its scene, and the same component does the
 * drawing in all of them. Each test walks the table, loads a scene, runs OnTest and reads the
 * shots back as the children of the component's transform. Where the outcome depends on the draws,
 * the shared random stream is seeded after the load and just before the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/TestScenes/ShootDistributionScenes.h"
#include "content/tests/TestScenes/DevTestSceneSupport.h"
#include "devtools/test-scenes/ShootDestributionTest.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"

namespace fox::content {
namespace {

using devtools::ShootDestributionTest;
using engine::Vector3;

enum class Law { Square, Gaussian, Chord };

struct LawScene {
    Law law;
    const char* name;
    engine::SceneBuilder builder;
};

const std::vector<LawScene>& LawScenes() {
    static const std::vector<LawScene> scenes{
        {Law::Square, "ShootDestributionTest", BuildShootDestributionTestScene},
        {Law::Gaussian, "GaussianShootDestributionTest", BuildGaussianShootDestributionTestScene},
        {Law::Chord, "LegacyShootDestributionTest", BuildLegacyShootDestributionTestScene},
    };
    return scenes;
}

class ShootDistributionSceneTest : public testing::DevTestSceneTest {
protected:
    ShootDestributionTest* Load(const LawScene& scene) {
        LoadTestScene(scene.name, scene.builder);
        return Find<ShootDestributionTest>();
    }
    // Positions are taken in the component's own space, so it does not matter where the scene
    // places the component.
    static std::vector<Vector3> Cloud(const ShootDestributionTest& test) {
        std::vector<Vector3> shots;
        for (int i = 0; i < test.transform()->childCount(); ++i)
            shots.push_back(test.transform()->GetChild(i)->localPosition());
        return shots;
    }
};

TEST_F(ShootDistributionSceneTest, EachSceneDrawsItsDefaultCloudFlatAndARerunReplacesIt) {
    for (const LawScene& scene : LawScenes()) {
        SCOPED_TRACE(scene.name);
        auto* test = Load(scene);
        ASSERT_NE(test, nullptr);
        EXPECT_FLOAT_EQ(test->Radius, 0.5f);
        EXPECT_EQ(test->ShootCount, 500);
        EXPECT_EQ(test->transform()->childCount(), 0);
        test->OnTest();
        // Two runs in a row must leave 500 children, not 1000.
        test->OnTest();
        const auto shots = Cloud(*test);
        EXPECT_EQ(shots.size(), 500u);
        for (const Vector3& shot : shots) EXPECT_EQ(shot.y, 0.0f);
        // The template stays outside the cloud.
        EXPECT_NE(engine::GameObject::Find("ShotMarker"), nullptr);
        // The count of 0 starts from 500 shots and must still clear them; -3 must act like 0.
        for (int count : {0, -3}) {
            test->ShootCount = count;
            test->OnTest();
            EXPECT_EQ(test->transform()->childCount(), 0);
        }
    }
}

TEST_F(ShootDistributionSceneTest, TheFirstShotIsTheLawOverTheSharedStream) {
    for (const LawScene& scene : LawScenes()) {
        SCOPED_TRACE(scene.name);
        auto* test = Load(scene);
        test->ShootCount = 1;
        test->Radius = 2.0f;
        engine::Random::InitState(7);
        // A private generator with the same seed repeats the draws OnTest takes, as long as both
        // take them in the same order and number.
        engine::Random::Generator draws(7);
        test->OnTest();
        const Vector3 shot = Cloud(*test).at(0);
        float x = 0;
        float y = 0;
        if (scene.law == Law::Square) {
            // A draw of 0.75 gives (1.5 - 1) * 2 = 1.
            x = (2.0f * draws.value() - 1.0f) * 2.0f;
            y = (2.0f * draws.value() - 1.0f) * 2.0f;
        } else if (scene.law == Law::Gaussian) {
            // Box-Muller, sine half: two draws per coordinate, four per shot. The 2/3 is the
            // radius 2 over 3, so the radius lies three deviations out.
            auto sample = [&draws] {
                const float u1 = draws.value();
                const float u2 = draws.value();
                return std::sqrt(-2.0f * std::log(u1)) * std::sin(6.2831855f * u2) * (2.0f / 3.0f);
            };
            x = sample();
            y = sample();
        } else {
            x = draws.Range(-2.0f, 2.0f);
            // Half the chord at x: for x = 1.2 it is sqrt(4 - 1.44) = 1.6, so y is drawn from -1.6
            // to 1.6.
            const float h = std::sqrt(4.0f - x * x);
            y = draws.Range(-h, h);
        }
        EXPECT_FLOAT_EQ(shot.x, x);
        EXPECT_FLOAT_EQ(shot.z, y);
    }
}

TEST_F(ShootDistributionSceneTest, ARadiusOfZeroPutsTheSquareAndChordCloudsAtTheOrigin) {
    for (const LawScene& scene : LawScenes()) {
        if (scene.law == Law::Gaussian) continue;
        SCOPED_TRACE(scene.name);
        auto* test = Load(scene);
        test->Radius = 0.0f;
        test->OnTest();
        for (const Vector3& shot : Cloud(*test)) {
            EXPECT_EQ(shot.x, 0.0f);
            EXPECT_EQ(shot.z, 0.0f);
        }
    }
}

TEST_F(ShootDistributionSceneTest, OverSeededShotsEachLawKeepsItsShape) {
    // Has to equal the default Radius, which this test leaves as loaded.
    const float r = 0.5f;
    for (const LawScene& scene : LawScenes()) {
        SCOPED_TRACE(scene.name);
        auto* test = Load(scene);
        engine::Random::InitState(162);
        test->OnTest();
        const auto shots = Cloud(*test);
        ASSERT_EQ(shots.size(), 500u);
        if (scene.law == Law::Gaussian) {
            for (float Vector3::*axis : {&Vector3::x, &Vector3::z}) {
                double sum = 0;
                double squares = 0;
                for (const Vector3& shot : shots) {
                    sum += shot.*axis;
                    squares += static_cast<double>(shot.*axis) * (shot.*axis);
                }
                // Variance as the mean square less the squared mean. With r = 0.5 the deviation
                // may lie between 0.15 and 0.183.
                const double mean = sum / 500.0;
                const double deviation = std::sqrt(squares / 500.0 - mean * mean);
                EXPECT_NEAR(deviation, r / 3.0, 0.1 * r / 3.0);
            }
        } else if (scene.law == Law::Chord) {
            for (const Vector3& shot : shots)
                EXPECT_LE(shot.x * shot.x + shot.z * shot.z, r * r * (1.0f + 1e-5f));
        } else {
            // The square, not the circle: its corners beyond the circle are reached and its edges nearly so.
            int corners = 0;
            float reach = 0;
            for (const Vector3& shot : shots) {
                EXPECT_LE(std::abs(shot.x), r);
                EXPECT_LE(std::abs(shot.z), r);
                // Both coordinates beyond 0.375 put a shot at least 0.53 from the centre, outside
                // the circle of 0.5. An even square sends about 1 in 16 there, some 31 of 500.
                if (std::abs(shot.x) > 0.75f * r && std::abs(shot.z) > 0.75f * r) ++corners;
                reach = std::max({reach, std::abs(shot.x), std::abs(shot.z)});
            }
            EXPECT_GT(corners, 5);
            EXPECT_GT(reach, 0.98f * r);
        }
    }
}

}  // namespace
}  // namespace fox::content
