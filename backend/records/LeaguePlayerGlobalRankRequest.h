#pragma once

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::S {

// Asks for the player's global rank.
class LeaguePlayerGlobalRankRequest : public rt::Object {
    FOX_CLASS(LeaguePlayerGlobalRankRequest, "S.LeaguePlayerGlobalRankRequest", rt::Object)
public:
    rt::Guid PlayerId;
    FOX_RECORD(LeaguePlayerGlobalRankRequest, FOX_KEY(0, PlayerId))
};

}  // namespace fox::S
