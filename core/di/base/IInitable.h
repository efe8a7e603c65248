#pragma once

#include "runtime/Object.h"

namespace fox::core {

// A scene component that waits for start-up before it takes part: initialized in Priority order.
class IInitable {
    FOX_INTERFACE(IInitable, "UnityDI.Base.IInitable")
public:
    virtual int Priority() const = 0;
    virtual void OnInitDone() = 0;
};

}  // namespace fox::core
