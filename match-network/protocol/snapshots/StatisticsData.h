#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol {

// An entry of a unit's kill statistics; held as this base, it travels as the union of the three kinds.
class StatisticsData : public rt::Object {
    FOX_CLASS(StatisticsData, "GameServerProtocol.Sources.Snapshots.StatisticsData", rt::Object)
    FOX_UNION(StatisticsData)
};

}  // namespace fox::matchnet::protocol
