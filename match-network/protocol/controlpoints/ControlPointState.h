#pragma once

#include <cstdint>
#include <memory>

#include <tsl/ordered_set.h>

#include "match-network/protocol/controlpoints/Defender.h"
#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// The full state of one control point.
class ControlPointState : public rt::Object {
    FOX_CLASS(ControlPointState, "GameServerProtocol.Sources.ControlPoints.ControlPointState", rt::Object)
public:
    // The set keeps insertion order, so that it is written as it was filled.
    using DefenderSet = tsl::ordered_set<std::shared_ptr<Defender>, DefenderHash, DefenderEqual>;

    // Reading starts from this state and assigns every field, so a missing key leaves its zero value
    // (a null defender set), not the constructor's.
    ControlPointState() = default;
    explicit ControlPointState(std::uint8_t controlPointId)
        : ControlPointId(controlPointId), Defenders(DefenderSet{}) {}

    std::uint8_t ControlPointId = 0;
    rt::Nullable<DefenderSet> Defenders;
    float CurrentCapturePoints = 0;
    std::int32_t CoolDawnPoints = 0;
    std::shared_ptr<IControlPointStateDescriptor> CurrentStateDescriptor;

    FOX_RECORD(ControlPointState, FOX_KEY(0, ControlPointId), FOX_KEY(1, Defenders),
               FOX_KEY(2, CurrentCapturePoints), FOX_KEY(3, CoolDawnPoints),
               FOX_KEY(4, CurrentStateDescriptor))
};

}  // namespace fox::matchnet::protocol
