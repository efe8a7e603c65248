/*
 * Declares the reply to a chunk request, which wraps a list of shared LeaderboardRecord objects.
 */
#pragma once

#include <memory>
#include <vector>

#include "backend/records/LeaderboardRecord.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The lines of one leaderboard chunk.
class LeaderboardGetRankTopChunkResponse : public rt::Object {
    FOX_CLASS(LeaderboardGetRankTopChunkResponse, "S.LeaderboardGetRankTopChunkResponse", rt::Object)
public:
    // Starts as an empty list rather than null, though the type still allows null, so a reader
    // must handle both.
    rt::Nullable<std::vector<std::shared_ptr<S::LeaderboardRecord>>> Records =
        std::vector<std::shared_ptr<S::LeaderboardRecord>>{};
    FOX_RECORD(LeaderboardGetRankTopChunkResponse, FOX_KEY(1, Records))
};

}  // namespace fox::S
