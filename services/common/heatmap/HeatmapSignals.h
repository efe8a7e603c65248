#pragma once

#include <memory>
#include <utility>

#include "runtime/Object.h"
#include "services/common/heatmap/HeatmapKeys.h"

namespace fox::services::heatmap {

// Marks the signals that ask for a collection's agents.
struct IInitAgentSignal {};

// Make the position agents of the collection under Key.
struct InitPositionAgentSignal final : IInitAgentSignal {
    FOX_STRUCT(InitPositionAgentSignal, "HeatMap.Signals.InitPositionAgentSignal")
    InitPositionAgentSignal() = default;
    explicit InitPositionAgentSignal(std::shared_ptr<IKey> key) : Key(std::move(key)) {}
    std::shared_ptr<IKey> Key;
};

// Make the death agents of the collection under Key.
struct InitDeathAgentSignal final : IInitAgentSignal {
    FOX_STRUCT(InitDeathAgentSignal, "HeatMap.Signals.InitDeathAgentSignal")
    InitDeathAgentSignal() = default;
    explicit InitDeathAgentSignal(std::shared_ptr<IKey> key) : Key(std::move(key)) {}
    std::shared_ptr<IKey> Key;
};

}  // namespace fox::services::heatmap
