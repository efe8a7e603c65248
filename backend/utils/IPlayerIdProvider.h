#pragma once

#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::backend::Utils {

// The id of the logged-in player (the request queue registers itself under this interface after
// the login).
class IPlayerIdProvider {
    FOX_INTERFACE(IPlayerIdProvider, "CorvidLib.Utils.IPlayerIdProvider")
public:
    virtual rt::Guid PlayerId() = 0;
};

}  // namespace fox::backend::Utils
