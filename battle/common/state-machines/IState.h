#pragma once

#include "runtime/Object.h"

namespace fox::battle {

// A state of a DataStateMachine: entered, ticked three ways, left.
class IState {
    FOX_INTERFACE(IState, "StateMachines.IState")
public:
    virtual void OnEnter() = 0;
    virtual void Execute() = 0;
    virtual void ExecuteLate() = 0;
    virtual void ExecuteFixed() = 0;
    virtual void OnExit() = 0;
    // The exact run-time class, which subscriptions are keyed by; states are declared with FOX_CLASS.
    virtual const rt::Type& GetType() const = 0;
};

// Marks the states of the armament controller's unit machines.
class IDataState : public IState {
    FOX_INTERFACE(IDataState, "StateMachines.IDataState", IState)
};

// A state that runs a timed passage between two states and can be reversed while it runs.
class ITransactionState {
    FOX_INTERFACE(ITransactionState, "StateMachines.ITransactionState")
public:
    virtual bool IsForward() const = 0;
    virtual void Toggle() = 0;
};

}  // namespace fox::battle
