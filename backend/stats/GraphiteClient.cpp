/*
 * Turns each statistic into a text line and writes it on the caller's thread when a connection
 * stands, or queues it while the worker connects. SendStat asks CheckConnection for a usable link;
 * a null answer, or a failed write in WriteLines, sends the line to the queue's end. _sync guards
 * the current link and the retry time, a link's mutex its socket, and _queueLock the waiting
 * lines. Where locks nest, the order is _sync, link, _queueLock; reversing it can deadlock.
 */
#include "backend/stats/GraphiteClient.h"

#include <spdlog/logger.h>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <thread>
#include <utility>

#include "core/logging/LogManager.h"
#include "runtime/TimeSpan.h"

namespace fox::backend {

// The thread the connection attempts run on.
struct GraphiteClient::Worker {
    asio::io_context io;
    // Keeps run() from returning while no attempt is pending; it and io are declared before the
    // thread because the thread uses them at once.
    asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(io);
    std::thread thread{[this] { io.run(); }};

    // A thread cannot join itself, so a call from the worker skips the join. Once joined, a second
    // call finds nothing to wait for.
    void Stop() {
        guard.reset();
        io.stop();
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
    }
    ~Worker() { Stop(); }
};

// One TCP connection; each attempt makes a new one. The socket is touched under `mutex` only: sends
// write on their own threads while the worker connects and Dispose closes.
struct GraphiteClient::Link {
    explicit Link(asio::io_context& io) : socket(io) {}
    std::mutex mutex;
    asio::ip::tcp::socket socket;
    std::atomic<bool> connected = false;
};

namespace {

bool BreaksGraphiteLine(const std::string& text) {
    return text.find_first_of(" \r\n") != std::string::npos;
}

}  // namespace

GraphiteClient::GraphiteClient(std::string host, std::int32_t port, UtcClock utcNow)
    : StatsClient(std::move(utcNow)),
      worker_(std::make_unique<Worker>()),
      _host(std::move(host)),
      _port(port),
      Log(core::LogManager::GetLogger("ServerShared.GraphiteClient")) {
    // CheckConnection takes a null link to mean disposed, so it needs this unconnected one to
    // replace with its first attempt.
    _client = std::make_shared<Link>(worker_->io);
    CheckConnection();
}

GraphiteClient::~GraphiteClient() {
    Dispose();
}

bool GraphiteClient::Connected() const {
    std::lock_guard lock(_sync);
    return _client && _client->connected;
}

std::shared_ptr<GraphiteClient::Link> GraphiteClient::CheckConnection() {
    {
        std::lock_guard lock(_sync);
        if (_client && _client->connected) return _client;
    }
    // Spares the lock while an attempt runs; the checks are repeated under _sync because another
    // send may get there first.
    if (connecting) return nullptr;
    std::shared_ptr<Link> fresh;
    {
        std::lock_guard lock(_sync);
        if (!_client) return nullptr;  // disposed
        if (_client->connected) return _client;
        if (connecting || _retryTime > UtcNow()) return nullptr;
        connecting = true;
        // Counted from the start of the attempt: one begun at 12:00:00 leaves a send at 12:00:09
        // to queue its line, and a send at 12:00:10 may try again if the first attempt has ended.
        _retryTime = UtcNow() + rt::TimeSpan::FromSeconds(10);
        {
            std::lock_guard old(_client->mutex);
            asio::error_code ignored;
            _client->connected = false;
            _client->socket.close(ignored);
        }
        _client = std::make_shared<Link>(worker_->io);
        fresh = _client;
    }
    asio::post(worker_->io, [this, fresh] { Connect(fresh); });
    return nullptr;
}

void GraphiteClient::Connect(const std::shared_ptr<Link>& link) {
    // The attempt is over before its warning is written: whoever reads the warning may try again.
    auto finish = [this](const std::string& failure) {
        {
            std::lock_guard lock(_sync);
            connecting = false;
        }
        if (!failure.empty()) Log->warn("{}:{} connection error: {}", _host, _port, failure);
    };
    try {
        asio::ip::tcp::resolver resolver(worker_->io);
        const auto endpoints = resolver.resolve(_host, std::to_string(_port));
        std::lock_guard lock(link->mutex);
        asio::async_connect(link->socket, endpoints,
                            [link, finish](const asio::error_code& error, const asio::ip::tcp::endpoint&) {
                                // Set before finish clears the connecting mark; the other way
                                // round, a send in between could see neither and replace the link
                                // that has just connected.
                                if (!error) link->connected = true;
                                finish(error ? error.message() : std::string());
                            });
    } catch (const std::exception& e) {
        finish(e.what());
    }
}

bool GraphiteClient::WriteLines(Link& link, const std::string& line) {
    std::lock_guard socketLock(link.mutex);
    try {
        std::lock_guard queueLock(_queueLock);
        while (!_messageQueue.empty()) {
            const std::string queued = _messageQueue.front() + "\n";
            asio::write(link.socket, asio::buffer(queued));
            // Removed only after its write succeeds. With A and B waiting and C being sent, a
            // failure on B leaves B at the front and SendStat adds C behind it.
            _messageQueue.pop_front();
        }
        const std::string own = line + "\n";
        asio::write(link.socket, asio::buffer(own));
        return true;
    } catch (const std::exception& e) {
        link.connected = false;
        Log->warn("Can't send stat. Error: {}", e.what());
        return false;
    }
}

void GraphiteClient::SendStat(const std::string& counter, const StatValue& value, std::int64_t ts) {
    const std::string line = counter + " " + value.Text() + " " + std::to_string(ts);
    if (BreaksGraphiteLine(counter) || BreaksGraphiteLine(value.Text())) {
        Log->warn("Can't send stat {}. A counter or value may hold no space or line break", line);
        return;
    }
    bool disposed = false;
    {
        std::lock_guard lock(_sync);
        // Asked separately because CheckConnection returns null both for a disposed client, whose
        // line is dropped, and for a missing connection, whose line must wait.
        disposed = _client == nullptr;
    }
    if (disposed) {
        Log->warn("Can't send stat {}. Client disposed", line);
        return;
    }
    if (const auto link = CheckConnection()) {
        if (WriteLines(*link, line)) return;
    }
    std::lock_guard lock(_queueLock);
    _messageQueue.Enqueue(line);
}

void GraphiteClient::Dispose() {
    std::shared_ptr<Link> client;
    {
        std::lock_guard lock(_sync);
        client = std::exchange(_client, nullptr);
    }
    if (client) {
        std::lock_guard lock(client->mutex);
        asio::error_code ignored;
        client->connected = false;
        client->socket.close(ignored);
    }
    if (worker_) worker_->Stop();
}

}  // namespace fox::backend
