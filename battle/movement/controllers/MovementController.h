/*
 * Declares the per-unit controller that ties input, equipment and navigation to the providers that
 * move the character. The equipment factors are cached in two floats, so the walk provider can ask
 * for them each frame without an inventory lookup. The run test works from the move vector, the
 * unit's state and a forced-run flag set by signal. Dispose ends the subscriptions and withdraws
 * the run test, and the destructor calls it too.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/MovementSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/movement/providers/BaseCCMovementProvider.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::movement {

// A unit's movement each frame: its run test, its nearest navigation node for the bots, and the
// character-controller provider of the moment (walk or tackle).
class MovementController final : public DataGroupController<MovementDataGroup>, public rt::IDisposable {
    FOX_CLASS(MovementController, "GamePlay.Movement.MovementController",
              DataGroupController<MovementDataGroup>, rt::IDisposable)
public:
    MovementController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                       std::shared_ptr<MovementSettings> settings,
                       std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> equipmentData,
                       const std::shared_ptr<core::ILogger>& logger,
                       std::shared_ptr<core::SignalBus> signalBus);
    ~MovementController() override;

    void UpdateController() override;
    void Dispose() override;

    // The worn equipment changed: its speed factors are taken again.
    void EquipmentSelectedHandler();
    float GetEquipmentSpeed(bool running) const { return running ? _EquipmentRunSpeed : _EquipmentWalkSpeed; }
    // More than a query: when the answer changes for the current client's unit, it also fires the
    // joystick colour signal.
    bool EvaluateCanRun();
    bool IsInRunSector() const;

    // The walk provider calls back into this controller, so a provider kept from this list must
    // not be updated once the controller is destroyed.
    const std::vector<std::shared_ptr<BaseCCMovementProvider>>& Providers() const { return _Controllers; }

private:
    void OnChangeRun(const ChangeRunSignal& signal);
    void UpdateEquipmentSpeed();

    std::shared_ptr<MovementSettings> _Settings;
    engine::Ref<engine::GameObject> _View;
    float _NodeSearchPeriod = 0.15f;
    // Starts at the full period, so the first update of a living unit searches for its node
    // without waiting.
    float _TimePassed = 0.15f;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> _EquipmentData;
    bool _LastCanRunResult = false;
    float _EquipmentWalkSpeed = 1;
    float _EquipmentRunSpeed = 1;
    bool _ForceRun = false;
    std::vector<std::shared_ptr<BaseCCMovementProvider>> _Controllers;
    // Kept apart from links_ because an equipment update replaces it while the run signal stays
    // subscribed.
    rt::ScopedSubscription weaponChanged_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::movement
