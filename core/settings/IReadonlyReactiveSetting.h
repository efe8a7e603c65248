#pragma once

#include "core/frame/FrameEvent.h"

namespace fox::core {

// A live user setting as its readers see it: the value, and Changed with the value each time the
// setting's kind announces a change (callbacks in subscription order, as a reactive property's).
template <class TValue>
class IReadonlyReactiveSetting {
public:
    virtual ~IReadonlyReactiveSetting() = default;
    virtual FrameEvent<TValue>& Changed() = 0;
    virtual TValue Value() const = 0;
};

}  // namespace fox::core
