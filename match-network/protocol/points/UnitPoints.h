#pragma once

#include <cstdint>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "runtime/OrderedMap.h"
#include "shared-logic/data/PointType.h"

namespace fox::matchnet::protocol {

// A unit's points by kind and its kill count.
class UnitPoints : public rt::Object {
    FOX_CLASS(UnitPoints, "GameServerProtocol.Sources.Datas.UnitPoints", rt::Object)
public:
    using PointsMap = rt::OrderedMap<shared::protocol::PointType, std::int32_t>;

    UnitPoints() = default;
    explicit UnitPoints(rt::Nullable<PointsMap> points) : Points(std::move(points)) {}

    rt::Nullable<PointsMap> Points;
    std::int32_t KillCount = 0;

    // The sum of all points; std::overflow_error beyond the 32-bit range.
    std::int32_t GetPoints() const;
    std::int32_t GetKills() const { return KillCount; }

    FOX_RECORD(UnitPoints, FOX_KEY(0, Points), FOX_KEY(1, KillCount))
};

}  // namespace fox::matchnet::protocol
