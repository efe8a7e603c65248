#include "peers/http/LoopbackListener.h"

#include <httplib.h>

#include <stdexcept>
#include <string>

namespace fox::peers {

int ListenOnLoopback(httplib::Server& server, int port, std::thread& thread, std::string_view peerName) {
    int bound = 0;
    if (port == 0) {
        bound = server.bind_to_any_port("127.0.0.1");
        if (bound <= 0) bound = 0;
    } else if (server.bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound == 0)
        throw std::runtime_error(std::string(peerName) + " cannot bind 127.0.0.1:" + std::to_string(port));
    thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() is lost on a server whose accept loop has not begun yet.
    while (!server.is_running()) std::this_thread::yield();
    return bound;
}

}  // namespace fox::peers
