#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fox::peers::http::testing {

// A TCP client that sends exactly the bytes it is given, from a loopback address of its choice, for
// tests of what the server does with them. Every wait is bounded.
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = "127.0.0.1") {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0) throw std::runtime_error("no socket");
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &local.sin_addr);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
            throw std::runtime_error(std::string("cannot bind ") + from);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            throw std::runtime_error("cannot connect");
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed or reset the connection.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    // The client sends no more; it still reads.
    void ShutdownSend() { ::shutdown(fd_, SHUT_WR); }

    // Whether bytes (or the end) can be read now.
    bool Readable(int waitMs = 0) {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, waitMs) > 0;
    }
    // Reads what has arrived, waiting up to `waitMs` for the first byte; false at the end.
    bool ReadSome(int waitMs = 0) {
        if (closed_) return false;
        if (!Readable(waitMs)) return true;
        char buffer[65536];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        received_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
    // Everything read so far.
    const std::string& received() const { return received_; }
    // Reads until `done` holds for what was read, the server closes, or `waitMs` passes.
    std::string ReadUntil(const std::function<bool(const std::string&)>& done, int waitMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!done(received_) && !closed_ && std::chrono::steady_clock::now() < until) {
            if (!ReadSome(50)) break;
        }
        return received_;
    }
    // Everything until the server closes (or `waitMs` passes).
    std::string ReadToEnd(int waitMs = 5000) {
        return ReadUntil([](const std::string&) { return false; }, waitMs);
    }
    // Whether the server closed the connection within `waitMs`.
    bool ClosedByServer(int waitMs = 5000) {
        ReadToEnd(waitMs);
        return closed_;
    }

private:
    int fd_ = -1;
    bool closed_ = false;
    std::string received_;
};

// A complete HTTP response as read back.
struct RawReply {
    int status = 0;
    std::string head;
    std::string body;
};

// The complete responses at the start of `bytes`, in order.
inline std::vector<RawReply> RepliesIn(std::string_view bytes) {
    std::vector<RawReply> out;
    while (true) {
        const std::size_t end = bytes.find("\r\n\r\n");
        if (end == std::string_view::npos || bytes.size() < 12) return out;
        RawReply reply;
        reply.head = std::string(bytes.substr(0, end));
        reply.status = std::stoi(std::string(bytes.substr(9, 3)));
        std::size_t length = 0;
        if (const std::size_t at = reply.head.find("Content-Length: "); at != std::string::npos)
            length = std::stoul(reply.head.substr(at + 16));
        if (bytes.size() < end + 4 + length) return out;
        reply.body = std::string(bytes.substr(end + 4, length));
        bytes.remove_prefix(end + 4 + length);
        out.push_back(std::move(reply));
    }
}

// Spins (yielding) until `done` holds or `waitMs` passes; the server's work is on its own threads.
inline bool WaitFor(const std::function<bool()>& done, int waitMs = 5000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace fox::peers::http::testing
