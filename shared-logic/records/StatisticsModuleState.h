/*
 * Keeps the player's match statistics as plain counters beside dictionaries of counts and a list
 * of single matches. The counters start at zero, while the dictionaries and the list start null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Dictionary.h"
#include "runtime/List.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/modules/AchievementKeysType.h"
#include "shared-logic/records/MatchResult.h"
#include "shared-logic/records/MatchStatistic.h"

namespace fox::shared {

// Match statistics: totals, counts per achievement, match type, result and map, and per-match history.
class StatisticsModuleState : public rt::Object {
    FOX_CLASS(StatisticsModuleState, "CorvidLib.SharedLogic.Modules.StatisticsModuleState", rt::Object)
public:
    // Null is not the same as empty here: test for it before a lookup or an insert, on this and
    // the other nullable members.
    rt::Nullable<rt::Dictionary<AchievementKeysType, std::int32_t>> Achievements;
    rt::Nullable<rt::Dictionary<std::uint8_t, std::int32_t>> PlayedMatchType;
    std::int32_t MatchCount = 0;
    rt::Nullable<rt::Dictionary<MatchResult, std::int32_t>> PlayedMatchResults;
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    std::int32_t Assists = 0;
    // The elements are shared pointers, so an entry can itself be null.
    rt::Nullable<rt::List<std::shared_ptr<MatchStatistic>>> MatchStatisticsHistory;
    rt::Nullable<rt::Dictionary<std::uint8_t, std::int32_t>> PlayedMap;
    // A member is stored under its number, so existing keys must keep their meaning; 9 is the next
    // free one.
    FOX_RECORD(StatisticsModuleState, FOX_KEY(0, Achievements), FOX_KEY(1, PlayedMatchType),
               FOX_KEY(2, MatchCount), FOX_KEY(3, PlayedMatchResults), FOX_KEY(4, Kills), FOX_KEY(5, Deaths),
               FOX_KEY(6, Assists), FOX_KEY(7, MatchStatisticsHistory), FOX_KEY(8, PlayedMap))
};

}  // namespace fox::shared
