#pragma once

#include "core/frame/FrameEvent.h"
#include "runtime/Object.h"

namespace fox::core {

// A per-frame event that services subscribe to (add with +=, remove with -=).
class IUpdateProvider {
    FOX_INTERFACE(IUpdateProvider, "ServerShared.IUpdateProvider")
public:
    virtual FrameEvent<>& OnUpdate() = 0;
};

}  // namespace fox::core
