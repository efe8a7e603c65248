#pragma once

#include "runtime/Object.h"

namespace fox::core {

// A group of resources that loads in parts, one part a frame, or all at once.
class ISmoothLoadable {
    FOX_INTERFACE(ISmoothLoadable, "ISmoothLoadable")
public:
    virtual void LoadAll() = 0;
    virtual void LoadNextPart() = 0;
    virtual bool Loaded() const = 0;
    virtual void Unload() = 0;
};

}  // namespace fox::core
