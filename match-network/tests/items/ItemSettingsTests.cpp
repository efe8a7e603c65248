/*
 * Checks that item settings arrive both through the settings service, from the sample content, and
 * straight from JSON text. The direct reads show which values survive when members are absent and
 * what happens when a stat number is not known.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/settings/SettingsGameService.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/items/ItemStatSettings.h"
#include "match-network/items/UpgradeSettings.h"
#include "runtime/Json.h"

namespace fox::matchnet {
namespace {

class ItemSettingsTest : public core::testing::CoreEngineTest {};

TEST_F(ItemSettingsTest, TheSampleAssetsComeThroughTheSettingsService) {
    // The root has to point at the content before Load, which reads the assets from there.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    core::SettingsGameService settings;
    settings.Load();
    auto stats = settings.GetSettings<ItemStatSettings>();
    ASSERT_FALSE(stats->ItemStats.empty());
    EXPECT_EQ(stats->ItemStats.front().GroupStart, "Weapon/Ranged");
    EXPECT_EQ(stats->ItemStats.front().Stats.front(), StatType::Damage);
    // Asking twice gives the same shared object, so callers share one instance of the settings.
    EXPECT_EQ(settings.GetSettings<ItemStatSettings>(), stats);
    EXPECT_FALSE(settings.GetSettings<UpgradeSettings>()->CompatibleGroups.empty());
}

TEST_F(ItemSettingsTest, AbsentMembersKeepTheDefaultsAndAnUnknownStatFailsTheAsset) {
    ItemStatSettings stats;
    stats.ReadJson(nlohmann::json::object());
    EXPECT_FLOAT_EQ(stats.ProgressDuration, 1.0f);
    EXPECT_TRUE(stats.ItemStats.empty());

    // The numbers map to stats one by one and keep their order: 8 becomes Armor and 7 becomes HP,
    // without sorting.
    stats.ReadJson(nlohmann::json::parse(R"({"ItemStats": [{"GroupStart": "Equipment", "Stats": [8, 7]}]})"));
    ASSERT_EQ(stats.ItemStats.size(), 1u);
    EXPECT_EQ(stats.ItemStats[0].Stats, (std::vector<StatType>{StatType::Armor, StatType::HP}));

    // 10 is outside the known stats, so the read throws out_of_range. The asset still holds one
    // entry afterwards.
    EXPECT_THROW(stats.ReadJson(nlohmann::json::parse(R"({"ItemStats": [{"Stats": [10]}]})")),
                 std::out_of_range);
    EXPECT_EQ(stats.ItemStats.size(), 1u);
}

}  // namespace
}  // namespace fox::matchnet
