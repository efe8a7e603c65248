#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/signals/ISignal.h"
#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/INetworkSignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

class EquipmentSnapshotData;

// A unit's choice of equipment and weapon.
class SelectWeaponNetworkSignal : public rt::Object, public INetworkSignal, public core::ISignal {
    FOX_CLASS(SelectWeaponNetworkSignal, "GameServerProtocol.Sources.Signals.SelectWeaponNetworkSignal",
              rt::Object, INetworkSignal, core::ISignal)
public:
    SelectWeaponNetworkSignal(std::shared_ptr<fox::shared::protocol::IdIntData> unitId,
                              std::int32_t equipmentId, std::int32_t selectedWeaponId,
                              std::int32_t previousWeaponId, std::int32_t signalId)
        : UnitId(std::move(unitId)),
          EquipmentId(equipmentId),
          SelectedWeaponId(selectedWeaponId),
          PreviousWeaponId(previousWeaponId),
          SignalId(signalId) {}
    FOX_BLANK_CONSTRUCTED(SelectWeaponNetworkSignal)

    std::shared_ptr<fox::shared::protocol::IdIntData> UnitId;
    std::int32_t EquipmentId = 0;
    std::int32_t SelectedWeaponId = 0;
    std::int32_t PreviousWeaponId = 0;
    std::int32_t SignalId = 0;

    std::shared_ptr<fox::shared::protocol::IdIntData> Data() const { return UnitId; }

    // Whether an equipment snapshot shows this choice (SignalId aside); an absent value never matches,
    // and an object that is not an equipment snapshot is a caller error (core::InvalidCastException).
    bool Equals(const rt::Object* obj) const;
    bool Equals(const EquipmentSnapshotData* snapshot) const;

protected:
    SelectWeaponNetworkSignal() = default;

    FOX_RECORD(SelectWeaponNetworkSignal, FOX_KEY(0, UnitId), FOX_KEY(1, EquipmentId),
               FOX_KEY(2, SelectedWeaponId), FOX_KEY(3, PreviousWeaponId), FOX_KEY(4, SignalId))
};

}  // namespace fox::matchnet::protocol
