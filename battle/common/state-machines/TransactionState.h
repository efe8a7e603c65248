#pragma once

#include <functional>
#include <utility>

#include "battle/common/state-machines/IState.h"
#include "runtime/Object.h"

namespace fox::battle {

// A timed passage between two states that can run either way. Entering starts it at its full
// duration when running forward and at 0 otherwise; each late step moves it by the frame's game time
// in its direction, and once it has passed its end (above the duration forward, below 0 backward)
// the end callback is called on every step until the owner changes state. The unit's action machine
// holds its transactions, so they are action states.
class TransactionState : public rt::Object, public IDataState, public ITransactionState {
    FOX_CLASS(TransactionState, "StateMachines.TransactionState", rt::Object, IDataState, ITransactionState)
public:
    bool IsForward() const final { return isForward_; }
    void Toggle() final {
        isForward_ = !isForward_;
        OnToggle();
    }

    void OnEnter() final {
        _Elapsed = isForward_ ? Duration() : 0.0f;
        OnStateEnter();
    }
    void Execute() override {}
    void ExecuteFixed() override {}
    void ExecuteLate() override;
    void OnExit() final {
        _Elapsed = 0.0f;
        OnStateExit();
    }

    float Elapsed() const { return _Elapsed; }

    // Seconds of the passage.
    float Duration() const override { return 0.0f; }

protected:
    explicit TransactionState(std::function<void()> onEnd) : _OnEnd(std::move(onEnd)) {}

    virtual void OnToggle() {}
    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    // The frame's game time; the engine's by default.
    virtual float DeltaTime() const;

private:
    std::function<void()> _OnEnd;
    bool isForward_ = false;
    float _Elapsed = 0.0f;
};

}  // namespace fox::battle
