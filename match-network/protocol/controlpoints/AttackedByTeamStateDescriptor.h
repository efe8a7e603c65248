/*
 * Describes the contested phase of a control point by two team ids, and is case 3 of the
 * descriptor union.
 */
#pragma once

#include <cstdint>
#include <string>

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A captured point that another team attacks.
class AttackedByTeamStateDescriptor : public rt::Object, public IControlPointStateDescriptor {
    FOX_CLASS(AttackedByTeamStateDescriptor,
              "GameServerProtocol.Sources.ControlPoints.AttackedByTeamStateDescriptor", rt::Object,
              IControlPointStateDescriptor)
public:
    AttackedByTeamStateDescriptor() = default;
    // Both ids are bytes, so swapped arguments still compile: the team that holds the point comes
    // first.
    AttackedByTeamStateDescriptor(std::uint8_t capturedTeamId, std::uint8_t attackedTeamId)
        : CapturedTeamId(capturedTeamId), AttackedTeamId(attackedTeamId) {}

    std::uint8_t CapturedTeamId = 0;
    // The attacking team, not the attacked one: ToString prints it after "Attacked by".
    std::uint8_t AttackedTeamId = 0;

    std::string ToString() const override;
    FOX_RECORD(AttackedByTeamStateDescriptor, FOX_KEY(0, CapturedTeamId), FOX_KEY(1, AttackedTeamId))
};

}  // namespace fox::matchnet::protocol
