#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "match-network/protocol/maps/HeatmapRecords.h"

namespace fox::services::heatmap {

using HeatmapBytes = std::vector<std::uint8_t>;

// One record as a binary object stream of its own: a `HeatMap.SimpleHeatmapData` or
// `HeatMap.DeathHeatmapData` object with its position (floats) and team (a byte). Empty for a record of
// another kind.
HeatmapBytes SerializeHeatmapRecord(const matchnet::protocol::HeatMap::IHeatmapData& record);
// A report: one binary object stream holding the array of the records' own streams, in order.
HeatmapBytes SerializeHeatmapReport(std::span<const HeatmapBytes> records);
// The same stream handed to `sink` piece by piece, so a large report is never copied whole; stops at
// the first piece the sink refuses (false).
bool WriteHeatmapReport(std::span<const HeatmapBytes> records,
                        const std::function<bool(std::span<const std::uint8_t>)>& sink);

}  // namespace fox::services::heatmap
