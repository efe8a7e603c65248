/*
 * Gives the network tests a real HTTP address on this machine. The constructor binds and listens,
 * and starts the accepting thread only in the answering mode; otherwise the kernel still completes
 * connections from the backlog, but no reply comes. The destructor ends the thread before the
 * object goes.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace fox::backend::testing {

// A loopback listener that either answers every request with an empty 200 or takes connections
// and never answers (a hung link).
class LoopbackHttpStub {
public:
    explicit LoopbackHttpStub(bool answer) : answer_(answer) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (_fd < 0) throw std::runtime_error("socket failed");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so stubs can run side by side; getsockname
        // reads the choice back for url().
        addr.sin_port = 0;
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_fd, 8) != 0)
            throw std::runtime_error("bind failed");
        socklen_t len = sizeof addr;
        ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        if (answer_) _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpStub() {
        // Set before the shutdown, which wakes a thread blocked in accept; the join then waits for
        // Serve to return.
        _stop = true;
        ::shutdown(_fd, SHUT_RDWR);
        ::close(_fd);
        if (_thread.joinable()) _thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    void Serve() {
        while (!_stop) {
            const int client = ::accept(_fd, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048];
            (void)::recv(client, buffer, sizeof buffer, 0);
            // The zero length and the close header tell the client that the reply is complete
            // without a body.
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    bool answer_;
    int _fd = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

}  // namespace fox::backend::testing
