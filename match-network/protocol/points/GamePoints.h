/*
 * Keeps one TeamPoints per team index and passes a query on to the entry of the team asked for. No
 * total is stored, so each call sums the team's clients anew.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/points/TeamPoints.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"

namespace fox::matchnet::protocol {

// The score of a match, by team index.
class GamePoints : public rt::Object {
    FOX_CLASS(GamePoints, "GameServerProtocol.Sources.Datas.GamePoints", rt::Object)
public:
    using TeamMap = rt::OrderedMap<std::int32_t, std::shared_ptr<fox::matchnet::protocol::TeamPoints>>;

    GamePoints() = default;
    explicit GamePoints(rt::Nullable<TeamMap> teamPoints) : TeamPoints(std::move(teamPoints)) {}

    rt::Nullable<TeamMap> TeamPoints;

    // std::out_of_range for a team without an entry.
    std::int32_t GetPoints(std::int32_t team) const;
    // Throws for an absent team as GetPoints does, whereas a team whose client map is empty has 0
    // kills.
    std::int32_t GetKills(std::int32_t team) const;

    FOX_RECORD(GamePoints, FOX_KEY(0, TeamPoints))
};

}  // namespace fox::matchnet::protocol
