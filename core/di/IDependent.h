#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Told at the end of every BuildUp that its fields have been injected.
class IDependent {
    FOX_INTERFACE(IDependent, "UnityDI.IDependent")
public:
    virtual void OnInjected() = 0;
};

}  // namespace fox::core
