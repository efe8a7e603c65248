/*
 * Keeps the points of a client's units in an ordered map and answers both queries from its first
 * entry, so the order of the map decides which unit counts. TeamPoints sums these answers over its
 * clients.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/points/UnitPoints.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "shared-logic/data/IdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A client's points: those of its first unit entry only, in entry order.
class ClientPoints : public rt::Object {
    FOX_CLASS(ClientPoints, "GameServerProtocol.Sources.Datas.ClientPoints", rt::Object)
public:
    using UnitMap = rt::OrderedMap<std::shared_ptr<shared::protocol::IdIntData>,
                                   std::shared_ptr<fox::matchnet::protocol::UnitPoints>,
                                   shared::protocol::IdDataHash, shared::protocol::IdDataEqual>;

    ClientPoints() = default;
    explicit ClientPoints(rt::Nullable<UnitMap> unitPoints) : UnitPoints(std::move(unitPoints)) {}

    // With 30 points in the first entry and 50 in the second, GetPoints gives 30. Keys are hashed
    // and compared through IdDataHash and IdDataEqual.
    rt::Nullable<UnitMap> UnitPoints;

    // std::out_of_range without any unit entry.
    std::int32_t GetPoints() const;
    // Throws for an empty map just as GetPoints does.
    std::int32_t GetKills() const;

    FOX_RECORD(ClientPoints, FOX_KEY(0, UnitPoints))
};

}  // namespace fox::matchnet::protocol
