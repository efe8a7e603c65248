/*
 * Describes one kill by the victim's id, as a StatisticsData entry that SnapshotRecords.cpp
 * registers as case 0 of the union.
 */
#pragma once

#include <memory>

#include "match-network/protocol/snapshots/StatisticsData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A kill by the unit.
class KillStatisticsData : public StatisticsData {
    FOX_CLASS(KillStatisticsData, "GameServerProtocol.Sources.Snapshots.KillStatisticsData", StatisticsData)
public:
    KillStatisticsData() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> VictimId;
    // The base class adds no keys, so numbering starts at 0 in this class.
    FOX_RECORD(KillStatisticsData, FOX_KEY(0, VictimId))
};

}  // namespace fox::matchnet::protocol
