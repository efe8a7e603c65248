/*
 * Describes one kill-series feat as a three-field record. Unlike KillInRowDataConfig it has no
 * time limit between kills.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet::match {

// A kill-series feat: the kills of a series that complete it.
class KillSeriesDataConfig : public rt::Object {
    FOX_CLASS(KillSeriesDataConfig, "GameServerProtocol.Sources.Data.Configs.KillSeriesDataConfig",
              rt::Object)
public:
    KillSeriesDataConfig() = default;
    KillSeriesDataConfig(shared::protocol::PointType pointsType, std::int32_t killCountForComplete,
                         bool isCycled)
        : PointsType(pointsType), KillCountForComplete(killCountForComplete), IsCycled(isCycled) {}

    shared::protocol::PointType PointsType = shared::protocol::PointType::None;
    std::int32_t KillCountForComplete = 0;
    bool IsCycled = false;
    // The point kind has key 0 here but key 3 in KillInRowDataConfig, so the two layouts can't be
    // swapped even though they share three kinds of field.
    FOX_RECORD(KillSeriesDataConfig, FOX_KEY(0, PointsType), FOX_KEY(1, KillCountForComplete),
               FOX_KEY(2, IsCycled))
};

}  // namespace fox::matchnet::match
