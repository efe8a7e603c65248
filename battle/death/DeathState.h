#pragma once

#include <memory>

#include "battle/common/signals/DamageSignals.h"
#include "battle/common/state-machines/IState.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle {

// The action state of a dead unit: it does nothing, so none of the unit's other action states runs.
class DeathState final : public weapons::PlainState<IDataState> {
    FOX_CLASS(DeathState, "GamePlay.Death.DeathState", weapons::PlainState<IDataState>)
};

// Moves a unit's action machine to death and back to idle; a unit without a machine is left alone.
class DeathStateController {
public:
    explicit DeathStateController(std::shared_ptr<shared::protocol::StateData> stateData);

    void OnSignal(const DeathLocalSignal& signal);
    void OnSignal(const LiveLocalSignal& signal);

private:
    // The machine as the unit had it at creation, else as its state record hands it out now (the
    // armament controller may install it after this controller was made).
    std::shared_ptr<weapons::ActionStateMachine> Machine();

    std::shared_ptr<weapons::ActionStateMachine> _DataStateMachine;
    std::shared_ptr<shared::protocol::StateData> _StateData;
};

}  // namespace fox::battle
