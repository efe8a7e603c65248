/*
 * Checks how AISettings hands out bot configurations by team, slot and level. The selection tests
 * start from the same two-band settings, call GetConfig and compare the returned pointer or name,
 * along with the SelectedConfigs records it leaves behind. A choice sticks to its team and slot
 * until Dispose, so the order of calls within a test matters. The last test fills the settings
 * from JSON instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "battle/common/containers/RandomUtils.h"
#include "battle/common/settings/AISettings.h"
#include "core/logging/ScopedCaptureLog.h"
#include "runtime/Json.h"

namespace fox::battle {
namespace {

std::shared_ptr<BotDataConfig> Config(const std::string& name) {
    auto config = std::make_shared<BotDataConfig>();
    config->name = name;
    return config;
}

// Two bands (levels 0-9 and 10-20), two slots each; the second slot of the first band holds two.
AISettings TwoBands() {
    AISettings settings;
    settings.AvailableConfigs = {
        {0, 9, {SlotData{{Config("low0")}}, SlotData{{Config("low1a"), Config("low1b")}}}},
        {10, 20, {SlotData{{Config("high0")}}, SlotData{{Config("high1")}}}},
    };
    return settings;
}

TEST(AISettings, ASlotKeepsItsFirstConfigurationAndEveryChoiceIsRecorded) {
    AISettings settings = TwoBands();
    const auto first = settings.GetConfig(1, 0, "a", 15);
    EXPECT_EQ(first->name, "high0");
    // Level 3 belongs to the low band, yet the same pointer comes back: team 1, slot 0 was settled
    // at level 15, and the new name and level no longer count.
    EXPECT_EQ(settings.GetConfig(1, 0, "b", 3), first);
    EXPECT_EQ(settings.GetConfig(0, 0, "c", 3)->name, "low0");
    // Three calls leave two records, since the repeat for team 1, slot 0 adds none.
    ASSERT_EQ(settings.SelectedConfigs.size(), 2u);
    EXPECT_EQ(settings.SelectedConfigs[0].BotName, "a");
    EXPECT_EQ(settings.SelectedConfigs[0].Level, 15);
    EXPECT_EQ(settings.SelectedConfigs[1].TeamIndex, 0);

    settings.Dispose();
    EXPECT_TRUE(settings.SelectedConfigs.empty());
    // Dispose also forgets the settled slots, so the same team and slot is chosen anew, now at
    // level 3.
    EXPECT_EQ(settings.GetConfig(1, 0, "a", 3)->name, "low0");
}

TEST(AISettings, OverrideAllByServesEveryBotAndIsStillRecorded) {
    AISettings settings = TwoBands();
    settings.OverrideAllBy = Config("override");
    EXPECT_EQ(settings.GetConfig(0, 1, "a", 3), settings.OverrideAllBy);
    // Level 99 lies outside both bands, but the override answers all the same.
    EXPECT_EQ(settings.GetConfig(1, 0, "b", 99), settings.OverrideAllBy);
    ASSERT_EQ(settings.SelectedConfigs.size(), 2u);
    EXPECT_EQ(settings.SelectedConfigs[1].BotDataConfig, settings.OverrideAllBy);
}

TEST(AISettings, TheDrawReachesEveryEntryOfTheSlot) {
    RandomUtils::Seed(7);
    AISettings settings = TwoBands();
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert(settings.GetConfig(0, 1, "bot", 5)->name);
        // Without this the slot would keep its first draw and all 100 rounds would yield one name.
        settings.Dispose();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"low1a", "low1b"}));
}

TEST(AISettings, UncoveredLevelsAndSlotsAreErrorsServedByTheNearest) {
    struct Case {
        std::int32_t level;
        std::int32_t index;
        const char* expected;
    };
    // 50 is above the top band and falls to 10-20, -4 is below the bottom one and falls to 0-9,
    // and slot 7 of a two-slot band falls to its last slot.
    for (const Case c : {Case{50, 0, "high0"}, Case{-4, 0, "low0"}, Case{15, 7, "high1"}}) {
        core::ScopedCaptureLog log;
        AISettings settings = TwoBands();
        EXPECT_EQ(settings.GetConfig(0, c.index, "bot", c.level)->name, c.expected)
            << c.level << "/" << c.index;
        EXPECT_EQ(log->Count(engine::LogType::Error), 1u) << c.level << "/" << c.index;
    }
    core::ScopedCaptureLog log;
    AISettings empty;
    // With no bands to fall back on, the caller still gets a usable configuration instead of null.
    const auto config = empty.GetConfig(0, 0, "bot", 1);
    ASSERT_TRUE(config);
    EXPECT_FLOAT_EQ(config->BotFOV, 150.0f);
    EXPECT_FLOAT_EQ(config->MaxNavTime, 0.5f);
    EXPECT_DOUBLE_EQ(config->MinDistanceToNavPoint, 1.0);
    empty.OverrideAllBy = Config("override");
    EXPECT_EQ(empty.GetConfig(0, 1, "bot", 1), empty.OverrideAllBy);
}

TEST(AISettings, TheAssetReadsBandsSlotsAndTheDirector) {
    AISettings settings;
    // BorrowTaskMinTime and AimForwardRotationSpeedMod are absent here, so the values checked for
    // them below are those a field keeps when the JSON does not mention it.
    settings.ReadJson(nlohmann::json::parse(R"({
        "DirectorConfig": {"NemesisTasksPerTeam": 3, "TaskData": {"BorrowTaskMaxTime": 4}},
        "AvailableConfigs": [{"MinLevel": 0, "MaxLevel": 5,
                              "SlotDatas": [{"BotDataConfigs": [{"name": "x", "BotFOV": 90}]}]}]})"));
    EXPECT_EQ(settings.DirectorConfig.NemesisTasksPerTeam, 3);
    EXPECT_FLOAT_EQ(settings.DirectorConfig.TaskData.BorrowTaskMaxTime, 4.0f);
    EXPECT_FLOAT_EQ(settings.DirectorConfig.TaskData.BorrowTaskMinTime, 0.1f);
    ASSERT_EQ(settings.AvailableConfigs.size(), 1u);
    const auto& config = settings.AvailableConfigs[0].SlotDatas[0].BotDataConfigs[0];
    EXPECT_EQ(config->name, "x");
    EXPECT_FLOAT_EQ(config->BotFOV, 90.0f);
    EXPECT_FLOAT_EQ(config->AimForwardRotationSpeedMod, 15.0f);
    EXPECT_FALSE(settings.OverrideAllBy);
}

}  // namespace
}  // namespace fox::battle
