#pragma once

#include <cstdint>

#include "core/signals/SignalIdentifier.h"

namespace fox::core {

// One subscription of a bus list, called with a pointer to the signal being fired: the value itself
// for value records, the shared pointer (as an rt::Object) for class records. The call goes through a
// plain function pointer that the bus keeps next to the subscription, one load away from the call.
class SignalSubscriptionWrapper {
public:
    using Invoker = void (*)(SignalSubscriptionWrapper& subscription, const void* signal);

    virtual ~SignalSubscriptionWrapper() = default;
    SignalSubscriptionWrapper(const SignalSubscriptionWrapper&) = delete;
    SignalSubscriptionWrapper& operator=(const SignalSubscriptionWrapper&) = delete;

    SignalIdentifier Identifier() const { return identifier_; }
    Invoker GetInvoker() const { return invoker_; }
    void Invoke(const void* signal) { invoker_(*this, signal); }

protected:
    SignalSubscriptionWrapper(SignalIdentifier identifier, Invoker invoker)
        : identifier_(identifier), invoker_(invoker) {}

private:
    friend class SignalBus;

    SignalIdentifier identifier_;
    Invoker invoker_;
    std::uint64_t link_ = 0;   // set for a scoped subscription: what its handle names
    bool owner_gone_ = false;  // its handle is destroyed: never called again, not even from a copy
};

}  // namespace fox::core
