/*
 * Describes the captured phase of a control point by one team id, and is case 2 of the descriptor
 * union. It has the same single-id shape as the owned phase, so the union case is what separates
 * them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A point captured by a team.
class CapturedByTeamStateDescriptor : public rt::Object, public IControlPointStateDescriptor {
    FOX_CLASS(CapturedByTeamStateDescriptor,
              "GameServerProtocol.Sources.ControlPoints.CapturedByTeamStateDescriptor", rt::Object,
              IControlPointStateDescriptor)
public:
    CapturedByTeamStateDescriptor() = default;
    explicit CapturedByTeamStateDescriptor(std::uint8_t capturedTeamId) : CapturedTeamId(capturedTeamId) {}

    std::uint8_t CapturedTeamId = 0;

    // Defined in ControlPointRecords.cpp, together with the text of the other descriptors.
    std::string ToString() const override;
    FOX_RECORD(CapturedByTeamStateDescriptor, FOX_KEY(0, CapturedTeamId))
};

}  // namespace fox::matchnet::protocol
