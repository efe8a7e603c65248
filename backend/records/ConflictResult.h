/*
 * Declares the record that reports how a conflict ended for the player: the winning team, the
 * player's own team, place and sector, the per-team points and two reward identifiers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/records/ConflictResultPoints.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The player's outcome of a finished conflict.
class ConflictResult : public rt::Object {
    FOX_CLASS(ConflictResult, "S.ConflictResult", rt::Object)
public:
    rt::Nullable<std::string> ConflictId;
    rt::Nullable<std::string> WinnerTeam;
    rt::Nullable<std::string> MyTeam;
    // Place and sector are plain integers, so an unset value reads as 0 and can't be told from a
    // real 0.
    std::int32_t MyPlace = 0;
    std::int32_t MySector = 0;
    // Starts null rather than empty, so check for null before iterating.
    rt::Nullable<std::vector<std::shared_ptr<S::ConflictResultPoints>>> ResultPoints;
    rt::Nullable<std::string> TeamRewardId;
    rt::Nullable<std::string> LeaderboardRewardId;
    FOX_RECORD(ConflictResult, FOX_KEY(0, ConflictId), FOX_KEY(1, WinnerTeam), FOX_KEY(2, MyTeam),
               FOX_KEY(3, MyPlace), FOX_KEY(4, MySector), FOX_KEY(5, ResultPoints), FOX_KEY(6, TeamRewardId),
               FOX_KEY(7, LeaderboardRewardId))
};

}  // namespace fox::S
