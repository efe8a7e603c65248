/*
 * Gathers the codecs of the map records in one source file; IHeatmapData is a union whose case
 * number, 0 or 1, selects the concrete record.
 */
#include "match-network/protocol/maps/HeatmapRecords.h"
#include "match-network/protocol/maps/InterestData.h"
#include "platform/codec/RecordCodec.h"

namespace fox::matchnet::protocol::HeatMap {

FOX_UNION_CODEC(IHeatmapData, FOX_CASE(0, SimpleHeatmapData), FOX_CASE(1, DeathHeatmapData))

}  // namespace fox::matchnet::protocol::HeatMap

FOX_RECORD_CODEC(fox::matchnet::protocol::HeatMap::SimpleHeatmapData)
FOX_RECORD_CODEC(fox::matchnet::protocol::HeatMap::DeathHeatmapData)
FOX_RECORD_CODEC(fox::matchnet::protocol::AI::InterestData)
