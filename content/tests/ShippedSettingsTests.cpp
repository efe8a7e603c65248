#include <gtest/gtest.h>

#include <string>

#include "battle/common/settings/GameplaySettings.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"

// The settings assets of the content, as the battle reads them.
namespace fox::content {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace shipped_settings_tests {

class ShippedSettingsTest : public core::testing::CoreEngineTest {
protected:
    ShippedSettingsTest() { engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content"); }
};

// Without its asset a blow reaches nothing: the melee aim would never find a target in front of it.
TEST_F(ShippedSettingsTest, ABlowReachesAUnitAtArmsLengthInFrontAndLandsWithinItsSwing) {
    core::SettingsGameService settings;
    settings.Load();
    auto melee = settings.GetSettings<battle::MeleeSettings>();
    EXPECT_GE(melee->MinDistance(), 1.5f);
    EXPECT_GT(melee->MinAngle(), 0.0f);
    EXPECT_GT(melee->DelayBeforeAttack(), 0.0f);
    EXPECT_GT(melee->Time(), melee->DelayBeforeAttack());
}

}  // namespace shipped_settings_tests
}  // namespace fox::content
