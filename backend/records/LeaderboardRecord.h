#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// One leaderboard line. Scores are registered as doubles but listed as integers; `UserId` is the
// player's identifier in its 16-byte binary form.
class LeaderboardRecord : public rt::Object {
    FOX_CLASS(LeaderboardRecord, "S.LeaderboardRecord", rt::Object)
public:
    std::int32_t Rank = 0;
    rt::Nullable<std::string> Name;
    std::int32_t Score = 0;
    rt::Nullable<rt::Bytes> UserId;
    rt::Nullable<std::string> FacebookId;
    FOX_RECORD(LeaderboardRecord, FOX_KEY(1, Rank), FOX_KEY(2, Name), FOX_KEY(3, Score), FOX_KEY(4, UserId),
               FOX_KEY(5, FacebookId))
};

}  // namespace fox::S
