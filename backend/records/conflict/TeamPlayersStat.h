#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::backend::conflict {

// Counts of players and of generals by team, in the order of Teams.
class TeamPlayersStat : public rt::Object {
    FOX_CLASS(TeamPlayersStat, "ServerShared.GlobalConflict.TeamPlayersStat", rt::Object)
public:
    rt::Nullable<std::string> ConflictId;
    rt::Nullable<std::vector<rt::Nullable<std::string>>> Teams;
    rt::Nullable<std::vector<std::int32_t>> PlayersCount;
    rt::Nullable<std::vector<std::int32_t>> GeneralsCount;
    FOX_RECORD(TeamPlayersStat, FOX_KEY(0, ConflictId), FOX_KEY(1, Teams), FOX_KEY(2, PlayersCount),
               FOX_KEY(3, GeneralsCount))
};

}  // namespace fox::backend::conflict
