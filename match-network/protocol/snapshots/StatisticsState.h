/*
 * Groups one unit's kills, deaths and assists into three separate lists within a keyed record,
 * where StatisticsDataSnapshot carries only counts.
 */
#pragma once

#include <memory>
#include <vector>

#include "match-network/protocol/snapshots/AssistStatisticsData.h"
#include "match-network/protocol/snapshots/DeathStatisticsData.h"
#include "match-network/protocol/snapshots/KillStatisticsData.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The kill statistics of one unit as lists of entries.
class StatisticsState : public rt::Object {
    FOX_CLASS(StatisticsState, "GameServerProtocol.Sources.Snapshots.StatisticsState", rt::Object)
public:
    StatisticsState() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    // The elements have the concrete class rather than the StatisticsData base, so the list itself
    // tells the kind of each entry.
    rt::Nullable<std::vector<std::shared_ptr<KillStatisticsData>>> KillStatisticsDatas;
    // The member hides the class of the same name within this scope, which is why the element type
    // carries its namespace. The assist list below does the same.
    rt::Nullable<std::vector<std::shared_ptr<fox::matchnet::protocol::DeathStatisticsData>>>
        DeathStatisticsData;
    rt::Nullable<std::vector<std::shared_ptr<fox::matchnet::protocol::AssistStatisticsData>>>
        AssistStatisticsData;
    FOX_RECORD(StatisticsState, FOX_KEY(0, Id), FOX_KEY(1, KillStatisticsDatas),
               FOX_KEY(2, DeathStatisticsData), FOX_KEY(3, AssistStatisticsData))
};

}  // namespace fox::matchnet::protocol
