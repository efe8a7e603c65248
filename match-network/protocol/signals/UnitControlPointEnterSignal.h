/*
 * Gives entering a control point its own type, while the data stays in UnitControlPointSignal. The
 * layout equals the exit signal's, so only the union key tells the two apart: 20 against 21 among
 * network signals.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "match-network/protocol/signals/UnitControlPointSignal.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A unit entered a control point.
class UnitControlPointEnterSignal : public UnitControlPointSignal {
    FOX_CLASS(UnitControlPointEnterSignal, "GameServerProtocol.Sources.Signals.UnitControlPointEnterSignal",
              UnitControlPointSignal)
public:
    UnitControlPointEnterSignal() = default;
    // Forwards to the base's protected constructor; the point id is one byte, 0 to 255.
    UnitControlPointEnterSignal(std::uint8_t controlPointId,
                                std::shared_ptr<fox::shared::protocol::IdIntData> unitId)
        : UnitControlPointSignal(controlPointId, std::move(unitId)) {}

    FOX_RECORD(UnitControlPointEnterSignal, FOX_KEY(0, ControlPointId), FOX_KEY(1, UnitId))
};

}  // namespace fox::matchnet::protocol
