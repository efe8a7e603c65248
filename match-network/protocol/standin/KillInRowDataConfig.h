#pragma once

#include <cstdint>

#include "runtime/TimeSpan.h"
#include "shared-logic/data/PointType.h"

namespace fox::protocol {

// A kills-in-a-row feat: so many kills, the last two at most so far apart.
class KillInRowDataConfig {
public:
    std::int32_t KillInRowCountForComplete = 0;
    rt::TimeSpan MaxTimeBetweenForComplete;
    bool IsCycled = false;
    fox::protocol::PointType PointType = fox::protocol::PointType::None;
};

}  // namespace fox::protocol
