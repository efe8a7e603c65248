#pragma once

namespace fox::engine {

// Where a web request stands. `Done` means a whole HTTP reply arrived, whatever its status;
// `Failed` means the transfer itself failed (no connection, reply too large ...).
enum class WebRequestState {
    Idle,      // made, not sent yet
    InFlight,  // sent, polled every frame
    Done,
    Failed,
    Aborted,
};

}  // namespace fox::engine
