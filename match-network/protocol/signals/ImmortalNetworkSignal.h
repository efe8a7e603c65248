/*
 * Pairs an on/off flag with the id of the unit it applies to, so one signal type serves both
 * changes.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit's spawn protection switched on or off.
class ImmortalNetworkSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(ImmortalNetworkSignal, "GameServerProtocol.Sources.Signals.ImmortalNetworkSignal", rt::Object,
              INetworkSignal)
public:
    // A default-built signal says "off" and has a null id, so a sender must set both fields to
    // switch protection on.
    ImmortalNetworkSignal() = default;
    ImmortalNetworkSignal(bool immortal, std::shared_ptr<fox::shared::protocol::IdIntData> idIntData)
        : Immortal(immortal), IdIntData(std::move(idIntData)) {}

    bool Immortal = false;
    std::shared_ptr<fox::shared::protocol::IdIntData> IdIntData;
    FOX_RECORD(ImmortalNetworkSignal, FOX_KEY(0, Immortal), FOX_KEY(1, IdIntData))
};

}  // namespace fox::matchnet::protocol
