/*
 * Declares the controller that holds a unit's melee target, its melee item and the countdown to an
 * automatic strike. The On methods feed it from signals and UpdateController moves the countdown,
 * while the state of the blow itself lives in the action machine obtained from the state data.
 */
#pragma once

#include <functional>
#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "battle/weapons/melee/MeleeDefsGroup.h"
#include "core/settings/FGSettingsService.h"
#include "core/settings/SettingsGameService.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/weapons/MeleeAttackInputSignal.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle::weapons {

// A unit's melee: a strike on input, or by itself `AutoAttackDelay` seconds after a target comes into
// reach while the automatic melee setting is on and this client simulates the unit.
class MeleeController final : public DataGroupController<MeleeDataGroup> {
    FOX_CLASS(MeleeController, "Gameplay.Features.Melee.MeleeController", DataGroupController<MeleeDataGroup>)
public:
    // `stateData` hands out the unit's action machine; `gameSettings` holds "AutoMeleeAttackEnabled"
    // (without it the automatic strike is off).
    MeleeController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                    std::shared_ptr<core::ILogger> logger, std::shared_ptr<core::SignalBus> signalBus,
                    core::SettingsGameService& settings,
                    const std::shared_ptr<core::FGSettingsService>& gameSettings,
                    std::shared_ptr<shared::protocol::StateData> stateData);

    // Does nothing unless a strike is armed, so the timer stands still in between.
    void UpdateController() override;

    void OnMeleeAttackInput(const std::shared_ptr<matchnet::protocol::MeleeAttackInputSignal>& signal);
    void OnEquipmentSelected(const EquipmentSelectedSignal& signal);
    void OnMeleeTargetChanged(const std::shared_ptr<MeleeTargetChangedSignal>& signal);
    void OnDeath(const DeathLocalSignal& signal);

    // Armed means that _AutoMeleeAction holds a function; there is no separate flag to keep in
    // step.
    bool IsArmed() const { return static_cast<bool>(_AutoMeleeAction); }
    float TempTime() const { return _tempTime; }
    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& ActiveMelee() const {
        return _ActiveMelee;
    }
    const std::shared_ptr<MeleeDefsGroup>& MeleeDefinitions() const { return _MeleeDefsGroup; }

private:
    void FindMelee();
    void ArmAutoMelee();
    std::shared_ptr<ActionStateMachine> Machine() const;
    // Reads through Data without a check, so it may be called only while Data is set. The
    // reference points into that data; callbacks that outlast the call take a copy.
    const std::shared_ptr<shared::protocol::IdIntData>& Id() const { return Data->IdData; }

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::protocol::StateData> _StateData;
    // Starts as an empty target, so HasTarget() can be asked before the first signal.
    std::shared_ptr<MeleeTarget> _CurrentTarget = std::make_shared<MeleeTarget>();
    std::shared_ptr<MeleeDefsGroup> _MeleeDefsGroup;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _ActiveMelee;
    std::shared_ptr<MeleeSettings> _Settings;
    // Null when no settings service was given, which counts as switched off.
    std::shared_ptr<core::IReadonlyReactiveSetting<bool>> _AutoMelee;
    std::function<void()> _AutoMeleeAction;
    // Seconds left until the armed strike.
    float _tempTime = 0;
    // Only its lifetime matters, not the number. The strike's callback holds a weak pointer to it,
    // which expires with this controller; a strong copy kept elsewhere would defeat that check.
    std::shared_ptr<int> _Lifetime = std::make_shared<int>(0);
};

}  // namespace fox::battle::weapons
