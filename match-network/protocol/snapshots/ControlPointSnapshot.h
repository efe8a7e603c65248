/*
 * Holds one control point's capture state, with each field able to be absent. The state descriptor
 * is held through an interface pointer, so its concrete class can vary.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// One control point.
class ControlPointSnapshot : public rt::Object {
    FOX_CLASS(ControlPointSnapshot, "GameServerProtocol.Sources.Snapshots.ControlPointSnapshot", rt::Object)
public:
    ControlPointSnapshot() = default;

    std::optional<std::uint8_t> Id;
    std::optional<float> CurrentCapturePoints;
    std::shared_ptr<IControlPointStateDescriptor> ControlPointStateDescriptor;
    rt::Nullable<std::vector<std::int32_t>> ControlPointPopulation;
    // Has three states: absent, false and true. Testing the optional itself only tells whether a
    // value is there, so a present false would pass as true; read the value inside.
    std::optional<bool> CPPopulationChanged;
    FOX_RECORD(ControlPointSnapshot, FOX_KEY(0, Id), FOX_KEY(1, CurrentCapturePoints),
               FOX_KEY(2, ControlPointStateDescriptor), FOX_KEY(3, ControlPointPopulation),
               FOX_KEY(4, CPPopulationChanged))
};

}  // namespace fox::matchnet::protocol
