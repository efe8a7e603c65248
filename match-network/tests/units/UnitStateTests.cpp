/*
 * Checks the per-unit state that a match keeps: health and armor worked out from running totals,
 * kills in a row judged by count and by time, and what a death clears. The health tests draw their
 * limits from a small table of two equipment sets. The achievement tests keep their own shared
 * pointers to the data they hand to the state, so they can see the reset that OnDead makes through
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "match-network/protocol/units/AchievementsProgressState.h"
#include "match-network/protocol/units/DamageableHealthState.h"
#include "runtime/DateTime.h"
#include "runtime/Nullable.h"
#include "runtime/TimeSpan.h"

namespace fox::matchnet::protocol {
namespace {

// Set 1 gives 100 health and 40 armor, set 2 gives 150 and 60. The last argument equips set 1, and
// there is no set 3, which the end of the health test relies on.
std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> HealthTable() {
    shared::protocol::MaxHealthEquipmentMapData::MapType map;
    map.Add(1, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 40.0f));
    map.Add(2, std::make_shared<shared::protocol::MaxHealthData>(150.0f, 60.0f));
    return std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(map), 1);
}

TEST(DamageableHealthStateTest, RunningTotals) {
    DamageableHealthState state(std::make_shared<shared::protocol::IdIntData>(10), 1, HealthTable(),
                                shared::protocol::DriverType::Bot);
    EXPECT_EQ(state.MaxHealth, 100.0f);
    EXPECT_EQ(state.MaxArmor, 40.0f);
    EXPECT_FALSE(state.Dead);
    state.HealAmount = 20;
    state.HealthDamageAmount = 50;
    state.ArmorDamageAmount = 15;
    // Current values are derived from the maximum and the totals: 100 + 20 - 50 = 70 health and 40
    // - 15 = 25 armor.
    EXPECT_EQ(state.CurrentHealth(), 70.0f);
    EXPECT_EQ(state.CurrentArmor(), 25.0f);

    state.MaxHealthEquipmentMapData->EquippedSetId = 2;
    // Changing the set id alone is not the whole step: ChangeEquipment then takes the new
    // maximums. The totals stay, so health becomes 150 + 20 - 50 = 120 and armor 60 - 15 = 45.
    state.ChangeEquipment();
    EXPECT_EQ(state.CurrentHealth(), 120.0f);
    EXPECT_EQ(state.HealthDamageAmount, 50.0f);
    EXPECT_EQ(state.CurrentArmor(), 45.0f);

    auto killer = std::make_shared<shared::protocol::IdIntData>(21);
    state.OnDead(killer);
    EXPECT_TRUE(state.Dead);
    EXPECT_EQ(state.Killer, killer);

    // An id that the table lacks must throw rather than leave the unit with made-up limits.
    state.MaxHealthEquipmentMapData->EquippedSetId = 3;
    EXPECT_THROW(state.ChangeEquipment(), std::out_of_range);
}

// Builds a row with no kills yet that needs count kills, with at most maxGapSeconds between them.
std::shared_ptr<KillInRowData> Row(int count, double maxGapSeconds) {
    auto config = std::make_shared<matchnet::match::KillInRowDataConfig>();
    config->KillInRowCountForComplete = count;
    config->MaxTimeBetweenForComplete = rt::TimeSpan::FromSeconds(maxGapSeconds);
    return std::make_shared<KillInRowData>(config);
}

TEST(KillInRowDataTest, CompleteByCountAndByTime) {
    const rt::DateTime start(2026, 1, 1);
    // The two kills below lie 2.5 seconds apart, so a limit of 3 accepts them and a limit of 2
    // does not, while the count is reached in both runs.
    for (double gap : {3.0, 2.0}) {
        auto row = Row(2, gap);
        row->KillTimes.push_back(start.AddSeconds(10.0));
        EXPECT_FALSE(row->IsCompleteByCount());
        EXPECT_FALSE(row->IsCompleteByTime());
        row->KillTimes.push_back(start.AddSeconds(12.5));
        EXPECT_TRUE(row->IsCompleteByCount()) << gap;
        EXPECT_EQ(row->IsCompleteByTime(), gap == 3.0) << gap;
    }
}

TEST(AchievementsProgressStateTest, DeathResetsSeriesRowsAndAssistsOnly) {
    auto seriesConfig = std::make_shared<matchnet::match::KillSeriesDataConfig>();
    seriesConfig->KillCountForComplete = 3;
    auto series = std::make_shared<KillSeriesData>(seriesConfig);
    // Four kills against a goal of three: a series past its goal still counts as complete.
    series->KillCount = 4;
    series->IsAwarded = true;
    EXPECT_TRUE(series->IsComplete());
    auto row = Row(2, 3.0);
    row->KillTimes.push_back(rt::DateTime(2026, 1, 1));
    row->IsAwarded = true;

    AchievementsProgressState state(std::make_shared<shared::protocol::IdIntData>(10));
    state.KillSeriesAchievementData =
        std::make_shared<KillSeriesAchievementData>(std::vector<std::shared_ptr<KillSeriesData>>{series});
    state.KillInRowAchievementsData =
        std::make_shared<KillInRowAchievementData>(std::vector<std::shared_ptr<KillInRowData>>{row});
    state.AssistAchievementData = std::make_shared<AssistAchievementData>(100.0f);
    state.AssistAchievementData->ReceivedDamage.Add(std::make_shared<shared::protocol::IdIntData>(3), 25.0f);
    state.RevengeAchievementData = std::make_shared<RevengeAchievementData>();
    state.RevengeAchievementData->KillersForRevenge.Add(std::make_shared<shared::protocol::IdIntData>(4), 2);
    state.BullyAchievementData = std::make_shared<BullyAchievementData>();
    state.BullyAchievementData->Victims.Add(std::make_shared<shared::protocol::IdIntData>(5), 3);

    // Progress that belongs to one life goes: the series count, the kill times, both awarded flags
    // and the damage received for assists. The killers to take revenge on and the bully victims
    // outlive the death.
    state.OnDead();
    EXPECT_EQ(series->KillCount, 0);
    EXPECT_FALSE(series->IsAwarded);
    EXPECT_TRUE(row->KillTimes.empty());
    EXPECT_FALSE(row->IsAwarded);
    EXPECT_EQ(state.AssistAchievementData->ReceivedDamage.size(), 0u);
    EXPECT_EQ(state.RevengeAchievementData->KillersForRevenge.size(), 1u);
    EXPECT_EQ(state.BullyAchievementData->Victims.size(), 1u);

    // No achievement data is assigned here, and OnDead needs it: it throws instead of skipping
    // what is unset.
    AchievementsProgressState unset(std::make_shared<shared::protocol::IdIntData>(11));
    EXPECT_THROW(unset.OnDead(), rt::NullReferenceException);
}

}  // namespace
}  // namespace fox::matchnet::protocol
