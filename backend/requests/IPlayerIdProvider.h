#pragma once

#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::backend::ServerClientUtils {

// Who the player is, for the parts that only need to name them (message boxes, analytics).
class IPlayerIdProvider {
    FOX_INTERFACE(IPlayerIdProvider, "CorvidLib.ServerClientUtils.IPlayerIdProvider")
public:
    virtual rt::Guid PlayerId() = 0;
};

}  // namespace fox::backend::ServerClientUtils
