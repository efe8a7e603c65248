/*
 * Carries the kill, death and assist counts of one unit as a keyed record; StatisticsState holds
 * the same subject as lists of single entries.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Kill statistics of one unit.
class StatisticsDataSnapshot : public rt::Object {
    FOX_CLASS(StatisticsDataSnapshot, "GameServerProtocol.Sources.Snapshots.StatisticsDataSnapshot",
              rt::Object)
public:
    StatisticsDataSnapshot() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    // Each count can be absent on its own, so an empty one must not be read as 0.
    std::optional<std::int32_t> Kills;
    std::optional<std::int32_t> Deaths;
    std::optional<std::int32_t> Assists;
    FOX_RECORD(StatisticsDataSnapshot, FOX_KEY(0, Id), FOX_KEY(1, Kills), FOX_KEY(2, Deaths),
               FOX_KEY(3, Assists))
};

}  // namespace fox::matchnet::protocol
