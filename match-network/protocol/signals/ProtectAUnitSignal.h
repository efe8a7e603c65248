/*
 * Tells of protection by pairing a unit's id with a games-played count. SignalRecords.cpp gives it
 * its codec and sends it under signal key 38.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Protection of a new player's unit.
class ProtectAUnitSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ProtectAUnitSignal, "GameServerProtocol.Sources.Signals.ProtectAUnitSignal", rt::Object,
              INetworkSignal)
public:
    ProtectAUnitSignal() = default;
    ProtectAUnitSignal(std::shared_ptr<fox::shared::protocol::IdIntData> idIntData, std::int32_t gamesPlayed)
        : IdIntData(std::move(idIntData)), GamesPlayed(gamesPlayed) {}

    std::shared_ptr<fox::shared::protocol::IdIntData> IdIntData;
    std::int32_t GamesPlayed = 0;
    // The keys are part of the message layout: the id stays at 0 and the count at 1, whatever
    // order the members are declared in.
    FOX_RECORD(ProtectAUnitSignal, FOX_KEY(0, IdIntData), FOX_KEY(1, GamesPlayed))
};

}  // namespace fox::matchnet::protocol
