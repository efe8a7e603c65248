/*
 * Pins the values a default-constructed ClientConfigVersion carries before any JSON is read into
 * it. The tests check the plain records, then the two configs the version builds on request: the
 * points table, made from a list of rows, and the library of achievement processors. A change to a
 * default must be matched here, and the list positions matter as much as the values, since several
 * checks go by index.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "match-network/configs/ClientConfigVersionsLibrary.h"
#include "match-network/protocol/configs/achievements/AssistAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/BullyProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillInRowProcessorConfig.h"
#include "match-network/protocol/configs/achievements/KillSeriesProcessorConfig.h"
#include "match-network/protocol/configs/achievements/RevengeProcessorConfig.h"
#include "match-network/protocol/configs/achievements/SniperAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/StyleProcessorConfig.h"

namespace fox::matchnet {
namespace {

using shared::protocol::DamageResultType;
using shared::protocol::PointType;

// The fields are checked on an untouched version, so a failure here means that a default itself
// has moved.
TEST(ClientConfigVersionDefaults, RecordsHoldTheShippedRules) {
    const ClientConfigVersion version;
    const auto& cp = *version.ControlPointsConfig;
    EXPECT_EQ(cp.PointsPerTick, 1);
    EXPECT_EQ(cp.CapturedPointsToFullCapture, 5);
    EXPECT_EQ(cp.TickMs, 1000);
    EXPECT_EQ(cp.CoolDawnPointsPerTick, 1);
    EXPECT_EQ(cp.CoolDawnPointsMax, 3);
    EXPECT_EQ(cp.TeamPointsAwardPerTick, 2);
    ASSERT_TRUE(cp.Equation);
    EXPECT_FLOAT_EQ(cp.Equation->GetValue(0.0f), 1.01f);
    // At 1 the sum is 146.86, which over 100 gives 1.4686; at 0 only 101 / 100 = 1.01 is left.
    // Checking both ends catches a lost term that the check at 0 alone would miss.
    EXPECT_FLOAT_EQ(cp.Equation->GetValue(1.0f), (101.0f + 55.6f - 10.9f + 1.16f) / 100.0f);
    EXPECT_EQ(version.TimeConfig->GameDurationInSeconds, 420);
    EXPECT_FLOAT_EQ(version.TenderConfig->ProtectionFrom, 0.3f);
    EXPECT_FLOAT_EQ(version.TenderConfig->DamageBuffFrom, 1.3f);
    EXPECT_FLOAT_EQ(version.TenderConfig->DamageBuffTo, 1.05f);
    EXPECT_FLOAT_EQ(version.TenderConfig->MaxBattles, 9.0f);
    EXPECT_FLOAT_EQ(version.TenderConfig->AccuracyDropModTo, 0.0f);
    EXPECT_EQ(version.PointsConfigAllMods->PointCaptureConfig->MaxPointsAmount, 1500);
    EXPECT_EQ(version.PointsConfigAllMods->TeamDeathMatchConfig->MaxPointsAmount, 50);
    EXPECT_FLOAT_EQ(version.HealthSynchronizationConfig->HealthSynchronizationIntervalInSeconds, 0.1f);
    EXPECT_EQ(version.SpawnConfig->SpawnTimeoutMs, 10000);
    EXPECT_EQ(version.SpawnConfig->ImmortalityTimeMs, 5000);
    EXPECT_EQ(version.AiConfig->MinRespawnDelayMs, 3000);
    EXPECT_EQ(version.AiConfig->MaxRespawnDelayMs, 5000);
}

// Each call of PointsValuesConfig must build a new dictionary, so that a caller who edits its copy
// cannot change what others hold or what later calls return.
TEST(ClientConfigVersionDefaults, PointsValuesAreFreshOnEveryReadAndSkipTheUnlistedTypes) {
    const ClientConfigVersion version;
    ASSERT_EQ(version._PointsValuesDictionary.size(), 32u);
    // Priority follows the row's position, 0 to 31, so inserting or moving a row means renumbering
    // those after it.
    for (std::size_t i = 0; i < version._PointsValuesDictionary.size(); ++i)
        EXPECT_EQ(version._PointsValuesDictionary[i].PointData.Priority, static_cast<std::int32_t>(i));

    const auto first = version.PointsValuesConfig();
    const auto second = version.PointsValuesConfig();
    ASSERT_NE(first, second);
    EXPECT_EQ(first->Dictionary->size(), second->Dictionary->size());
    // With equal sizes, finding the values of every key of the first in the second shows the two
    // tables to be the same.
    for (const auto& [type, data] : *first->Dictionary) {
        EXPECT_EQ((*second->Dictionary)[type].Value, data.Value);
        EXPECT_EQ((*second->Dictionary)[type].Priority, data.Priority);
    }
    (*first->Dictionary)[PointType::Suicide].Value = 99;
    // The 99 was written to the first table only; a new read still gives the default of -5.
    EXPECT_EQ((*version.PointsValuesConfig()->Dictionary)[PointType::Suicide].Value, -5);
    EXPECT_EQ((*second->Dictionary)[PointType::Daddy].Value, 300);
    EXPECT_EQ((*second->Dictionary)[PointType::CapturePointToNeutral].Priority, 31);
    // These types are deliberately tested as absent keys, since reading a value could not tell a
    // missing row from one that holds zero.
    for (PointType absent :
         {PointType::None, PointType::Abuser, PointType::Sniper, PointType::Defender, PointType::Attacker})
        EXPECT_FALSE(second->Dictionary->ContainsKey(absent)) << static_cast<int>(absent);
}

TEST(ClientConfigVersionDefaults, FeatDetectorsComeInOrderWithTheirLists) {
    const ClientConfigVersion version;
    const auto library = version.AchievementProcessorsConfigsLibrary();
    ASSERT_TRUE(library->Configs);
    ASSERT_EQ(library->Configs->size(), 7u);
    // The library keeps the version's own order, so its first entry is the version's first entry.
    EXPECT_EQ((*library->Configs)[0], version._AchievementProcessorConfigs[0]);

    const auto assist = library->GetConfig<matchnet::match::AssistAchievementProcessorConfig>();
    EXPECT_FLOAT_EQ(assist->CriticalAssistDamageThreshold, 0.5f);
    EXPECT_FLOAT_EQ(assist->MinimalAssistDamageThreshold, 0.2f);
    EXPECT_EQ(library->GetConfig<matchnet::match::BullyProcessorConfig>()->KillCount, 3);
    EXPECT_EQ(library->GetConfig<matchnet::match::RevengeProcessorConfig>()->KillCount, 2);
    EXPECT_FLOAT_EQ(
        library->GetConfig<matchnet::match::SniperAchievementProcessorConfig>()->SniperDistanceThreshold,
        35.0f);

    const auto& styles = *library->GetConfig<matchnet::match::StyleProcessorConfig>()->Styles;
    ASSERT_EQ(styles.size(), 8u);
    EXPECT_EQ(styles[1]->DamageResultType, DamageResultType::GrenadeKill);
    EXPECT_EQ(styles[1]->AwardType, PointType::BoomMaster);
    EXPECT_EQ(styles[7]->AwardType, PointType::WildWest);
    // One row per count, with the answers expected from two different conditions: styles[1] wants
    // two or more, styles[2] exactly one.
    struct Case {
        std::int32_t count;
        bool atLeastTwo;
        bool equalsOne;
    };
    // The counts sit around the boundary: 1 passes only the second condition, 2 and 3 only the
    // first. A condition that meant "exactly two" would be caught by the 3.
    for (const Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, true, false}}) {
        EXPECT_EQ(styles[1]->Condition->IsOk(c.count), c.atLeastTwo) << c.count;
        EXPECT_EQ(styles[2]->Condition->IsOk(c.count), c.equalsOne) << c.count;
    }

    const auto& rows = *library->GetConfig<matchnet::match::KillInRowProcessorConfig>()->KillInRowDataConfigs;
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows run without a gap from 2 kills at index 0 to 6 kills at index 4, and each
        // allows five seconds between kills.
        EXPECT_EQ(rows[i]->KillInRowCountForComplete, static_cast<std::int32_t>(i + 2));
        EXPECT_EQ(rows[i]->MaxTimeBetweenForComplete, rt::TimeSpan::FromSeconds(5));
        // Only the last row is cycled; a new row added after it would have to take over the flag.
        EXPECT_EQ(rows[i]->IsCycled, i == 4);
    }
    EXPECT_EQ(rows[4]->PointType, PointType::Incredible);

    const auto& series = *library->GetConfig<matchnet::match::KillSeriesProcessorConfig>()->KillSeriesConfigs;
    ASSERT_EQ(series.size(), 7u);
    EXPECT_EQ(series[0]->KillCountForComplete, 5);
    EXPECT_EQ(series[6]->PointsType, PointType::Daddy);
    EXPECT_EQ(series[6]->KillCountForComplete, 31);
    // The same rule as for the kills in a row: of the seven series, the flag is set on the last,
    // the one for 31 kills.
    for (std::size_t i = 0; i < series.size(); ++i) EXPECT_EQ(series[i]->IsCycled, i == 6);
}

TEST(ClientConfigVersionDefaults, ARepeatedPointTypeIsRefused) {
    ClientConfigVersion version;
    // Suicide already has a row among the defaults, so this one makes the key appear twice. The
    // list itself accepts it; the error comes when PointsValuesConfig builds the dictionary, and
    // neither value silently wins.
    version._PointsValuesDictionary.push_back({PointType::Suicide, matchnet::match::PointData(1, 99)});
    EXPECT_THROW(version.PointsValuesConfig(), std::invalid_argument);
}

}  // namespace
}  // namespace fox::matchnet
