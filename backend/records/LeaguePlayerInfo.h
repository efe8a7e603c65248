/*
 * Declares a player's league entry: who the player is, the current season, level and division, the
 * scores, and past seasons' rewards still to be claimed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/SeasonEndInfo.h"
#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A player's standing in the leagues, with the rewards of seasons not yet claimed.
class LeaguePlayerInfo : public rt::Object {
    FOX_CLASS(LeaguePlayerInfo, "S.LeaguePlayerInfo", rt::Object)
public:
    rt::Guid PlayerId;
    rt::Nullable<std::string> FacebookId;
    // Scores here are 64-bit, so copying one into a 32-bit field such as LeaderboardRecord's Score
    // can lose the value.
    std::int64_t Score = 0;
    std::int32_t Season = 0;
    std::int32_t LeagueLevel = 0;
    rt::Guid DivisionId;
    // Null and empty are different values here, so test for null before walking the list.
    rt::Nullable<std::vector<std::shared_ptr<S::SeasonEndInfo>>> UnclaimedRewards;
    rt::Nullable<std::string> Name;
    bool IsBot = false;
    std::int64_t BestScore = 0;
    FOX_RECORD(LeaguePlayerInfo, FOX_KEY(1, PlayerId), FOX_KEY(2, FacebookId), FOX_KEY(3, Score),
               FOX_KEY(4, Season), FOX_KEY(5, LeagueLevel), FOX_KEY(6, DivisionId),
               FOX_KEY(7, UnclaimedRewards), FOX_KEY(8, Name), FOX_KEY(9, IsBot), FOX_KEY(10, BestScore))
};

}  // namespace fox::S
