/*
 * Accepts TCP clients on the loopback address and collects the lines they send, for callers to
 * read or wait on. Start builds a Run with its own io thread; an accepted socket becomes a
 * GraphiteSession, which cuts the bytes into lines for Keep to store and announce. Stop and
 * DropConnections send their work to the io thread and wait for it. The io thread's handlers take
 * mutex_ but not runMutex_, so waiting for them with runMutex_ held cannot deadlock.
 */
#include "peers/graphite/GraphiteListener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>

#include <algorithm>
#include <array>
#include <future>
#include <set>
#include <stdexcept>
#include <thread>

namespace fox::peers {

using asio::ip::tcp;

namespace {

// One client: reads until it closes, splitting what it sends into lines.
class GraphiteSession : public std::enable_shared_from_this<GraphiteSession> {
public:
    using LineSink = std::function<void(std::string)>;
    GraphiteSession(tcp::socket socket, std::size_t maxLineBytes, LineSink sink,
                    std::function<void(GraphiteSession*)> closed)
        : socket_(std::move(socket)),
          maxLineBytes_(maxLineBytes),
          sink_(std::move(sink)),
          closed_(std::move(closed)) {}

    void Read() {
        // The pending read owns the session through `self`, so the buffer stays valid even after
        // the session has left the Run's set.
        socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](
                                                           const asio::error_code& error, std::size_t count) {
            if (error) return self->Close();
            for (std::size_t i = 0; i < count; ++i) {
                const char c = self->buffer_[i];
                if (c == '\n') {
                    // Only '\n' ends a line, so a '\r' before it stays in the text. Text with no
                    // '\n' yet is dropped when the connection closes.
                    self->sink_(std::move(self->partial_));
                    // A moved-from string has no guaranteed content, so it is emptied before the
                    // next line.
                    self->partial_.clear();
                } else if (self->partial_.size() >= self->maxLineBytes_) {
                    // With a limit of 4, "abcd\n" is kept and the fifth character of "abcde"
                    // closes the connection. Lines completed earlier in the same chunk have
                    // already been handed on.
                    return self->Close();
                } else {
                    self->partial_ += c;
                }
            }
            self->Read();
        });
    }

    void Close() {
        asio::error_code ignored;
        socket_.close(ignored);
        // Closing the socket aborts the pending read, whose handler calls Close again; the
        // exchange makes the callback run once.
        if (auto closed = std::exchange(closed_, nullptr)) closed(this);
    }

private:
    tcp::socket socket_;
    std::size_t maxLineBytes_;
    LineSink sink_;
    std::function<void(GraphiteSession*)> closed_;
    std::array<char, 4096> buffer_{};
    std::string partial_;
};

}  // namespace

// One listening period, from Start to Stop: its own io thread, acceptor and sessions.
struct GraphiteListener::Run {
    // Declared first and so destroyed last, after the acceptor and sessions that use it.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::set<std::shared_ptr<GraphiteSession>> sessions;  // on the io thread only
    std::thread thread;

    template <class F>
    void OnIoThread(F f) {
        // The task stays on the caller's stack and is reached by reference, which holds because
        // get() waits for it; get() also rethrows what `f` throws. Calling this on the io thread
        // would make that thread wait for itself.
        std::packaged_task<void()> task(std::move(f));
        auto done = task.get_future();
        asio::post(io, [&task] { task(); });
        done.get();
    }
};

GraphiteListener::GraphiteListener() : GraphiteListener(Options{}) {}

GraphiteListener::GraphiteListener(Options options) : options_(options) {}

GraphiteListener::~GraphiteListener() {
    Stop();
}

int GraphiteListener::Start(int port) {
    std::lock_guard runLock(runMutex_);
    // When already listening, the bound port is returned whatever `port` asks for.
    if (run_) return run_->acceptor.local_endpoint().port();
    auto run = std::make_unique<Run>();
    const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
    asio::error_code ec;
    run->acceptor.open(endpoint.protocol(), ec);
    if (!ec) run->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) run->acceptor.bind(endpoint, ec);
    if (!ec) run->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw std::runtime_error("graphite listener cannot listen on 127.0.0.1:" + std::to_string(port) +
                                 ": " + ec.message());
    // Read back after the bind, since port 0 lets the system choose.
    const int bound = run->acceptor.local_endpoint().port();
    Run* raw = run.get();
    // The function holds itself only weakly, because a strong capture would be a cycle that never
    // frees it. The owner that lasts is the copy in the thread's closure below.
    auto accept = std::make_shared<std::function<void()>>();
    *accept = [this, raw, weakAccept = std::weak_ptr<std::function<void()>>(accept)] {
        raw->acceptor.async_accept(
            [this, raw, weakAccept](const asio::error_code& error, tcp::socket socket) {
                if (error) return;  // closed by Stop
                CountAccepted();
                // With a limit of 16, the seventeenth connection is accepted and counted, then
                // closed.
                if (raw->sessions.size() >= options_.maxConnections) {
                    asio::error_code ignored;
                    socket.close(ignored);
                } else {
                    auto session = std::make_shared<GraphiteSession>(
                        std::move(socket), options_.maxLineBytes,
                        [this](std::string line) { Keep(std::move(line)); },
                        [raw](GraphiteSession* gone) {
                            // Erasing here does not destroy the session in the middle of Close:
                            // the read handler or the copied set in Stop and DropConnections still
                            // owns it.
                            for (auto it = raw->sessions.begin(); it != raw->sessions.end(); ++it) {
                                if (it->get() == gone) {
                                    raw->sessions.erase(it);
                                    break;
                                }
                            }
                        });
                    raw->sessions.insert(session);
                    session->Read();
                }
                if (auto next = weakAccept.lock()) (*next)();
            });
    };
    (*accept)();
    // The first accept is already pending; without it run() would find no work and return at once.
    run->thread = std::thread([raw, accept] { raw->io.run(); });
    run_ = std::move(run);
    return bound;
}

void GraphiteListener::Stop() {
    std::unique_ptr<Run> run;
    {
        std::lock_guard runLock(runMutex_);
        // Taking the Run out under the lock leaves null behind, so a second Stop, or the
        // destructor after it, does nothing.
        run = std::move(run_);
    }
    if (!run) return;
    run->OnIoThread([&run] {
        asio::error_code ignored;
        run->acceptor.close(ignored);
        // A copy, because each Close erases from run->sessions and would invalidate the loop's
        // iterator.
        const auto all = run->sessions;
        for (const auto& session : all) session->Close();
    });
    run->io.stop();
    // The handlers use the raw Run pointer, so the thread must end before `run` is destroyed.
    run->thread.join();
}

void GraphiteListener::DropConnections() {
    std::lock_guard runLock(runMutex_);
    if (!run_) return;
    Run* raw = run_.get();
    // runMutex_ stays held until this is done, so Stop cannot take the Run away meanwhile.
    raw->OnIoThread([raw] {
        const auto all = raw->sessions;
        for (const auto& session : all) session->Close();
    });
}

bool GraphiteListener::listening() const {
    std::lock_guard runLock(runMutex_);
    return run_ != nullptr;
}

void GraphiteListener::Keep(std::string line) {
    {
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
        // Goes on counting when old lines are dropped: five lines with maxLines 3 leave three kept
        // and five received.
        ++received_;
        while (lines_.size() > options_.maxLines) lines_.pop_front();
    }
    arrived_.notify_all();
}

void GraphiteListener::CountAccepted() {
    std::lock_guard lock(mutex_);
    ++accepted_;
}

std::vector<std::string> GraphiteListener::Lines() const {
    std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

bool GraphiteListener::WaitForLines(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Counts from construction, not from this call, so lines that came earlier can satisfy it at
    // once.
    return arrived_.wait_for(lock, timeout, [&] { return received_ >= count; });
}

bool GraphiteListener::WaitForLine(const std::string& line, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Searches from the newest line back. A line already dropped for maxLines is not found.
    return arrived_.wait_for(
        lock, timeout, [&] { return std::find(lines_.rbegin(), lines_.rend(), line) != lines_.rend(); });
}

std::size_t GraphiteListener::accepted() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

}  // namespace fox::peers
