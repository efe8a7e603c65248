#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit entering or leaving a control point. A union of its own; in the envelope each subtype travels
// under its own signal key.
class UnitControlPointSignal : public rt::Object, public INetworkSignal {
    FOX_CLASS(UnitControlPointSignal, "GameServerProtocol.Sources.Signals.UnitControlPointSignal", rt::Object,
              INetworkSignal)
    FOX_UNION(UnitControlPointSignal)
public:
    std::uint8_t ControlPointId = 0;
    std::shared_ptr<shared::protocol::IdIntData> UnitId;

protected:
    UnitControlPointSignal() = default;
    UnitControlPointSignal(std::uint8_t controlPointId, std::shared_ptr<shared::protocol::IdIntData> unitId)
        : ControlPointId(controlPointId), UnitId(std::move(unitId)) {}
};

}  // namespace fox::matchnet::protocol
