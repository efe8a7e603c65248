/*
 * Extends StatisticsData with the id of the victim whose death was assisted, stored as the
 * record's key 0.
 */
#pragma once

#include <memory>

#include "match-network/protocol/snapshots/StatisticsData.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// An assist by the unit.
class AssistStatisticsData : public StatisticsData {
    FOX_CLASS(AssistStatisticsData, "GameServerProtocol.Sources.Snapshots.AssistStatisticsData",
              StatisticsData)
public:
    AssistStatisticsData() = default;

    // Null until it is set, as no constructor here takes it.
    std::shared_ptr<fox::shared::protocol::IdIntData> VictimId;
    FOX_RECORD(AssistStatisticsData, FOX_KEY(0, VictimId))
};

}  // namespace fox::matchnet::protocol
