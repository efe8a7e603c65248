#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "battle/common/units/controllers/IDataGroupController.h"
#include "core/di/InvalidCastException.h"
#include "runtime/Object.h"

namespace fox::battle {

namespace detail {
// Class signals travel shared, value signals by copy (as on the bus).
template <class T>
inline constexpr bool IsClassSignal = std::is_base_of_v<rt::Object, T>;
// What a route's handler receives: the value signal as the bus holds it (a handler that changes it
// takes its own copy), the shared class signal.
template <class TSignal>
using RouteArgument =
    std::conditional_t<IsClassSignal<TSignal>, const std::shared_ptr<TSignal>&, const TSignal&>;
}  // namespace detail

template <class TSignal = void, class TController = void>
class SignalSubscription;

// A route: signals of one type addressed to a unit go to that unit's controller of one exact type.
// A signal is handed over as a pointer to the record (value signals) or to its shared pointer (class
// signals), as the signal bus hands them. Each route object serves one unit of one service.
template <>
class SignalSubscription<void, void> {
public:
    using Invoker = std::function<void(const void* signal)>;

    virtual ~SignalSubscription() = default;
    virtual const rt::Type& SignalType() const = 0;
    virtual const rt::Type& SubscriberType() const = 0;
    // Given a controller, the callback that hands it the signals.
    virtual Invoker Delegate(IDataGroupController& controller) = 0;
    virtual void Process(IDataGroupController& controller, const void* signal) = 0;
};

// The route of TSignal to TController. Its handler is asked of the controller once, on the first
// signal, and called directly from then on; both caches live in the route, so the route answers to
// the controller it first processed.
template <class TSignal, class TController>
class SignalSubscription final : public SignalSubscription<> {
public:
    using Handler = std::function<void(detail::RouteArgument<TSignal>)>;
    using HandlerFactory = std::function<Handler(TController&)>;

    static std::shared_ptr<SignalSubscription> Subscribe(HandlerFactory factory) {
        return std::shared_ptr<SignalSubscription>(new SignalSubscription(std::move(factory)));
    }

    const rt::Type& SignalType() const override { return rt::TypeOf<TSignal>(); }
    const rt::Type& SubscriberType() const override { return rt::TypeOf<TController>(); }

    Invoker Delegate(IDataGroupController& controller) override {
        return [this, &controller](const void* signal) { Call(controller, signal); };
    }

    // The first controller processed stays the route's: it is what Delegate's callback would hold,
    // called here without that callback's extra indirection.
    void Process(IDataGroupController& controller, const void* signal) override {
        if (!_Bound) _Bound = &controller;
        Call(*_Bound, signal);
    }

private:
    explicit SignalSubscription(HandlerFactory factory) : _Factory(std::move(factory)) {}

    void Call(IDataGroupController& controller, const void* signal) {
        if (!_realInvoker) {
            auto* typed = dynamic_cast<TController*>(&controller);
            if (!typed)
                throw core::InvalidCastException(controller.GetType().FullName(),
                                                 SubscriberType().FullName());
            _realInvoker = _Factory(*typed);
        }
        if constexpr (detail::IsClassSignal<TSignal>) {
            _realInvoker(*static_cast<const std::shared_ptr<TSignal>*>(signal));
        } else {
            _realInvoker(*static_cast<const TSignal*>(signal));
        }
    }

    HandlerFactory _Factory;
    IDataGroupController* _Bound = nullptr;  // the processor keeps it alive with the route
    Handler _realInvoker;
};

}  // namespace fox::battle
