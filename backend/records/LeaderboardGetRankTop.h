/*
 * Declares the request for part of a leaderboard, giving both an amount and a pair of bounds.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for a range of the top.
class LeaderboardGetRankTop : public rt::Object {
    FOX_CLASS(LeaderboardGetRankTop, "S.LeaderboardGetRankTop", rt::Object)
public:
    rt::Nullable<std::string> Type;
    // Nothing here ties Amount to From and To; the sender sets all three itself.
    std::int32_t Amount = 0;
    std::int32_t From = 0;
    std::int32_t To = 0;
    FOX_RECORD(LeaderboardGetRankTop, FOX_KEY(1, Type), FOX_KEY(2, Amount), FOX_KEY(3, From), FOX_KEY(4, To))
};

}  // namespace fox::S
