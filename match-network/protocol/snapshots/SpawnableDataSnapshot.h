/*
 * Carries where and how one unit is spawned, along with the ids that tie it to its client data,
 * view and owner. Every field besides the unit id is an optional value, so a record can report
 * part of the state.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The spawn state of one unit.
class SpawnableDataSnapshot : public rt::Object {
    FOX_CLASS(SpawnableDataSnapshot, "GameServerProtocol.Sources.Snapshots.SpawnableDataSnapshot", rt::Object)
public:
    SpawnableDataSnapshot() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> UnitId;
    std::optional<std::int32_t> ClientDataId;
    // A present false says that the unit is not spawned, while empty says nothing about it.
    std::optional<bool> Spawned;
    std::optional<std::int32_t> NetworkViewId;
    std::optional<std::int32_t> SelectedWeaponViewId;
    std::optional<std::int32_t> SpawnGroup;
    std::optional<std::int32_t> SpawnPoint;
    std::optional<std::int32_t> OwnerId;
    // Written with its namespace because the member has the same name as the enumeration.
    std::optional<fox::shared::protocol::DriverType> DriverType;
    // Kept apart from OwnerId under its own key, 9 against 7, so the two can differ.
    std::optional<std::int32_t> NetworkOwnerId;
    FOX_RECORD(SpawnableDataSnapshot, FOX_KEY(0, UnitId), FOX_KEY(1, ClientDataId), FOX_KEY(2, Spawned),
               FOX_KEY(3, NetworkViewId), FOX_KEY(4, SelectedWeaponViewId), FOX_KEY(5, SpawnGroup),
               FOX_KEY(6, SpawnPoint), FOX_KEY(7, OwnerId), FOX_KEY(8, DriverType),
               FOX_KEY(9, NetworkOwnerId))
};

}  // namespace fox::matchnet::protocol
