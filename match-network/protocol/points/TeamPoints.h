#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/points/ClientPoints.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"

namespace fox::matchnet::protocol {

// A team's points: its clients' and the points of the team that belong to no client.
class TeamPoints : public rt::Object {
    FOX_CLASS(TeamPoints, "GameServerProtocol.Sources.Datas.TeamPoints", rt::Object)
public:
    using ClientMap = rt::OrderedMap<std::int32_t, std::shared_ptr<fox::matchnet::protocol::ClientPoints>>;

    TeamPoints() = default;
    explicit TeamPoints(rt::Nullable<ClientMap> clientPoints) : ClientPoints(std::move(clientPoints)) {}

    rt::Nullable<ClientMap> ClientPoints;
    std::int32_t AdditionalPoints = 0;

    // The clients' points plus AdditionalPoints; std::overflow_error beyond the 32-bit range.
    std::int32_t GetPoints() const;
    // The clients' kills (there are no additional kills).
    std::int32_t GetKills() const;

    FOX_RECORD(TeamPoints, FOX_KEY(0, ClientPoints), FOX_KEY(1, AdditionalPoints))
};

}  // namespace fox::matchnet::protocol
