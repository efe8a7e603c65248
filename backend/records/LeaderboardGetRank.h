/*
 * Declares the request for a rank on the leaderboard that Type selects; no player identifier is
 * among its fields.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the player's rank.
class LeaderboardGetRank : public rt::Object {
    FOX_CLASS(LeaderboardGetRank, "S.LeaderboardGetRank", rt::Object)
public:
    rt::Nullable<std::string> Type;
    FOX_RECORD(LeaderboardGetRank, FOX_KEY(1, Type))
};

}  // namespace fox::S
