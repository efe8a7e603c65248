#pragma once

namespace fox::platform::room {

// Initialises libenet once per process; false when it cannot be.
bool EnsureEnetInitialized();

}  // namespace fox::platform::room
