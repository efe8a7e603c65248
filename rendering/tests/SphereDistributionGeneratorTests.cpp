/*
 * Exercises a generator that places points on a sphere in rings between two poles, shows them as
 * scene objects, and saves the set with which the network codec packs a direction into one byte.
 * Generate comes first; Check logs nothing without it. Saving replaces a process-wide instance, so
 * the fixture works in a temporary content folder and puts the shipped set back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/logging/ScopedCaptureLog.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tests/settings/SettingsTestFolder.h"
#include "match-network/utils/NetworkUtils.h"
#include "match-network/utils/SphereDistributionConfig.h"
#include "rendering/baking/SphereDistributionGenerator.h"

namespace fox::rendering {
namespace {

using engine::LogType;
using engine::Vector3;
using matchnet::SphereDistributionConfig;

class SphereDistributionGeneratorTest : public core::testing::CoreEngineTest {
protected:
    SphereDistributionGeneratorTest() {
        engine().resources().set_root(folder_.path());
        generator_ = engine::GameObject::Create("Sphere")->AddComponent<SphereDistributionGenerator>();
    }
    ~SphereDistributionGeneratorTest() override {
        // Without this reset a later test would encode with whatever set the last one saved, and
        // the count of 224 expected at the end would depend on the order of the tests.
        SphereDistributionConfig::SetInstance(
            std::make_shared<const SphereDistributionConfig>(SphereDistributionConfig::Generate(
                SphereDistributionConfig::ShippedN, SphereDistributionConfig::ShippedK)));
    }

    engine::testing::TestFolder folder_;
    SphereDistributionGenerator* generator_ = nullptr;
};

TEST_F(SphereDistributionGeneratorTest, GenerationBuildsARingObjectAndAPointObjectEach) {
    engine::GameObject::Create("Old", generator_->transform());
    generator_->Generate();
    EXPECT_EQ(generator_->PointsCount, 57);
    engine::Transform* root = generator_->transform();
    ASSERT_EQ(root->childCount(), 7);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "Layer_0");
    engine::Transform* ring = root->GetChild(5);
    EXPECT_EQ(ring->gameObject()->name(), "Layer_5");
    ASSERT_EQ(ring->childCount(), 7);
    // Ring 5 holds points 49 to 55, so its third child is 49 + 2 = 51. The pole point 56 completes
    // the 57.
    EXPECT_EQ(ring->GetChild(2)->gameObject()->name(), "Point_51");
    EXPECT_EQ(ring->GetChild(2)->localPosition(), generator_->Distribution().GlobalPointArray[51]);
    EXPECT_EQ(ring->GetChild(2)->localScale(), Vector3::one * 0.05f);

    // A second generation replaces the first.
    generator_->N = 0;
    generator_->K = 4;
    generator_->Generate();
    // With no rings between the poles only the two pole points remain, so K = 4 adds nothing.
    EXPECT_EQ(generator_->PointsCount, 2);
    EXPECT_EQ(root->childCount(), 2);
}

TEST_F(SphereDistributionGeneratorTest, CheckLogsWhereADirectionFallsAndTheCodecsByte) {
    core::ScopedCaptureLog log;
    generator_->Check(Vector3::up);
    EXPECT_EQ(log->Count(LogType::Log), 0u);  // nothing generated yet

    generator_->N = 10;
    generator_->K = 32;
    generator_->Generate();
    // Just south of the equator, which lies between the two middle rings.
    const Vector3 request(0.0f, -0.1f, 2.0f);
    // Ring 5 starts at 80 and the direction falls on its first point: 80 + 0 = 80. The decoded
    // number comes through the codec, which uses the set in force and not the generator's own, so
    // agreement means that both index this direction alike. The request is not of unit length, and
    // DebugRequest keeps it normalized.
    generator_->Check(request);
    EXPECT_TRUE(log->Contains(LogType::Log,
                              "LayerIndex:5 PointIndex:0 LayerStartIndex:80 GlobalIndex:80 decoded:80"));
    EXPECT_EQ(generator_->DebugRequest(), request.normalized());
    EXPECT_EQ(generator_->DebugResult(), generator_->Distribution().GlobalPointArray[80]);

    // Without an argument the direction is not known beforehand, so the expected index is worked
    // out again from DebugRequest.
    generator_->Check();
    const auto at = generator_->Distribution().Locate(generator_->DebugRequest());
    EXPECT_EQ(generator_->DebugResult(),
              generator_->Distribution().GlobalPointArray[static_cast<std::size_t>(at.GlobalIndex)]);
}

TEST_F(SphereDistributionGeneratorTest, SaveWritesTheShippedAssetAndPutsItInForce) {
    generator_->N = 3;
    generator_->K = 8;
    generator_->Generate();
    ASSERT_TRUE(generator_->SaveToSO());
    EXPECT_EQ(SphereDistributionConfig::Instance().GlobalPointArray.size(),
              static_cast<std::size_t>(generator_->PointsCount));
    // Up is a pole and the last point of the set. Its index, PointsCount - 1, fits the byte as
    // long as a set has at most 256 points.
    EXPECT_EQ(matchnet::NetworkUtils::EncodeNormalizedVector(Vector3::up),
              static_cast<std::uint8_t>(generator_->PointsCount - 1));

    // The shipped asset is the one the save writes for the shipped set.
    generator_->N = SphereDistributionConfig::ShippedN;
    generator_->K = SphereDistributionConfig::ShippedK;
    generator_->Generate();
    ASSERT_TRUE(generator_->SaveToSO());
    EXPECT_EQ(engine::testing::TestFolder::ReadText(folder_ / "Config/SphereDistributionConfig.json"),
              engine::testing::TestFolder::ReadText(std::string(FOX_SOURCE_DIR) +
                                                    "/content/Config/SphereDistributionConfig.json"));
}

TEST_F(SphereDistributionGeneratorTest, ASetTheCodecCannotUseIsNotSaved) {
    core::ScopedCaptureLog log;
    generator_->N = 12;
    generator_->K = 40;
    // Generating so large a set goes through; the limit is applied on saving. One byte can name
    // the indices 0 to 255, hence 256 points. After the refusal no file has been written and the
    // set in force is unchanged.
    generator_->Generate();
    EXPECT_FALSE(generator_->SaveToSO());
    EXPECT_TRUE(log->Contains(
        LogType::Error,
        "The sphere distribution is not saved: a sphere distribution holds at most 256 points"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Config/SphereDistributionConfig.json"));
    EXPECT_EQ(SphereDistributionConfig::Instance().GlobalPointArray.size(), 224u);
}

}  // namespace
}  // namespace fox::rendering
