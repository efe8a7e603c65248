#pragma once

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the player's rank in the league.
class LeaguePlayerLeagueRankRequest : public rt::Object {
    FOX_CLASS(LeaguePlayerLeagueRankRequest, "S.LeaguePlayerLeagueRankRequest", rt::Object)
public:
    rt::Guid PlayerId;
    FOX_RECORD(LeaguePlayerLeagueRankRequest, FOX_KEY(0, PlayerId))
};

}  // namespace fox::S
