#pragma once

#include "battle/common/state-machines/DataStateMachine.h"
#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

namespace fox::battle::weapons {

// The unit's action machine as an object, so that the unit's StateData can hand it to other code.
class ActionStateMachine final : public rt::Object, public DataStateMachine<IDataState> {
    FOX_CLASS(ActionStateMachine, "StateMachines.DataStateMachine`1[StateMachines.IDataState]", rt::Object)
};

}  // namespace fox::battle::weapons
