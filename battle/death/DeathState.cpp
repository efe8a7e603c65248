/*
 * Switches a unit's action machine to a new DeathState on a death signal and to a new IdleState on
 * a live signal.
 */
#include "battle/death/DeathState.h"

#include <utility>

namespace fox::battle {

DeathStateController::DeathStateController(std::shared_ptr<shared::protocol::StateData> stateData)
    : _StateData(std::move(stateData)) {
    if (_StateData) _DataStateMachine = _StateData->DataMachine<weapons::ActionStateMachine>();
}

std::shared_ptr<weapons::ActionStateMachine> DeathStateController::Machine() {
    // Asked again on each signal until a machine turns up; the first one found is then kept.
    if (!_DataStateMachine && _StateData)
        _DataStateMachine = _StateData->DataMachine<weapons::ActionStateMachine>();
    return _DataStateMachine;
}

void DeathStateController::OnSignal(const DeathLocalSignal&) {
    if (auto machine = Machine()) machine->ChangeState(std::make_shared<DeathState>());
}

void DeathStateController::OnSignal(const LiveLocalSignal&) {
    if (auto machine = Machine()) machine->ChangeState(std::make_shared<weapons::IdleState>());
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::DeathState)
