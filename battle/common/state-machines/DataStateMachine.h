#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "battle/common/state-machines/CallbackType.h"
#include "battle/common/state-machines/IState.h"
#include "battle/common/state-machines/StateCallbacksProcessor.h"
#include "runtime/BlockPool.h"
#include "runtime/IDisposable.h"

namespace fox::battle {

// One current state of type T (IState or an interface derived from it), the previous one, and
// subscriptions to entering and leaving by exact state type. Changing to the current transaction
// state only reverses it. The machine does not make its states, except ChangeState<S>(). Nothing is
// caught: a change stops where an exception arose, the fields as far as they had got.
template <class T>
class DataStateMachine {
    static_assert(std::is_base_of_v<IState, T>, "a state type");

public:
    DataStateMachine() = default;

    const std::shared_ptr<T>& CurrentState() const { return _CurrentState; }
    const std::shared_ptr<T>& GetCurrentState() const { return _CurrentState; }
    const std::shared_ptr<T>& PreviousState() const { return _PreviousState; }

    void ChangeState(std::shared_ptr<T> state) {
        if (_transaction && state && _transaction == dynamic_cast<ITransactionState*>(state.get())) {
            _transaction->Toggle();
            return;
        }
        _transaction = dynamic_cast<ITransactionState*>(state.get());
        if (_CurrentState) _CurrentState->OnExit();
        _CallbacksProcessor.InvokeCallBack(_CurrentState.get(), CallbackType::OnExit);
        _PreviousState = std::move(_CurrentState);
        _CurrentState = std::move(state);
        _CallbacksProcessor.InvokeCallBack(_CurrentState.get(), CallbackType::OnEnter);
        if (_CurrentState) _CurrentState->OnEnter();
        if (_transaction) _transaction->Toggle();
    }
    // A new S each time.
    template <class S>
    void ChangeState() {
        static_assert(std::is_base_of_v<T, S>, "a state of this machine");
        ChangeState(MakeState<S>());
    }
    // A state made in the block pool with its count: a weapon changes state at every shot.
    template <class S, class... Args>
    static std::shared_ptr<S> MakeState(Args&&... args) {
        return std::allocate_shared<S>(rt::PoolAllocator<S>{}, std::forward<Args>(args)...);
    }
    void SwitchToLastState() {
        if (!_CurrentState && !_PreviousState) return;
        ChangeState(_PreviousState);
    }

    // Whether the current state is an S, a subclass included.
    template <class S>
    bool IsCurrentState() const {
        return dynamic_cast<const S*>(_CurrentState.get()) != nullptr;
    }

    void ExecuteStateUpdate() {
        if (_CurrentState) _CurrentState->Execute();
    }
    void ExecuteFixedUpdate() {
        if (_CurrentState) _CurrentState->ExecuteFixed();
    }
    void ExecuteLateUpdate() {
        if (_CurrentState) _CurrentState->ExecuteLate();
    }

    // Called on entering (or leaving) a state of exactly type S; a base type's subscriptions are not
    // called for S.
    template <class S>
    std::shared_ptr<rt::IDisposable> SubscribeToState(CallbackType type, std::function<void(S&)> callback) {
        return _CallbacksProcessor.SubscribeToState<S>(type, std::move(callback));
    }

private:
    std::shared_ptr<T> _CurrentState;
    std::shared_ptr<T> _PreviousState;
    StateCallbacksProcessor _CallbacksProcessor;
    ITransactionState* _transaction = nullptr;  // the current state itself when it is a transaction state
};

}  // namespace fox::battle
