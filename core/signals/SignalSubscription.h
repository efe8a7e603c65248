#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalSubscriptionWrapper.h"

namespace fox::core {

namespace detail {
// Class records travel shared, value records by copy.
template <class T>
inline constexpr bool IsClassSignal = std::is_base_of_v<rt::Object, T>;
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
            if constexpr (requires(rt::Object* o) { static_cast<TSignal*>(o); }) {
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
