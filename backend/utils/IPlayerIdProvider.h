#pragma once

#include <cstdint>

#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::backend {

// The id of the logged-in player (the request queue registers itself under this interface after
// the login).
class IPlayerIdProvider {
    FOX_INTERFACE(IPlayerIdProvider, "CorvidLib.Utils.IPlayerIdProvider")
public:
    virtual rt::Guid PlayerId() = 0;
    // The back-end session of the player, which vouches for it to the other peers; 0 before one.
    virtual std::int64_t CurrentSession() { return 0; }
};

}  // namespace fox::backend
