#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/utils/InvalidOperationException.h"
#include "match-network/protocol/configs/ConfigsTypesMapBuilder.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfig.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/configs/TimeConfig.h"
#include "match-network/protocol/configs/achievements/AchievementProcessorsConfigsLibrary.h"
#include "match-network/protocol/configs/achievements/AssistAchievementProcessorConfig.h"
#include "match-network/protocol/configs/achievements/BullyProcessorConfig.h"
#include "match-network/protocol/configs/achievements/IsEqualsCondition.h"
#include "match-network/protocol/configs/achievements/IsGreatherCondition.h"
#include "match-network/protocol/configs/achievements/RevengeProcessorConfig.h"

namespace fox::matchnet::match {
namespace {

TEST(ConfigLogicTest, TheKeyMapsHoldTheElevenKeyedRecords) {
    auto typesKeys = ConfigsTypesMapBuilder::BuildConfigsTypesKeysMap();
    auto keysTypes = ConfigsTypesMapBuilder::BuildConfigsKeysTypesMap();
    EXPECT_EQ(typesKeys.Count(), 11u);
    EXPECT_EQ(keysTypes.Count(), 11u);
    EXPECT_EQ(typesKeys.at(&rt::TypeOf<MatchData>()), "MatchData");
    EXPECT_EQ(typesKeys.at(&rt::TypeOf<PointsConfigAllMods>()), "Points");
    EXPECT_FALSE(typesKeys.ContainsKey(&rt::TypeOf<PointsConfig>()));
    EXPECT_EQ(keysTypes.at("AchievementProcessorsConfig"),
              &rt::TypeOf<AchievementProcessorsConfigsLibrary>());

    std::vector<std::string> keys;
    for (const auto& [key, type] : keysTypes) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"AI", "AchievementProcessorsConfig", "TenderConfig",
                                              "ControlPoints", "Health", "Item", "MatchData", "Points",
                                              "PointsValues", "Spawn", "Time"}));
}

TEST(ConfigLogicTest, AKeyTwoRecordsShareIsAnError) {
    const ConfigKeyBinding bindings[] = {{"Time", &rt::TypeOf<TimeConfig>()},
                                         {"Time", &rt::TypeOf<MatchData>()}};
    EXPECT_THROW(ConfigsTypesMapBuilder::BuildConfigsKeysTypesMap(bindings), std::invalid_argument);
    EXPECT_EQ(ConfigsTypesMapBuilder::BuildConfigsTypesKeysMap(bindings).Count(), 2u);
}

TEST(ConfigLogicTest, GetConfigReturnsTheFirstOfItsType) {
    auto first = std::make_shared<BullyProcessorConfig>(1);
    AchievementProcessorsConfigsLibrary library(
        AchievementProcessorsConfigsLibrary::ConfigList{std::make_shared<AssistAchievementProcessorConfig>(),
                                                        first, std::make_shared<BullyProcessorConfig>(2)});
    EXPECT_EQ(library.GetConfig<BullyProcessorConfig>(), first);
    EXPECT_EQ(library.GetConfig<AchievementProcessorConfig>(), (*library.Configs)[0]);
    EXPECT_THROW(library.GetConfig<RevengeProcessorConfig>(), core::InvalidOperationException);
    library.Configs = nullptr;
    EXPECT_THROW(library.GetConfig<BullyProcessorConfig>(), std::invalid_argument);
}

TEST(ConfigLogicTest, ConditionsTestTheirOperand) {
    IsGreatherCondition atLeastTwo(2);
    EXPECT_TRUE(atLeastTwo.IsOk(2));
    EXPECT_TRUE(atLeastTwo.IsOk(5));
    EXPECT_FALSE(atLeastTwo.IsOk(1));
    IsEqualsCondition one(1);
    EXPECT_TRUE(one.IsOk(1));
    EXPECT_FALSE(one.IsOk(2));
    EXPECT_FALSE(one.IsOk(0));
}

}  // namespace
}  // namespace fox::matchnet::match
