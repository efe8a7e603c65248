/*
 * Declares the reply with a leaderboard's top, shaped like the chunk reply but kept as a separate
 * type.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/records/LeaderboardRecord.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// A leaderboard's top lines.
class LeaderboardGetRankTopResponse : public rt::Object {
    FOX_CLASS(LeaderboardGetRankTopResponse, "S.LeaderboardGetRankTopResponse", rt::Object)
public:
    // A new reply holds an empty list, yet the member can still be set to null.
    rt::Nullable<std::vector<std::shared_ptr<S::LeaderboardRecord>>> Records =
        std::vector<std::shared_ptr<S::LeaderboardRecord>>{};
    FOX_RECORD(LeaderboardGetRankTopResponse, FOX_KEY(1, Records))
};

}  // namespace fox::S
