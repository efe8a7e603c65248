/*
 * Declares the request for a leaderboard chunk, with an optional choice of league.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the top chunk of a league.
class LeaderboardGetRankTopChunk : public rt::Object {
    FOX_CLASS(LeaderboardGetRankTopChunk, "S.LeaderboardGetRankTopChunk", rt::Object)
public:
    rt::Nullable<std::string> Type;
    std::int32_t LeagueIndex = 0;
    // Index 0 is also the default, so this flag tells whether LeagueIndex was given; false is the
    // starting state.
    bool UseLeagueIndex = false;
    FOX_RECORD(LeaderboardGetRankTopChunk, FOX_KEY(1, Type), FOX_KEY(2, LeagueIndex),
               FOX_KEY(3, UseLeagueIndex))
};

}  // namespace fox::S
