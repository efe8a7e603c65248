/*
 * Loads small diagnostic scenes and checks what their components log or change, both in the load
 * frame and after further steps. LoadTestScene runs one frame, so lines written at start are in
 * the log before the first check, and tests of later behaviour clear it first. The environment
 * tests share a fixture that loads the generator's scene in its constructor and reads the result
 * back from the children of the root object. They call the generator directly and step no frames
 * between calls, so its changes must show at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/TestScenes/DiagnosticScenes.h"
#include "content/tests/TestScenes/DevTestSceneSupport.h"
#include "devtools/test-scenes/DEBUG_UIRebuildLogger.h"
#include "devtools/test-scenes/EnvironmentGenerator.h"
#include "devtools/test-scenes/OverridingSpawnTransformProvider.h"
#include "devtools/test-scenes/TEST_Abs.h"
#include "devtools/test-scenes/TEST_HitDampingController.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/interpolators/UIInterpolatorDriver.h"

namespace fox::content {
namespace {

using engine::LogType;
using Lines = std::vector<std::string>;

class DiagnosticSceneTest : public testing::DevTestSceneTest {};

TEST_F(DiagnosticSceneTest, ThePriceContainerLogsEachPriceInItsStoreForm) {
    LoadTestScene("PriceContainer", BuildPriceContainerTestScene);
    // The pattern's leading space stays where the number has no thousands.
    EXPECT_EQ(log().Lines(LogType::Log), (Lines{" 1.00 USD", " 2.28 USD", "1 488.99 USD", " 10.00 USD",
                                                " 100.00 USD", "1 000.00 USD", "10 000.00 USD"}));
}

TEST_F(DiagnosticSceneTest, TheRebuildLoggerReportsEachCanvasRebuildByItsObjectsName) {
    LoadTestScene("UIRebuildLogger", BuildUIRebuildLoggerTestScene);
    auto* logger = Find<devtools::DEBUG_UIRebuildLogger>();
    ASSERT_NE(logger, nullptr);
    const auto entries = log().entries();
    // The load frame rebuilds the label once. ASSERT stops the test here, as the loop below would
    // pass without a check if there were no error entry.
    ASSERT_EQ(log().Lines(LogType::Error), Lines{"REBUILD: RebuiltLabel"});
    for (const auto& entry : entries) {
        if (entry.type == LogType::Error) {
            EXPECT_EQ(entry.contextInstanceId, logger->gameObject()->GetInstanceID());
        }
    }
    // The ordinary rebuild ran too.
    EXPECT_EQ(logger->rebuildCount(), 1);
    log().Clear();
    // Nothing has marked the graphic since its rebuild, so a plain frame must not rebuild it.
    step().Step();
    EXPECT_EQ(log().Count(LogType::Error), 0u);
    // Asked twice in a frame, rebuilt once; a disabled graphic is not rebuilt.
    logger->SetVerticesDirty();
    logger->SetVerticesDirty();
    step().Step();
    EXPECT_EQ(log().Lines(LogType::Error), Lines{"REBUILD: RebuiltLabel"});
    log().Clear();
    logger->SetVerticesDirty();
    // The mark is already pending when the graphic is disabled, so this shows that a waiting
    // rebuild is skipped, not just that new marks are ignored.
    logger->set_enabled(false);
    step().Step();
    EXPECT_EQ(log().Count(LogType::Error), 0u);
}

TEST_F(DiagnosticSceneTest, TheCallbackTestLogsWhenItOrAParentMoves) {
    LoadTestScene("CanvasCallback", BuildCanvasCallbackTestScene);
    auto* test = engine::GameObject::Find("CallbackTest");
    auto* canvas = engine::GameObject::Find("Canvas");
    auto* other = engine::GameObject::Find("OtherCanvas");
    ASSERT_TRUE(test && canvas && other);
    // Building the scene sets parents too, so lines from that time are dropped before the moves
    // under test.
    log().Clear();
    test->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(log().Lines(), Lines{"TEST OnTransformParentChanged"});
    // The same parent again is no change.
    test->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(log().Lines().size(), 1u);
    // A move of a parent reaches it too.
    log().Clear();
    // The test object is now a child of OtherCanvas and keeps that parent. Just its grandparent
    // changes, and the callback still arrives, once.
    other->transform()->SetParent(canvas->transform(), true);
    EXPECT_EQ(log().Lines(), Lines{"TEST OnTransformParentChanged"});
}

TEST_F(DiagnosticSceneTest, AHitShowsEveryDriverAtFullStrengthAndEasesItBackAtItsOwnRate) {
    LoadTestScene("HitDamping", BuildHitDampingTestScene);
    auto* controller = Find<devtools::TEST_HitDampingController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->_Drivers.size(), 2u);
    auto* fast = controller->_Drivers[0].get();
    auto* slow = controller->_Drivers[1].get();
    for (auto* driver : {fast, slow}) EXPECT_EQ(driver->CurrentFraction, 0.0f);
    // Takes effect inside the call: the checks below run before any frame is stepped.
    controller->OnHit();
    for (auto* driver : {fast, slow}) {
        EXPECT_EQ(driver->CurrentFraction, 1.0f);
        EXPECT_EQ(driver->TargetFraction(), 0.0f);
        EXPECT_EQ(driver->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
        EXPECT_TRUE(driver->IsRunning());
    }
    // Five frames of 0.02 s are 0.1 s, long enough for both to fall below 1 and short enough for
    // their rates to differ. The first driver in the list must be the faster one.
    step().StepFrames(5, 0.02);
    EXPECT_LT(fast->CurrentFraction, slow->CurrentFraction);
    EXPECT_LT(slow->CurrentFraction, 1.0f);
    step().RunFor(5.0, 0.02);
    for (auto* driver : {fast, slow}) {
        // Exact zero, not near it: the easing has to land on its target, and the driver then stops
        // running.
        EXPECT_EQ(driver->CurrentFraction, 0.0f);
        EXPECT_FALSE(driver->IsRunning());
    }
}

TEST_F(DiagnosticSceneTest, TheRandomLoadDrawsAHundredThousandValuesAFrame) {
    LoadTestScene("RandomLoad", BuildRandomLoadTestScene);
    ASSERT_NE(Find<devtools::TEST_Abs>(), nullptr);
    engine::Random::Generator expected;
    // Copies the shared generator's state before the frame, so the copy can make the same draws
    // apart from it. Equal states afterwards mean the frame moved the generator as far as
    // kDrawsPerFrame draws do. A draw made by anything else between the copy and the check would
    // break the match.
    expected.SetState(engine::Random::state());
    for (int i = 0; i < devtools::TEST_Abs::kDrawsPerFrame; ++i) expected.Range(-1.0f, 1.0f);
    step().Step();
    EXPECT_EQ(engine::Random::state(), expected.state());
}

TEST_F(DiagnosticSceneTest, TheSpawnProviderHoldsTheTransformItWasMadeWith) {
    auto* point = engine::GameObject::Create("SpawnPoint");
    const devtools::OverridingSpawnTransformProvider provider(
        engine::Ref<engine::Transform>(point->transform()));
    EXPECT_EQ(provider.SpawnTransform.get(), point->transform());
}

class EnvironmentSceneTest : public testing::DevTestSceneTest {
protected:
    // Fatal ASSERT checks cannot be used in a constructor, so the pointer found here is first
    // checked in the seeded test. The scene must contain an object named Environment, as the
    // lookup is used at once.
    EnvironmentSceneTest() {
        LoadTestScene("EnvironmentGenerator", BuildEnvironmentGeneratorTestScene);
        generator_ = Find<devtools::EnvironmentGenerator>();
        root_ = engine::GameObject::Find("Environment")->transform();
    }
    using Placed = std::tuple<std::string, float, float, float, float, float>;
    // Lists name, position, x scale and yaw in child order. Two lists are equal just when the
    // order and the exact float values match, which suits a comparison of runs with the same seed.
    std::vector<Placed> PlacedObjects() const {
        std::vector<Placed> placed;
        for (int i = 0; i < root_->childCount(); ++i) {
            const engine::Transform* object = root_->GetChild(i);
            const auto at = object->position();
            placed.emplace_back(object->name(), at.x, at.y, at.z, object->localScale().x,
                                object->rotation().eulerAngles().y);
        }
        return placed;
    }

    devtools::EnvironmentGenerator* generator_ = nullptr;
    engine::Transform* root_ = nullptr;
};

TEST_F(EnvironmentSceneTest, TheRecordsKeepTheirDefaults) {
    const devtools::EnvironmentGeneratorLayer layer;
    EXPECT_TRUE(layer.Name.empty());
    EXPECT_TRUE(layer.Enabled);
    EXPECT_EQ(layer.LayerMask, nullptr);
    EXPECT_EQ(layer.MaxObjects, 2000.0f);
    EXPECT_EQ(layer.Density, 0.0f);
    EXPECT_EQ(layer.PositionDistortion, 0.0f);
    EXPECT_EQ(layer.ScaleDistortion, 0.0f);
    EXPECT_TRUE(layer.Items.empty());
    const devtools::EnvironmentGeneratorItem item;
    EXPECT_FALSE(item.GameObject);
    EXPECT_EQ(item.Probability, 0.0f);
    EXPECT_EQ(item.Scale, 1.0f);
    EXPECT_FALSE(item.AllignWithNormal);
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<devtools::EnvironmentGenerator>();
    EXPECT_FALSE(fresh->EnvironmentRoot);
    EXPECT_EQ(fresh->ApprovedMask.value, 0u);
    EXPECT_TRUE(fresh->Layers.empty());
    EXPECT_FALSE(fresh->Generate);
}

TEST_F(EnvironmentSceneTest, ASeededGenerationPlacesTheSameObjectsOnTheAllowedGroundTwice) {
    ASSERT_NE(generator_, nullptr);
    // Half of the 64 texels allowed, half an object each.
    EXPECT_EQ(generator_->GenerateEnviroment(11), 16);
    const auto first = PlacedObjects();
    ASSERT_EQ(first.size(), 16u);
    std::set<std::string> names;
    for (const auto& [name, x, y, z, scale, yaw] : first) {
        names.insert(name);
        // Checks the allowed side of the ground by position: an object on the other half would
        // have a larger x.
        EXPECT_LT(x, 4.4f);
        EXPECT_NEAR(y, 0.0f, 1e-3f);  // dropped from 1000 up, in single precision
        EXPECT_GE(scale, 0.8f - 1e-5f);
        EXPECT_LE(scale, 1.2f + 1e-5f);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Bush", "Rock"}));
    // Still 16 children and not 32, so a new run removes the objects of the one before it, within
    // the same frame.
    EXPECT_EQ(generator_->GenerateEnviroment(11), 16);
    EXPECT_EQ(PlacedObjects(), first);
    generator_->GenerateEnviroment(12);
    EXPECT_NE(PlacedObjects(), first);
}

TEST_F(EnvironmentSceneTest, ALayerPlacesNoMoreThanItsMaximumAndNothingOffTheApprovedGround) {
    // A reference into the generator's own list, so the edits below reach the next run.
    auto& layer = generator_->Layers.at(0);
    layer.MaxObjects = 5.0f;
    // This layer would place 16 objects, as in the seeded test, so the limit of 5 is what decides
    // the count.
    EXPECT_EQ(generator_->GenerateEnviroment(1), 5);
    layer.Enabled = false;
    EXPECT_EQ(generator_->GenerateEnviroment(1), 0);
    // The five objects of the run before are gone too: a run that places nothing still clears the
    // root.
    EXPECT_EQ(root_->childCount(), 0);
    // Switched on again, so that the zero below comes from the mask and not from the layer. The
    // mask then approves layer 5 alone, where the scene has no ground.
    layer.Enabled = true;
    generator_->ApprovedMask.value = 1u << 5;
    EXPECT_EQ(generator_->GenerateEnviroment(1), 0);
}

}  // namespace
}  // namespace fox::content
