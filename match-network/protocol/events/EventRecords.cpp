/*
 * Generates the codecs of the three event structs and of the union that lets them travel as
 * IEventData.
 */
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "platform/codec/RecordCodec.h"

FOX_RECORD_CODEC(fox::matchnet::protocol::DefaultEvent)
FOX_RECORD_CODEC(fox::matchnet::protocol::SuicideEvent)
FOX_RECORD_CODEC(fox::matchnet::protocol::WeaponKillEvent)

namespace fox::matchnet::protocol {

// The case number selects the type on reading, so writer and reader must agree on it.
FOX_UNION_CODEC(IEventData, FOX_CASE(0, WeaponKillEvent), FOX_CASE(1, SuicideEvent),
                FOX_CASE(2, DefaultEvent))

}  // namespace fox::matchnet::protocol
