#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalSubscriptionWrapper.h"
#include "runtime/Nullable.h"

namespace fox::core {

namespace detail {
// Class records travel shared, value records by copy.
template <class T>
inline constexpr bool IsClassSignal = std::is_base_of_v<rt::Object, T>;

// The one parameter of a member function that handles a signal.
template <class M>
struct MethodParameter;
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P)> {
    using Type = P;
};
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) noexcept> {
    using Type = P;
};
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) const> {
    using Type = P;
};
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) const noexcept> {
    using Type = P;
};

// The signal a parameter receives: the record itself, or a class record's shared pointer.
template <class P>
struct SignalOfParameter {
    using Type = P;
};
template <class T>
struct SignalOfParameter<std::shared_ptr<T>> {
    using Type = T;
};

// The signal type that `Method` takes, by reference, by value or as the shared pointer.
template <auto Method>
using SignalOf =
    typename SignalOfParameter<std::remove_cvref_t<typename MethodParameter<decltype(Method)>::Type>>::Type;

// Calls `Method` of `owner` with the signal: as the bus passes it, as the record a class signal's
// pointer points to, or with nothing for a member function that only needs to know it came.
template <class TSignal, auto Method, class Owner>
struct MemberCallback {
    using Argument =
        std::conditional_t<IsClassSignal<TSignal>, const std::shared_ptr<TSignal>&, const TSignal&>;
    using M = decltype(Method);

    void operator()(Argument signal) const {
        if constexpr (std::is_invocable_v<M, Owner*, Argument>) {
            std::invoke(Method, owner, signal);
        } else if constexpr (IsClassSignal<TSignal> && std::is_invocable_v<M, Owner*, const TSignal&>) {
            if (!signal) throw rt::NullReferenceException();
            std::invoke(Method, owner, *signal);
        } else {
            static_assert(std::is_invocable_v<M, Owner*>, "the member function takes the signal or nothing");
            std::invoke(Method, owner);
        }
    }

    Owner* owner;
};
}  // namespace detail

// A typed callback of signals of exactly TSignal.
template <class TSignal, class TCallback>
class SignalSubscription final : public SignalSubscriptionWrapper {
public:
    SignalSubscription(TCallback callback, SignalIdentifier identifier)
        : SignalSubscriptionWrapper(identifier, &InvokeAs), Callback(std::move(callback)) {}

    TCallback Callback;

private:
    static void InvokeAs(SignalSubscriptionWrapper& self, const void* signal) {
        static_cast<SignalSubscription&>(self).Call(signal);
    }
    void Call(const void* signal) {
        if constexpr (detail::IsClassSignal<TSignal>) {
            const ObjectPtr& object = *static_cast<const ObjectPtr*>(signal);
            // The list is chosen by the signal's exact type, so the object is a TSignal.
            if constexpr (requires(rt::Object * o) { static_cast<TSignal*>(o); }) {
                Callback(std::static_pointer_cast<TSignal>(object));
            } else {
                Callback(std::dynamic_pointer_cast<TSignal>(object));
            }
        } else {
            Callback(*static_cast<const TSignal*>(signal));
        }
    }
};

// A callback that receives class records as plain objects (subscriptions by a run-time type).
template <class TCallback>
class DynamicSignalSubscription final : public SignalSubscriptionWrapper {
public:
    DynamicSignalSubscription(TCallback callback, SignalIdentifier identifier)
        : SignalSubscriptionWrapper(identifier, &InvokeAs), Callback(std::move(callback)) {}

    TCallback Callback;

private:
    static void InvokeAs(SignalSubscriptionWrapper& self, const void* signal) {
        static_cast<DynamicSignalSubscription&>(self).Callback(*static_cast<const ObjectPtr*>(signal));
    }
};

}  // namespace fox::core
