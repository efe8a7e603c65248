/*
 * The counterpart of UnitControlPointEnterSignal, with the same fields and keys but signal key 21.
 * Swapping the two types would still decode and would turn an exit into an entry.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/UnitControlPointSignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit left a control point.
class UnitControlPointExitSignal : public UnitControlPointSignal {
    FOX_CLASS(UnitControlPointExitSignal, "GameServerProtocol.Sources.Signals.UnitControlPointExitSignal",
              UnitControlPointSignal)
public:
    UnitControlPointExitSignal() = default;
    UnitControlPointExitSignal(std::uint8_t controlPointId,
                               std::shared_ptr<fox::shared::protocol::IdIntData> unitId)
        : UnitControlPointSignal(controlPointId, std::move(unitId)) {}

    // Both members come from the base; keep these keys in line with the enter signal's.
    FOX_RECORD(UnitControlPointExitSignal, FOX_KEY(0, ControlPointId), FOX_KEY(1, UnitId))
};

}  // namespace fox::matchnet::protocol
