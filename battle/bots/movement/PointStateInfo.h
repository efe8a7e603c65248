#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/common/modes/ControlPointModel.h"

namespace fox::battle::ai {

// A control point as the bots know it from the load: its nodes and its first owner.
struct PointStateInfo {
    std::int32_t ClosestNode = -1;
    std::optional<std::uint8_t> StartingTeamIndex;
    std::uint8_t ServiceNumber = 0;
    std::vector<std::int32_t> PointsInside;
};

using PointStaticData = std::vector<PointStateInfo>;
// The control points' live states (the point service's own map, read through a pointer).
using PointStateMap = std::map<std::uint8_t, modes::PointCaptureState>;
using PointFullData = const PointStateMap*;

}  // namespace fox::battle::ai
