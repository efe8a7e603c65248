#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "match-network/protocol/matchmaker/MatchmakerClock.h"

namespace fox::matchnet::matchmaker::test {

// Two ends of one loopback TCP connection as plain descriptors.
inline std::pair<int, int> TcpPair() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    asio::ip::tcp::socket client(io);
    client.connect(acceptor.local_endpoint());
    asio::ip::tcp::socket server = acceptor.accept();
    return {client.release(), server.release()};
}

// A clock that moves only when the test says so.
struct ManualClock {
    std::atomic<std::int64_t> ms{0};
    MatchmakerClock Clock() {
        return [this] { return std::chrono::milliseconds(ms.load()); };
    }
    void Set(std::chrono::milliseconds t) { ms.store(t.count()); }
};

// Waits for another thread's work; fails the condition after the deadline instead of hanging.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::seconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::yield();
    }
    return true;
}

inline std::vector<std::uint8_t> Frame(std::int32_t length, const std::string& text) {
    std::vector<std::uint8_t> out(4);
    for (int i = 0; i < 4; ++i)
        out[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(length) >> (8 * i));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

inline std::vector<std::uint8_t> Frame(const std::string& text) {
    return Frame(static_cast<std::int32_t>(text.size()), text);
}

// The raw end of a connection, as a test plays the other side.
class RawPeer {
public:
    explicit RawPeer(int fd) : socket_(io_, asio::ip::tcp::v4(), fd) {}
    void Send(const std::vector<std::uint8_t>& bytes) { asio::write(socket_, asio::buffer(bytes)); }
    // The payload of the next frame, or empty at the end of the connection.
    std::string ReadFrame() {
        std::uint8_t head[4];
        asio::error_code error;
        asio::read(socket_, asio::buffer(head), error);
        if (error) return {};
        const std::uint32_t length =
            head[0] | head[1] << 8 | head[2] << 16 | static_cast<std::uint32_t>(head[3]) << 24;
        std::string text(length, '\0');
        asio::read(socket_, asio::buffer(text), error);
        return error ? std::string() : text;
    }
    std::vector<std::uint8_t> ReadExactly(std::size_t n) {
        std::vector<std::uint8_t> out(n);
        asio::read(socket_, asio::buffer(out));
        return out;
    }
    // True when the other side closed.
    bool AtEnd() {
        std::uint8_t byte;
        asio::error_code error;
        socket_.read_some(asio::buffer(&byte, 1), error);
        return static_cast<bool>(error);
    }

private:
    asio::io_context io_;
    asio::ip::tcp::socket socket_;
};

}  // namespace fox::matchnet::matchmaker::test
