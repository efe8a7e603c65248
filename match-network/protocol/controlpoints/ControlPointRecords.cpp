/*
 * Gathers the codecs of the control point records, the union that ties the four phase descriptors
 * to their numbers, the descriptors' texts and the hash that DefenderHash relies on.
 */
#include <string>

#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/ControlPointState.h"
#include "match-network/protocol/controlpoints/Defender.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "platform/codec/RecordCodec.h"
#include "runtime/Format.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/IdData.h"

FOX_RECORD_CODEC(fox::matchnet::protocol::AttackedByTeamStateDescriptor)
FOX_RECORD_CODEC(fox::matchnet::protocol::CapturedByTeamStateDescriptor)
FOX_RECORD_CODEC(fox::matchnet::protocol::ControlPointState)
FOX_RECORD_CODEC(fox::matchnet::protocol::Defender)
FOX_RECORD_CODEC(fox::matchnet::protocol::NeutralStateDescriptor)
FOX_RECORD_CODEC(fox::matchnet::protocol::OwnedByTeamStateDescriptor)

namespace fox::matchnet::protocol {

// The number identifies the descriptor type on the wire, so both ends must agree on it; a new
// phase needs a new number, not a reused one.
FOX_UNION_CODEC(IControlPointStateDescriptor, FOX_CASE(0, NeutralStateDescriptor),
                FOX_CASE(1, OwnedByTeamStateDescriptor), FOX_CASE(2, CapturedByTeamStateDescriptor),
                FOX_CASE(3, AttackedByTeamStateDescriptor))

std::string OwnedByTeamStateDescriptor::ToString() const {
    return rt::Format("Owned by team: {0}", OwnerTeamId);
}

std::string CapturedByTeamStateDescriptor::ToString() const {
    return rt::Format("Captured by team: {0}", CapturedTeamId);
}

std::string AttackedByTeamStateDescriptor::ToString() const {
    return rt::Format("Captured by team: {0}. Attacked by {1}.", CapturedTeamId, AttackedTeamId);
}

std::int32_t Defender::GetHashCode() const {
    // DefenderHash calls this, so putting a defender without a unit id into a DefenderSet throws
    // as well.
    if (!UnitId) throw rt::NullReferenceException();
    // 397 * hash with 32-bit wrap-around, as the original's unchecked arithmetic.
    auto hash = static_cast<std::uint32_t>(UnitId->GetHashCode()) * 397u;
    // The team index is one byte, so it changes only the low eight bits. An id hash of 2 with team
    // 1 gives 794 ^ 1 = 795.
    return static_cast<std::int32_t>(hash ^ TeamIndex);
}

}  // namespace fox::matchnet::protocol
