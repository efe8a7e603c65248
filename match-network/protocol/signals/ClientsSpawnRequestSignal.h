/*
 * Asks for a unit to be spawned, naming its id, network view and selected weapon and whether it is
 * a bot.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The spawn request of a unit.
class ClientsSpawnRequestSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ClientsSpawnRequestSignal, "GameServerProtocol.ClientsSpawnRequestSignal", rt::Object,
              INetworkSignal)
public:
    // There is no constructor that fills the fields, so the sender sets them one by one; UnitId is
    // null until then.
    ClientsSpawnRequestSignal() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> UnitId;
    std::int32_t NetworkViewId = 0;
    std::int32_t SelectedWeaponId = 0;
    bool IsBot = false;
    FOX_RECORD(ClientsSpawnRequestSignal, FOX_KEY(0, UnitId), FOX_KEY(1, NetworkViewId),
               FOX_KEY(2, SelectedWeaponId), FOX_KEY(3, IsBot))
};

}  // namespace fox::matchnet::protocol
