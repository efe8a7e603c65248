#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/weapons/selection/SwitchProcessors.h"
#include "core/signals/SignalBus.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"

namespace fox::engine {
class Animator;
}

namespace fox::battle::weapons {

// Which weapon of its selected equipment set a unit holds. Requests to cycle or to go back become a
// `SelectWeaponNetworkSignal` to the server; the one the server sends back is applied here: the
// weapons' active flags, the previous and wanted weapon, the equip animation and the action state.
class SelectWeaponController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(SelectWeaponController, "GamePlay.Weapons.SelectWeaponController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    SelectWeaponController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                           std::shared_ptr<core::ILogger> logger,
                           std::shared_ptr<matchnet::IMessageSender> sender,
                           std::shared_ptr<core::SignalBus> bus);

    void OnSwitchWeaponSignalReceived(const SwitchWeaponRequestSignal& signal);
    void SwitchToPreviousRequestReceived(const SwitchToPreviousRequestSignal& signal);
    void ItemActivationIntentReceived(const std::shared_ptr<SwitchWeaponSignal>& signal);
    void OnSelectWeaponSignalReceived(
        const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal);
    void OnDriverChange(const UpdateWeaponControllersSignal& signal);

    // The first weapon from `startId` on, wrapping, whose group is (or is not) the additional one; 0
    // with an error when the list has none.
    static std::int32_t GetWeaponIndex(const GunList& weapons, std::int32_t startId, bool additional,
                                       core::ILogger* logger);

    // The gun of the weapon in hand, and the guns of the selected set in weapon order.
    std::shared_ptr<GunRecord> ActiveGunData() const;
    GunList CurrentEquipmentWeapons() const;

    void ChangeWeapon(const matchnet::protocol::SelectWeaponNetworkSignal& selectSignal);

private:
    ActionStateMachine* DataMachine() const;
    engine::Animator* AnimatorOf() const;
    std::int32_t SelectedEquipmentId() const;
    void Send(const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal);
    void OnEquipUpExit(engine::Animator* animator, const std::shared_ptr<GunRecord>& gun);

    std::shared_ptr<matchnet::IMessageSender> _Sender;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::array<std::unique_ptr<SwitchProcessor>, 2> _SwitchProcessors;
    std::int32_t _LastSwitchSignalId = 0;
    bool _IsCurrent = false;
    // Ends with the controller: the animator's actions check it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace fox::battle::weapons
