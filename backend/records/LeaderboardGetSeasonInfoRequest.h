#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the current season (no fields).
class LeaderboardGetSeasonInfoRequest : public rt::Object {
    FOX_CLASS(LeaderboardGetSeasonInfoRequest, "S.LeaderboardGetSeasonInfoRequest", rt::Object)
public:
    FOX_RECORD(LeaderboardGetSeasonInfoRequest)
};

}  // namespace fox::S
