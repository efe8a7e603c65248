#pragma once

#include <functional>

#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::core {

// A view that reports whether it ended up hidden (true) or visible (false) after a fade.
class ICullCallbackSource {
    FOX_INTERFACE(ICullCallbackSource, "Tools.Utils.ICullCallbackSource")
public:
    virtual rt::Subscription AddOnCull(std::function<void(bool)> handler) = 0;
    virtual bool RemoveOnCull(rt::Subscription subscription) = 0;
};

}  // namespace fox::core
