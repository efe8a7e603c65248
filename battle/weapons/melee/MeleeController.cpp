/*
 * Runs a unit's melee from target to blow. A new target arms a delayed action, UpdateController
 * counts it down, and the action fires the same input signal as a manual strike.
 * OnMeleeAttackInput checks the action machine and puts it into MeleeState with a callback for the
 * end of the blow. That callback picks the next step and may arm the next strike, which closes the
 * loop.
 */
#include "battle/weapons/melee/MeleeController.h"

#include <utility>

#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "battle/weapons/states/UnitStates.h"
#include "engine/time/Time.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/weapons/ReloadWeaponRequestSignal.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::battle::weapons {

MeleeController::MeleeController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                 std::shared_ptr<core::ILogger> logger,
                                 std::shared_ptr<core::SignalBus> signalBus,
                                 core::SettingsGameService& settings,
                                 const std::shared_ptr<core::FGSettingsService>& gameSettings,
                                 std::shared_ptr<shared::protocol::StateData> stateData)
    : DataGroupController(data, std::move(logger)),
      _SignalBus(std::move(signalBus)),
      _StateData(std::move(stateData)),
      _Settings(settings.GetSettings<MeleeSettings>()) {
    _tempTime = _Settings->AutoAttackDelay();
    if (gameSettings) _AutoMelee = gameSettings->GetValue<bool>("AutoMeleeAttackEnabled");
    FindMelee();
}

std::shared_ptr<ActionStateMachine> MeleeController::Machine() const {
    // Null without state data, so callers have to check the result.
    return _StateData ? _StateData->DataMachine<ActionStateMachine>() : nullptr;
}

// Takes the first item of the selected equipment whose definitions form a MeleeDefsGroup; items
// without a weapon or definitions are passed over.
void MeleeController::FindMelee() {
    const auto& equipment = Data ? Data->ItemEquipmentData : nullptr;
    const auto& selected = Data ? Data->SelectedEquipmentData : nullptr;
    const auto* list = equipment && selected ? equipment->Find(selected->EquipmentItemDataGroup()) : nullptr;
    if (list)
        for (const auto& construct : *list) {
            auto wrapped = construct && construct->Weapon
                               ? construct->Weapon->GetData<shared::protocol::WrappedDefinitionsData>()
                               : nullptr;
            if (!wrapped || !wrapped->Definitions) continue;
            if (auto group =
                    matchnet::protocol::ItemClientExtensions::GetDefinitionsGroup<MeleeDefsGroup>(*wrapped)) {
                _ActiveMelee = construct;
                _MeleeDefsGroup = std::move(group);
                return;
            }
        }
    _Logger->LogError("Can't find melee item in selected equipment");
}

void MeleeController::ArmAutoMelee() {
    if (!_CurrentTarget || !_CurrentTarget->HasTarget()) return;
    if (!_AutoMelee || !_AutoMelee->Value()) return;
    if (!Data->LocalData || !Data->LocalData->IsLocal()) return;
    // An armed strike keeps its countdown. With a delay of 0.5 s, a target change after 0.3 s
    // still leaves 0.2 s to wait, so frequent changes cannot put the strike off.
    if (_AutoMeleeAction) return;
    _tempTime = _Settings->AutoAttackDelay();
    // Goes through the bus like a manual attack, so the checks in OnMeleeAttackInput are made when
    // it fires, not when it is armed.
    _AutoMeleeAction = [this] {
        _SignalBus->FireSignal(std::make_shared<matchnet::protocol::MeleeAttackInputSignal>(Id()));
    };
}

void MeleeController::UpdateController() {
    if (!_AutoMeleeAction) return;
    // With a delay of 0.5 s and frames of 0.2 s the timer goes 0.3, 0.1, -0.1, so the strike comes
    // on the third frame.
    _tempTime -= engine::Time::deltaTime();
    if (_tempTime > 0) return;
    auto action = std::move(_AutoMeleeAction);
    // Cleared before the call, since the action may lead back to ArmAutoMelee, and clearing
    // afterwards would wipe out the new strike. The explicit null is needed because a moved-from
    // std::function is not guaranteed to be empty.
    _AutoMeleeAction = nullptr;
    _tempTime = _Settings->AutoAttackDelay();
    action();
}

void MeleeController::OnMeleeTargetChanged(const std::shared_ptr<MeleeTargetChangedSignal>& signal) {
    // A missing target becomes an empty one.
    _CurrentTarget = signal && signal->Target ? signal->Target : std::make_shared<MeleeTarget>();
    ArmAutoMelee();
}

void MeleeController::OnDeath(const DeathLocalSignal&) {
    // A strike still armed at this point finds no target when it fires and does nothing.
    _CurrentTarget = std::make_shared<MeleeTarget>();
}

void MeleeController::OnEquipmentSelected(const EquipmentSelectedSignal&) {
    FindMelee();
}

void MeleeController::OnMeleeAttackInput(const std::shared_ptr<matchnet::protocol::MeleeAttackInputSignal>&) {
    auto machine = Machine();
    if (!machine || !_CurrentTarget || !_CurrentTarget->HasTarget()) return;
    if (machine->IsCurrentState<MeleeState>() || !machine->IsCurrentState<ICanMelee>()) return;
    // Has to come before the pistol check, which must see the state left after the glow.
    if (machine->IsCurrentState<GlowState>()) machine->SwitchToLastState();
    std::function<void()> followUp;
    if (machine->IsCurrentState<PistolState>()) {
        _SignalBus->FireSignal(PistolSelectAnimatorSignal{Id(), false, nullptr});
        // Local copies, so the follow-up does not depend on this controller.
        auto bus = _SignalBus;
        auto id = Id();
        followUp = [bus, id] { bus->FireSignal(SwitchToPreviousRequestSignal{id}); };
    }
    if (Data->ShootData && Data->ShootData->IsAiming) _SignalBus->FireSignal(AimClickSignal{});
    // Weak, because the machine holds the state that holds the callback; a strong pointer would
    // make a cycle and keep the machine alive.
    std::weak_ptr<ActionStateMachine> weakMachine = machine;
    machine->ChangeState(std::make_shared<MeleeState>(
        _CurrentTarget, _Settings, _MeleeDefsGroup ? _MeleeDefsGroup->DamageDef : nullptr, _SignalBus, Id(),
        _ActiveMelee,
        [this, alive = std::weak_ptr<int>(_Lifetime), followUp, weakMachine] {
            // The blow lives in the action machine, which may outlast this controller.
            if (alive.expired()) return;
            // After a pistol the way back to the previous weapon comes first and ends the
            // callback, so neither the clip check nor the next strike is reached.
            if (followUp) {
                followUp();
                return;
            }
            auto gun =
                ActiveWeapon::GunRecordOf(Data->ItemEquipmentData && Data->ItemEquipmentData->ActiveItem()
                                              ? Data->ItemEquipmentData->ActiveItem()->Weapon.get()
                                              : nullptr);
            const auto* ammo = gun && gun->GamePlayData ? gun->GamePlayData->Ammunition.get() : nullptr;
            // A weapon without gun or ammunition data counts as not empty and goes on to idle.
            if (ammo && ammo->IsClipEmpty()) {
                _SignalBus->FireSignal(
                    std::make_shared<matchnet::protocol::ReloadWeaponRequestSignal>(Id(), true));
                return;
            }
            if (auto m = weakMachine.lock()) m->ChangeState<IdleState>();
            // Strikes again after the delay while the target stays in reach and the setting is on.
            ArmAutoMelee();
        },
        Data->TransformData));
}

}  // namespace fox::battle::weapons

FOX_TYPE(fox::battle::weapons::MeleeController)
