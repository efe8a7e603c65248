#pragma once

#include <string>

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

// A state that reports how long it lasts.
template <class T>
class IContinuous {
    FOX_INLINE_INTERFACE(IContinuous, TypeName())
public:
    virtual T Duration() const = 0;

private:
    static const char* TypeName() {
        static const std::string name = "StateMachines.IContinuous`1[" + rt::TypeOf<T>().FullName() + "]";
        return name.c_str();
    }
};

// A state that runs a timed passage between two states and can be reversed while it runs.
class ITransactionState : public IContinuous<float> {
    FOX_INTERFACE(ITransactionState, "StateMachines.ITransactionState", IContinuous<float>)
public:
    virtual bool IsForward() const = 0;
    virtual void Toggle() = 0;
};

}  // namespace fox::battle
