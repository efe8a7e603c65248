/*
 * Sends one unit id as a request, in a signal that can be built empty or with the id.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The new-player assistance's request for the player's unit.
class LookForAUnitSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(LookForAUnitSignal, "GameServerProtocol.Sources.Signals.LookForAUnitSignal", rt::Object,
              INetworkSignal)
public:
    LookForAUnitSignal() = default;
    // Takes shared ownership of the id object; the object itself is not copied.
    explicit LookForAUnitSignal(std::shared_ptr<fox::shared::protocol::IdIntData> idIntData)
        : IdIntData(std::move(idIntData)) {}

    // Null after default construction, so a sender that starts from a blank signal has to fill it
    // in.
    std::shared_ptr<fox::shared::protocol::IdIntData> IdIntData;
    FOX_RECORD(LookForAUnitSignal, FOX_KEY(0, IdIntData))
};

}  // namespace fox::matchnet::protocol
