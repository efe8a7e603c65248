#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

// The heat map samples a match collects (where units stood and died, with their team). The client only
// writes them: reading decodes and checks both values but keeps neither.
namespace fox::matchnet::protocol::HeatMap {

class IHeatmapData {
    FOX_INTERFACE(IHeatmapData, "HeatMap.IHeatmapData")
    FOX_UNION(IHeatmapData)
};

class SimpleHeatmapData : public rt::Object, public IHeatmapData {
    FOX_CLASS(SimpleHeatmapData, "HeatMap.SimpleHeatmapData", rt::Object, IHeatmapData)
public:
    SimpleHeatmapData() = default;
    SimpleHeatmapData(std::vector<float> position, std::uint8_t team)
        : Position(std::move(position)), Team(team) {}

    rt::Nullable<std::vector<float>> Position;
    std::uint8_t Team = 0;
    FOX_RECORD(SimpleHeatmapData, FOX_READONLY_KEY(0, Position), FOX_READONLY_KEY(1, Team))
};

class DeathHeatmapData : public rt::Object, public IHeatmapData {
    FOX_CLASS(DeathHeatmapData, "HeatMap.DeathHeatmapData", rt::Object, IHeatmapData)
public:
    DeathHeatmapData() = default;
    DeathHeatmapData(std::vector<float> position, std::uint8_t team)
        : Position(std::move(position)), Team(team) {}

    rt::Nullable<std::vector<float>> Position;
    std::uint8_t Team = 0;
    FOX_RECORD(DeathHeatmapData, FOX_READONLY_KEY(0, Position), FOX_READONLY_KEY(1, Team))
};

}  // namespace fox::matchnet::protocol::HeatMap
