/*
 * Makes the matchmaker connection on a background thread and hands the connected socket to the
 * base message processor. Start launches Run once; Run tries up to six times, then leaves the
 * state at Connected or ConnectionFailed. Dispose raises the stop flag, waits for that thread and
 * only then closes the base. The attempt list and last error have a lock of their own, apart from
 * the one guarding the thread handle, so Run can record them while Dispose waits.
 */
#include "match-network/protocol/matchmaker/AsyncTcpMatchmakerClient.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "core/logging/ConsoleLog.h"

namespace fox::matchnet::matchmaker {

AsyncTcpMatchmakerClient::AsyncTcpMatchmakerClient(std::string host, std::int32_t port, MatchmakerClock clock)
    : _host(std::move(host)), _port(port), _clock(std::move(clock)) {}

AsyncTcpMatchmakerClient::~AsyncTcpMatchmakerClient() {
    AsyncTcpMatchmakerClient::Dispose();
}

void AsyncTcpMatchmakerClient::Dispose() {
    _stopping.store(true);
    {
        std::lock_guard lock(connectorLock_);
        // A thread can't join itself, so a Dispose that runs on the connector thread skips the
        // wait. Otherwise the wait lasts until the resolve, connect or pause in progress ends, as
        // the flag is read only between attempts.
        if (connector_.joinable() && connector_.get_id() != std::this_thread::get_id()) connector_.join();
    }
    MatchmakerMessageProcessor::Dispose();
}

void AsyncTcpMatchmakerClient::Start() {
    std::lock_guard lock(connectorLock_);
    // A second Start, or one after Dispose, does nothing.
    if (connector_.joinable() || _stopping.load()) return;
    connector_ = std::thread([this] { Run(); });
}

std::vector<int> AsyncTcpMatchmakerClient::Attempts() const {
    std::lock_guard lock(_lock);
    return attempts_;
}

std::string AsyncTcpMatchmakerClient::LastError() const {
    std::lock_guard lock(_lock);
    return lastError_;
}

// Connects on a thread of its own, so that nothing is ever raised out of an I/O completion.
void AsyncTcpMatchmakerClient::Run() {
    asio::io_context io;
    for (int n = 5; n >= 0 && !_stopping.load(); --n) {
        // 5, 3, 1 are IPv4 and 4, 2, 0 IPv6, as the original alternated its client sockets.
        const bool v6 = n % 2 == 0;
        {
            std::lock_guard lock(_lock);
            attempts_.push_back(v6 ? 6 : 4);
        }
        asio::error_code error;
        asio::ip::tcp::socket socket(io);
        asio::ip::tcp::resolver resolver(io);
        // With v4_mapped an IPv6 attempt can still reach a host that has only IPv4 addresses,
        // through their mapped form.
        auto endpoints = resolver.resolve(
            v6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), _host, std::to_string(_port),
            asio::ip::resolver_base::numeric_service | asio::ip::resolver_base::v4_mapped, error);
        if (!error) asio::connect(socket, endpoints, error);
        if (!error) {
            socket.set_option(asio::ip::tcp::no_delay(true), error);
            socket.set_option(asio::socket_base::keep_alive(true), error);
            // Gives up the descriptor without closing it, so that the stream can outlive this
            // socket and its io_context. The error tested next is that of the release alone, so a
            // socket option that couldn't be set doesn't fail the attempt.
            const int fd = socket.release(error);
            if (!error) {
                AddSource(std::make_shared<MatchmakerMessageStream>(fd, _clock));
                // Set after AddSource, so whoever reads Connected knows that the stream has been
                // added.
                _state.store(ConnectionState::Connected);
                return;
            }
        }
        {
            std::lock_guard lock(_lock);
            lastError_ = error.message();
        }
        if (n == 0) break;
        core::ConsoleLog::LogWarning(std::to_string(n) + ": Connect error " + error.message());
        std::this_thread::sleep_for(RetryPause);
    }
    core::ConsoleLog::LogError("Matchmaker connection to " + _host + ":" + std::to_string(_port) +
                               " failed: " + LastError());
    _state.store(ConnectionState::ConnectionFailed);
}

}  // namespace fox::matchnet::matchmaker
