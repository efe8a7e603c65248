/*
 * Carries the equipment and weapon ids of one unit as a keyed record, with a check that the three
 * optional ids are all there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// The equipment in use by one unit.
class EquipmentSnapshotData : public rt::Object {
    FOX_CLASS(EquipmentSnapshotData, "GameServerProtocol.Sources.Snapshots.EquipmentSnapshotData", rt::Object)
public:
    EquipmentSnapshotData() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    std::optional<std::int32_t> CurrentEquipmentId;
    std::optional<std::int32_t> CurrentWeaponId;
    std::optional<std::int32_t> PreviousWeaponId;

    // Only presence is tested, so an id of 0 counts, and the unit Id is not looked at. Ids 5, 2
    // and 0 give true; 5, 2 and empty give false.
    bool IsActual() const { return CurrentEquipmentId && CurrentWeaponId && PreviousWeaponId; }
    FOX_RECORD(EquipmentSnapshotData, FOX_KEY(0, Id), FOX_KEY(1, CurrentEquipmentId),
               FOX_KEY(2, CurrentWeaponId), FOX_KEY(3, PreviousWeaponId))
};

}  // namespace fox::matchnet::protocol
