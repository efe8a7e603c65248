#pragma once

#include <cstdint>
#include <memory>

#include "backend/records/LeaguePlayerInfo.h"
#include "platform/codec/Record.h"
#include "runtime/DateTime.h"
#include "runtime/Object.h"

namespace fox::S {

// The registered player and the current season; the season bounds are UTC.
class LeagueRegisterResponse : public rt::Object {
    FOX_CLASS(LeagueRegisterResponse, "S.LeagueRegisterResponse", rt::Object)
public:
    std::shared_ptr<S::LeaguePlayerInfo> PlayerInfo;
    std::int32_t CurrentSeason = 0;
    rt::DateTime SeasonStart;
    rt::DateTime SeasonEnd;
    FOX_RECORD(LeagueRegisterResponse, FOX_KEY(0, PlayerInfo), FOX_KEY(1, CurrentSeason),
               FOX_KEY(2, SeasonStart), FOX_KEY(3, SeasonEnd))
};

}  // namespace fox::S
