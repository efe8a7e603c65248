#pragma once

#include "runtime/Event.h"

namespace fox::matchnet::protocol {

// A flag whose listeners hear only of changes of its value.
class ReactiveFlag {
public:
    bool Value() const { return value_; }
    void SetValue(bool value) {
        if (value == value_) return;
        value_ = value;
        Changed.Invoke(value_);
    }

    rt::Event<bool> Changed;

private:
    bool value_ = false;
};

}  // namespace fox::matchnet::protocol
