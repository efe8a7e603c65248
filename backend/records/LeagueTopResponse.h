#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/records/LeaguePlayerInfo.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// The league top and the asking player's place in it.
class LeagueTopResponse : public rt::Object {
    FOX_CLASS(LeagueTopResponse, "S.LeagueTopResponse", rt::Object)
public:
    rt::Nullable<std::vector<std::shared_ptr<S::LeaguePlayerInfo>>> Ranks;
    std::int32_t PlayerRank = 0;
    FOX_RECORD(LeagueTopResponse, FOX_KEY(0, Ranks), FOX_KEY(1, PlayerRank))
};

}  // namespace fox::S
