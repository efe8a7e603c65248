#pragma once

#include <cstdint>
#include <memory>

#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/EquippedWeapons.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"

namespace fox::battle::equipment {

// The equipment set a unit wears: the default set at first, then the one each server signal names.
// The local player's choice is sent to the server and applied only when it comes back.
class EquipmentGameController final : public DataGroupController<matchnet::protocol::UnitEquipmentDataGroup> {
    FOX_CLASS(EquipmentGameController, "GamePlay.Equipment.EquipmentGameController",
              DataGroupController<matchnet::protocol::UnitEquipmentDataGroup>)
public:
    EquipmentGameController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                            std::shared_ptr<matchnet::IMessageSender> sender,
                            std::shared_ptr<core::SignalBus> bus, std::shared_ptr<core::ILogger> logger);

    void SelectEquipmentRequestReceived(const weapons::SelectEquipmentRequestSignal& signal);
    void OnEquipmentChanged(const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal);

    // The unit's set of that id, or null.
    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> SetOf(std::int32_t equipmentId) const;

private:
    void SelectDefault();
    void Select(const std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup>& set);

    std::shared_ptr<matchnet::IMessageSender> _Sender;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

// Puts the unit's weapons in its equipment: every set's weapon list and the first primary weapon of
// the selected set in hand, then the weapon whose gun is active after each switch.
class WeaponEquipmentController final
    : public DataGroupController<matchnet::protocol::UnitEquipmentDataGroup> {
    FOX_CLASS(WeaponEquipmentController, "GamePlay.Weapons.WeaponEquipmentController",
              DataGroupController<matchnet::protocol::UnitEquipmentDataGroup>)
public:
    WeaponEquipmentController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                              std::shared_ptr<core::ILogger> logger);

    void UpdateActiveWeapon(const weapons::UpdateActiveWeaponSignal& signal);

private:
    // Null when the unit's sets could not be equipped.
    std::unique_ptr<matchnet::EquippedWeapons> _Equipment;
};

}  // namespace fox::battle::equipment
