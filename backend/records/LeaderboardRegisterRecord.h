/*
 * Declares the request that submits a score under a leaderboard type, with a display name and
 * social account.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Registers a leaderboard score.
class LeaderboardRegisterRecord : public rt::Object {
    FOX_CLASS(LeaderboardRegisterRecord, "S.LeaderboardRegisterRecord", rt::Object)
public:
    // A double here, while LeaderboardRecord lists scores as 32-bit integers, so a fraction such
    // as 10.5 can't come back intact.
    double Score = 0;
    rt::Nullable<std::string> Type;
    rt::Nullable<std::string> Name;
    rt::Nullable<std::string> FacebookId;
    bool Add = false;
    FOX_RECORD(LeaderboardRegisterRecord, FOX_KEY(1, Score), FOX_KEY(2, Type), FOX_KEY(3, Name),
               FOX_KEY(4, FacebookId), FOX_KEY(5, Add))
};

}  // namespace fox::S
