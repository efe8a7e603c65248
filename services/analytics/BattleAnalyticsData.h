#pragma once

#include <cstdint>
#include <string>

#include "runtime/Nullable.h"
#include "services/analytics/CachedFunc.h"
#include "shared-logic/records/MatchResult.h"

namespace fox::services::analytics {

// One battle's values for its records, each computed once (but BattleNumber, read anew each time);
// the aggregator gives every field its producer.
struct BattleAnalyticsData {
    using Text = rt::Nullable<std::string>;

    CachedFunc<std::int32_t> BotsInMatch;
    CachedFunc<Text> GameMode;
    CachedFunc<std::int32_t> PlayerLevel;
    CachedFunc<std::int32_t> MatchNumberDay;
    CachedFunc<std::int32_t> PlayerPowerTotal;
    CachedFunc<shared::MatchResult> MatchResult;
    CachedFunc<float> KDA;
    CachedFunc<std::int32_t> Assists;
    CachedFunc<std::int32_t> Kills;
    CachedFunc<std::int32_t> Deaths;
    CachedFunc<std::int32_t> MatchLength;
    CachedFunc<float> HeadshotPercent;
    CachedFunc<std::int32_t> PoIcaptured;
    CachedFunc<std::int32_t> MVPstannding;
    CachedFunc<std::int32_t> EnemyPoints;
    CachedFunc<std::int32_t> PlayerPoints;
    CachedFunc<std::int32_t> TeamPoints;
    CachedFunc<std::int32_t> AverageBattlePower;
    CachedFunc<Text> MapId;
    CachedFunc<std::int32_t> ContractsActive;
    CachedFunc<std::int32_t> BattleNumber;
    CachedFunc<std::int32_t> AverageServerPing;
    CachedFunc<Text> Graphics;
    CachedFunc<std::int32_t> AverageFPS;
    CachedFunc<std::int32_t> CriticalFPSCount;
    CachedFunc<float> CriticalFPSЕTime;  // Cyrillic U+0415, as the record's key
};

}  // namespace fox::services::analytics
