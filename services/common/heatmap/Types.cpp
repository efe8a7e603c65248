// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "services/common/heatmap/HeatmapSignals.h"

FOX_TYPE(fox::services::heatmap::InitDeathAgentSignal)
FOX_TYPE(fox::services::heatmap::InitPositionAgentSignal)
