/*
 * Carries the owning team's index as the one recorded value of an owned control point.
 */
#pragma once

#include <cstdint>
#include <string>

#include "match-network/protocol/controlpoints/IControlPointStateDescriptor.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// A point owned by a team.
class OwnedByTeamStateDescriptor : public rt::Object, public IControlPointStateDescriptor {
    FOX_CLASS(OwnedByTeamStateDescriptor,
              "GameServerProtocol.Sources.ControlPoints.OwnedByTeamStateDescriptor", rt::Object,
              IControlPointStateDescriptor)
public:
    OwnedByTeamStateDescriptor() = default;
    explicit OwnedByTeamStateDescriptor(std::uint8_t ownerTeamId) : OwnerTeamId(ownerTeamId) {}

    // Defaults to 0, which is not the no-team index 255 of TeamConstants, so a descriptor built
    // without arguments names team 0 as the owner.
    std::uint8_t OwnerTeamId = 0;

    std::string ToString() const override;
    FOX_RECORD(OwnedByTeamStateDescriptor, FOX_KEY(0, OwnerTeamId))
};

}  // namespace fox::matchnet::protocol
