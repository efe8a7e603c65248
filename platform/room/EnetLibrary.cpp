/*
 * Starts ENet on first use and registers its shutdown for process exit.
 */
#include "platform/room/EnetLibrary.h"

#include <cstdlib>

#include <enet/enet.h>

namespace fox::platform::room {

bool EnsureEnetInitialized() {
    // A failed start is remembered too, not retried.
    static const bool ok = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ok;
}

}  // namespace fox::platform::room
