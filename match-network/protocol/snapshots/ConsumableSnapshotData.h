/*
 * Holds the state of one consumable in fields that can each be absent, so a missing value can be
 * told from a real one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// One consumable item of a unit.
class ConsumableSnapshotData : public rt::Object {
    FOX_CLASS(ConsumableSnapshotData, "GameServerProtocol.Sources.Snapshots.ConsumableSnapshotData",
              rt::Object)
public:
    ConsumableSnapshotData() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    // Empty and 0 differ: 0 is a known count of none, empty is no count at all. Check for a value
    // before reading it.
    std::optional<std::int32_t> Count;
    std::shared_ptr<fox::shared::protocol::IdIntData> ItemIntId;
    std::optional<std::int32_t> LastActivationData;
    std::optional<std::int32_t> NetworkInventoryCount;
    FOX_RECORD(ConsumableSnapshotData, FOX_KEY(0, Id), FOX_KEY(1, Count), FOX_KEY(2, ItemIntId),
               FOX_KEY(3, LastActivationData), FOX_KEY(4, NetworkInventoryCount))
};

}  // namespace fox::matchnet::protocol
