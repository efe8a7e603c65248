#include <gtest/gtest.h>

#include <memory>

#include "battle/hud/feedback/LowHpWarning.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"

namespace fox::battle::testing {
namespace {

using hud::DamageFeedBackProcessor;
using hud::LowHpHealthBarProcessor;
using hud::LowHpHealthBarView;

TEST(DamageFeedBackProcessorTest, OnlyADropOfMoreThanThreePointsInAFrameFlashesAndCorrectionsAreSilent) {
    int flashes = 0;
    DamageFeedBackProcessor health([&flashes] { ++flashes; });
    health.Update(-3, 100);  // 3 points: no flash
    EXPECT_EQ(flashes, 0);
    health.Update(-5, 100);  // 2 more
    EXPECT_EQ(flashes, 0);
    health.Update(-9, 100);  // two small hits of one frame: 4 together
    EXPECT_EQ(flashes, 1);
    health.Update(-9, 100);
    health.Update(-4, 100);  // a heal never flashes
    EXPECT_EQ(flashes, 1);
    // A server correction moves the reference without a flash; the next frame compares with it.
    health.SilentUpdate(-40, 100);
    EXPECT_FLOAT_EQ(health.PreviousT(), 0.6f);
    health.Update(-42, 100);
    EXPECT_EQ(flashes, 1);
    health.Update(-50, 100);
    EXPECT_EQ(flashes, 2);

    // No armour: no maximum, never a flash, and the reference stays 1.
    int armourFlashes = 0;
    DamageFeedBackProcessor armour([&armourFlashes] { ++armourFlashes; });
    for (float drop : {0.0f, -10.0f, -50.0f}) EXPECT_FLOAT_EQ(armour.Update(drop, 0), 1.0f);
    armour.SilentUpdate(-20, 0);
    EXPECT_EQ(armourFlashes, 0);
    EXPECT_FLOAT_EQ(armour.PreviousT(), 1.0f);
}

class LowHpWarningTest : public core::testing::CoreEngineTest {
protected:
    LowHpWarningTest() {
        settings->WarningCurve = engine::AnimationCurve::Linear(0, 0.25f, 1, 1);
        for (LowHpHealthBarView** view : {&bar, &heal}) {
            auto* object = engine::GameObject::Create("Warning");
            *view = object->AddComponent<LowHpHealthBarView>();
            (*view)->CanvasGroup =
                engine::Ref<engine::CanvasGroup>(object->AddComponent<engine::CanvasGroup>());
            (*view)->set_Alpha(0);
        }
    }
    std::shared_ptr<hud::LowHPWarningSettings> settings = std::make_shared<hud::LowHPWarningSettings>();
    LowHpHealthBarView* bar = nullptr;
    LowHpHealthBarView* heal = nullptr;
};

TEST_F(LowHpWarningTest, BelowFortyPercentThePulseStartsAtTheCurvesBeginningAndHealingClearsBoth) {
    LowHpHealthBarProcessor warning(bar, heal, settings);
    warning.Update(-60, 100, 2, 0.25f);  // exactly 40 %
    EXPECT_FALSE(warning.IsActive());
    EXPECT_EQ(bar->Alpha(), 0.0f);

    warning.Update(-60.5f, 100, 2, 0.25f);  // just below: the curve's start
    EXPECT_TRUE(warning.IsActive());
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(heal->Alpha(), 0.25f * 0.6f);
    warning.Update(-61, 100, 0, 0.25f);  // no kits: the heal warning keeps its opacity
    EXPECT_NEAR(bar->Alpha(), 0.25f + 0.75f * 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(heal->Alpha(), 0.25f * 0.6f);

    warning.Update(-20, 100, 2, 0.25f);  // healed above 40 %: both off at once
    EXPECT_FALSE(warning.IsActive());
    EXPECT_EQ(bar->Alpha(), 0.0f);
    EXPECT_EQ(heal->Alpha(), 0.0f);

    // Without a maximum the warning stays off rather than reading a division by it.
    warning.Update(-10, 0, 2, 0.25f);
    EXPECT_FALSE(warning.IsActive());
}

}  // namespace
}  // namespace fox::battle::testing
