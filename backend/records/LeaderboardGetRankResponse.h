#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// The player's place on a leaderboard; `UserFound` is false when the player has none.
class LeaderboardGetRankResponse : public rt::Object {
    FOX_CLASS(LeaderboardGetRankResponse, "S.LeaderboardGetRankResponse", rt::Object)
public:
    std::int32_t Rank = 0;
    bool UserFound = false;
    FOX_RECORD(LeaderboardGetRankResponse, FOX_KEY(1, Rank), FOX_KEY(2, UserFound))
};

}  // namespace fox::S
