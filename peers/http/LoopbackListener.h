#pragma once

#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace fox::peers {

// Binds `server` to 127.0.0.1 (`port` 0: an ephemeral port), starts its accept loop on `thread` and
// returns the bound port once the loop runs; throws naming `peerName` when the port cannot be bound.
int ListenOnLoopback(httplib::Server& server, int port, std::thread& thread, std::string_view peerName);

}  // namespace fox::peers
