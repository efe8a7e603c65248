#pragma once

#include <cstdint>

#include "shared-logic/data/PointType.h"

namespace fox::protocol {

// A kill-series feat: so many kills complete it.
class KillSeriesDataConfig {
public:
    PointType PointsType = PointType::None;
    std::int32_t KillCountForComplete = 0;
    bool IsCycled = false;
};

}  // namespace fox::protocol
