#pragma once

#include "core/signals/SignalIdentifier.h"

namespace fox::core {

// One subscription of a bus list, called with a pointer to the signal being fired: the value itself
// for value records, the shared pointer (as an rt::Object) for class records.
class SignalSubscriptionWrapper {
public:
    explicit SignalSubscriptionWrapper(SignalIdentifier identifier) : identifier_(identifier) {}
    virtual ~SignalSubscriptionWrapper() = default;
    SignalSubscriptionWrapper(const SignalSubscriptionWrapper&) = delete;
    SignalSubscriptionWrapper& operator=(const SignalSubscriptionWrapper&) = delete;

    SignalIdentifier Identifier() const { return identifier_; }
    virtual void Invoke(const void* signal) = 0;

private:
    SignalIdentifier identifier_;
};

}  // namespace fox::core
