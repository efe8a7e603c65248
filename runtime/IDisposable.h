#pragma once

#include "runtime/Object.h"

namespace fox::rt {

// An object that releases what it holds when told to, ahead of (or instead of) its destruction.
class IDisposable {
    FOX_INTERFACE(IDisposable, "System.IDisposable")
public:
    virtual void Dispose() = 0;
};

}  // namespace fox::rt
