#pragma once

namespace fox::shared {

struct SharedCommandCallstack {
    // Kept for the call sites; the original read the stack trace and dropped it.
    static void CheckCallstack() {}
};

}  // namespace fox::shared
