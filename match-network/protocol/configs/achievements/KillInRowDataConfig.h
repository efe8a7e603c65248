#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "runtime/TimeSpan.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet::match {

// A kill-row feat: kills in a row, each within the longest time after the one before. The point kind
// travels last but comes first in the constructor.
class KillInRowDataConfig : public rt::Object {
    FOX_CLASS(KillInRowDataConfig, "GameServerProtocol.Sources.Data.Configs.KillInRowDataConfig", rt::Object)
public:
    KillInRowDataConfig() = default;
    KillInRowDataConfig(shared::protocol::PointType pointType, std::int32_t killInRowCountForComplete,
                        rt::TimeSpan maxTimeBetweenForComplete, bool isCycled)
        : KillInRowCountForComplete(killInRowCountForComplete),
          MaxTimeBetweenForComplete(maxTimeBetweenForComplete),
          IsCycled(isCycled),
          PointType(pointType) {}

    std::int32_t KillInRowCountForComplete = 0;
    rt::TimeSpan MaxTimeBetweenForComplete;
    bool IsCycled = false;
    shared::protocol::PointType PointType = shared::protocol::PointType::None;
    FOX_RECORD(KillInRowDataConfig, FOX_KEY(0, KillInRowCountForComplete),
               FOX_KEY(1, MaxTimeBetweenForComplete), FOX_KEY(2, IsCycled), FOX_KEY(3, PointType))
};

}  // namespace fox::matchnet::match
