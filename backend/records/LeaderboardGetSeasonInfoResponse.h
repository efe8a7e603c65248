/*
 * Declares the reply that names the season both by a string identifier and by a number.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The current leaderboard season.
class LeaderboardGetSeasonInfoResponse : public rt::Object {
    FOX_CLASS(LeaderboardGetSeasonInfoResponse, "S.LeaderboardGetSeasonInfoResponse", rt::Object)
public:
    // Null until set, whereas SeasonIndex starts at 0, so only this member shows an unfilled
    // reply.
    rt::Nullable<std::string> SeasonId;
    std::int32_t SeasonIndex = 0;
    FOX_RECORD(LeaderboardGetSeasonInfoResponse, FOX_KEY(1, SeasonId), FOX_KEY(2, SeasonIndex))
};

}  // namespace fox::S
