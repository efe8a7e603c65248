#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/logging/ILogger.h"
#include "runtime/Dictionary.h"
#include "runtime/Object.h"

namespace fox::matchnet::protocol::states {

// The text form of a descriptor: its own ToString, an enumeration's number, or what a stream writes.
template <class T>
std::string DescriptorText(const T& descriptor) {
    if constexpr (requires { descriptor->ToString(); }) {
        return descriptor ? std::string(descriptor->ToString()) : std::string();
    } else if constexpr (requires { dynamic_cast<const rt::Object*>(descriptor.get()); }) {
        // An interface held by pointer: the object's own text form.
        const auto* object = descriptor ? dynamic_cast<const rt::Object*>(descriptor.get()) : nullptr;
        return object ? object->ToString() : std::string();
    } else if constexpr (requires { descriptor.ToString(); }) {
        return std::string(descriptor.ToString());
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(descriptor));
    } else {
        std::ostringstream out;
        out << descriptor;
        return out.str();
    }
}

template <class T>
class State {
public:
    State(T stateDescriptor, std::function<void()> process, std::function<void(const T&)> onEnter,
          std::function<void(const T&)> onExit)
        : StateDescriptor(std::move(stateDescriptor)),
          Process(std::move(process)),
          OnEnter(std::move(onEnter)),
          OnExit(std::move(onExit)) {}

    T StateDescriptor;
    std::function<void()> Process;
    std::function<void(const T&)> OnEnter;
    std::function<void(const T&)> OnExit;

    std::string ToString() const { return DescriptorText(StateDescriptor); }
};

// A transition; the name is the one the shared protocol gives it.
template <class T>
class Transaction {
public:
    Transaction(std::shared_ptr<State<T>> previousState, std::shared_ptr<State<T>> nextState,
                std::function<bool()> condition, std::function<void()> onEnd)
        : PreviousState(std::move(previousState)),
          NextState(std::move(nextState)),
          Condition(std::move(condition)),
          OnEnd(std::move(onEnd)) {}

    std::shared_ptr<State<T>> PreviousState;
    std::shared_ptr<State<T>> NextState;
    std::function<bool()> Condition;
    std::function<void()> OnEnd;

    std::string ToString() const {
        return "Transaction: <b>" + PreviousState->ToString() + "</b> - <b>" + NextState->ToString() + "</b>";
    }
};

// A finite-state machine driven by polling: each Process() asks the current state's transitions, in the
// order they were added, takes the first whose condition holds (not the one taken last, so a
// self-transition fires once) and then runs the current state's action. Descriptors are keys: an
// enumeration, or descriptor objects held by pointer (compared by identity unless Hash and Eq say
// otherwise). A descriptor never added is std::out_of_range. One thread; no locking.
template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class StatelessMachine {
public:
    using StatePtr = std::shared_ptr<State<T>>;

    explicit StatelessMachine(std::shared_ptr<core::ILogger> logger = nullptr) : _Logger(std::move(logger)) {}

    StatePtr CurrentState() const { return current_; }
    StatePtr PreviousState() const { return previous_; }

    // Replaces a state added earlier under the same descriptor; transitions keep the state they were
    // added with, while Process() runs the newer one's action.
    void AddState(T state, std::function<void()> process, std::function<void(const T&)> enter = {}) {
        if (!process) throw std::invalid_argument("a state needs a process action");
        auto made = std::make_shared<State<T>>(state, std::move(process), std::move(enter), nullptr);
        _StatesDictionary[state] = std::move(made);
    }

    void SetDefaultState(const T& defaultState) {
        current_ = _StatesDictionary.at(defaultState);
        previous_ = current_;
    }

    void AddTransaction(const T& previousState, const T& nextState, std::function<bool()> condition,
                        std::function<void()> end = {}) {
        auto from = _StatesDictionary.at(previousState);
        auto to = _StatesDictionary.at(nextState);
        _Transactions.push_back(std::make_shared<Transaction<T>>(std::move(from), std::move(to),
                                                                 std::move(condition), std::move(end)));
    }

    void Process() {
        if (!current_) return;
        for (const auto& transaction : _Transactions) {
            if (transaction->PreviousState != current_ || transaction == _PreviousTransaction) continue;
            if (!transaction->Condition()) continue;
            previous_ = current_;
            current_ = transaction->NextState;
            _PreviousTransaction = transaction;
            if (transaction->OnEnd) transaction->OnEnd();
            if (current_->OnEnter) current_->OnEnter(current_->StateDescriptor);
            break;
        }
        _StatesDictionary.at(current_->StateDescriptor)->Process();
    }

    void ForceSwitchStateTo(const T& descriptor) {
        auto state = _StatesDictionary.at(descriptor);
        previous_ = current_;
        current_ = state;
        if (previous_ && previous_->OnExit) previous_->OnExit(previous_->StateDescriptor);
        if (state->OnEnter) state->OnEnter(state->StateDescriptor);
        _PreviousTransaction = nullptr;
    }

private:
    std::shared_ptr<core::ILogger> _Logger;
    rt::Dictionary<T, StatePtr, Hash, Eq> _StatesDictionary;
    std::vector<std::shared_ptr<Transaction<T>>> _Transactions;
    std::shared_ptr<Transaction<T>> _PreviousTransaction;
    StatePtr current_;
    StatePtr previous_;
};

}  // namespace fox::matchnet::protocol::states
