/*
 * Describes one death by the killer's id, as a StatisticsData entry that SnapshotRecords.cpp
 * registers as case 1 of the union.
 */
#pragma once

#include <memory>

#include "match-network/protocol/snapshots/StatisticsData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// A death of the unit.
class DeathStatisticsData : public StatisticsData {
    FOX_CLASS(DeathStatisticsData, "GameServerProtocol.Sources.Snapshots.DeathStatisticsData", StatisticsData)
public:
    DeathStatisticsData() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> KillerId;
    // Key 0 is the killer here but the victim in KillStatisticsData, so the id has meaning only
    // together with the entry's kind.
    FOX_RECORD(DeathStatisticsData, FOX_KEY(0, KillerId))
};

}  // namespace fox::matchnet::protocol
