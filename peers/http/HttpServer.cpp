/*
 * Serves HTTP on the loopback address with one serving thread for the network and a pool of
 * workers for the handler. The serving thread accepts connections, feeds their bytes to a parser,
 * and hands each complete request to the workers through a locked queue; the worker posts the
 * response back, and the connection writes it. Connections and their counters belong to the
 * serving thread while it runs, so they need no lock, and calls from outside are posted there and
 * waited for. A repeating timer applies the deadline of each connection's phase. Stop closes the
 * connections first, then ends the serving thread, then the workers.
 */
#include "peers/http/HttpServer.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace fox::peers::http {

namespace {

using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

constexpr std::size_t kReadChunk = 8192;
// What a refused client may still send before its connection is closed anyway.
constexpr std::size_t kMaxDrainBytes = 1u << 20;

// Content-Length states the full body even when bodyBytes is smaller, which is what makes a cut
// reply look broken to the client: with a 10-byte body and bodyBytes of 4, it announces 10 and
// sends 4. A bodyBytes above the body's size sends the whole body, since append stops at its end.
std::string Serialize(const HttpResponse& response, bool keepAlive, std::size_t bodyBytes) {
    std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " +
                      HttpResponse::ReasonPhrase(response.status) + "\r\n";
    if (!response.contentType.empty()) out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    out.append(response.body, 0, bodyBytes);
    return out;
}

}  // namespace

// Owns the threads, the connections and the job queue. Connections refer back to it for options,
// the clock, the shared body count and their own removal.
class HttpServer::Impl {
public:
    class Connection;

    Impl(std::string name, HttpServerOptions options, Handler handler)
        : name_(std::move(name)), options_(std::move(options)), handler_(std::move(handler)) {}

    int Start(int port);
    void Stop();
    void CheckDeadlines();
    std::size_t ConnectionCount(bool idleOnly);
    std::size_t AcceptedCount();

    // The rest runs on the serving thread.
    TimePoint Now() const { return options_.now ? options_.now() : Clock::now(); }
    const HttpServerOptions& options() const { return options_; }
    bool stopping() const { return stopping_; }
    void Remove(Connection& connection);
    void Dispatch(std::shared_ptr<Connection> connection, HttpRequest request);
    // The body bytes counted by the connections together. Each one adds and subtracts its own
    // share through this reference.
    std::size_t& bufferedBody() { return bufferedBody_; }

private:
    template <class F>
    auto OnServingThread(F f);
    void Accept();
    void OnAccepted(const std::error_code& ec, tcp::socket socket);
    // Closes the connection of `address` (of any address when null) that has waited the longest for
    // its request to be complete; false when none is waiting.
    bool EvictLongestWaiting(const std::string* address);
    void Sweep();
    void ScheduleSweep();
    void Work();

    std::string name_;
    HttpServerOptions options_;
    Handler handler_;

    // Declared before the acceptor and the timers, which are built on it and must be destroyed
    // before it.
    asio::io_context io_;
    // Keeps io_.run() from returning while no operation is pending; set in Start and released in
    // Stop.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    tcp::acceptor acceptor_{io_};
    asio::steady_timer sweepTimer_{io_};
    asio::steady_timer acceptRetry_{io_};
    std::thread ioThread_;

    // Serving thread only.
    std::list<std::shared_ptr<Connection>> connections_;
    // Open connections per client address. An entry is erased when its count reaches zero, so the
    // map does not grow with addresses that have gone.
    std::map<std::string, std::size_t, std::less<>> perAddress_;
    std::size_t bufferedBody_ = 0;
    std::size_t accepted_ = 0;
    bool stopping_ = false;

    // Guards jobs_ and workersStop_, which the serving thread, the workers and the caller of Stop
    // share.
    std::mutex jobsMutex_;
    std::condition_variable jobsCv_;
    std::deque<std::function<void()>> jobs_;
    bool workersStop_ = false;
    std::vector<std::thread> workers_;
};

// One client connection. Its phase says which deadline applies: waiting for a request (idle),
// reading a head, reading a body, the handler at work (none), writing, draining before the close.
class HttpServer::Impl::Connection : public std::enable_shared_from_this<Connection> {
public:
    // A request usually passes through Idle, Head, Body, Handling and Writing, then back to Idle
    // or on through Closing to Closed. Phases can be skipped: a request that arrives whole in one
    // read goes from Idle straight to Handling. Closed is final.
    enum class Phase { Idle, Head, Body, Handling, Writing, Closing, Closed };

    Connection(Impl& server, tcp::socket socket, std::string address)
        : server_(server),
          socket_(std::move(socket)),
          address_(std::move(address)),
          parser_(server.options().limits) {}

    // This connection's place in the server's list, set right after insertion. List iterators
    // survive changes elsewhere in the list, so Remove can erase without a search.
    std::list<std::shared_ptr<Connection>>::iterator position;

    // Needs a shared_ptr to own the connection already, because Read calls shared_from_this.
    void Start() {
        SetPhase(Phase::Idle);
        Read();
    }
    const std::string& address() const { return address_; }
    Phase phase() const { return phase_; }
    TimePoint since() const { return since_; }
    // Idle, or its request not read whole yet: the handler has nothing of it, nor it a reply.
    bool WaitingForRequest() const {
        return phase_ == Phase::Idle || phase_ == Phase::Head || phase_ == Phase::Body;
    }

    // Time counts from the start of the phase, not from the last byte. With a bodyTimeout of 10 s,
    // a body still incomplete after 10 s is refused even if a byte came at 9 s. Handling has no
    // limit here, so a slow handler is not interrupted.
    void OnDeadline(TimePoint now) {
        const HttpServerOptions& o = server_.options();
        const auto elapsed = now - since_;
        switch (phase_) {
            case Phase::Idle:
                if (elapsed >= o.idleTimeout) Close();
                return;
            case Phase::Head:
                if (elapsed >= o.headTimeout) Refuse(408, "the request head did not arrive in time");
                return;
            case Phase::Body:
                if (elapsed >= o.bodyTimeout) Refuse(408, "the request body did not arrive in time");
                return;
            case Phase::Writing:
                if (elapsed >= o.writeTimeout) Close();
                return;
            case Phase::Closing:
                if (elapsed >= o.lingerTimeout) Close();
                return;
            case Phase::Handling:
            case Phase::Closed: return;
        }
    }

    void OnHandled(const HttpResponse& response) {
        // The connection can have closed while the handler worked, through Stop or a failed write
        // of "100 Continue"; the response is then dropped.
        if (phase_ == Phase::Closed) return;
        // The body counts toward the server's total until now, because the job held it while the
        // handler ran.
        ReleaseBody();
        if (response.closeWithoutReply) return Close();
        const bool cut = response.cutAfterHead || response.cutAfterBodyBytes.has_value();
        // A cut reply must end the connection: the client would otherwise take the next reply's
        // bytes for the rest of the missing body.
        const bool keepAlive = parser_.KeepAlive() && !response.close && !cut && !server_.stopping();
        cutAfterWrite_ = cut;
        closeAfterWrite_ = !keepAlive;
        SetPhase(Phase::Writing);
        const std::size_t bodyBytes =
            response.cutAfterHead ? 0 : response.cutAfterBodyBytes.value_or(response.body.size());
        Queue(Serialize(response, keepAlive, bodyBytes));
    }

    // May be called repeatedly; the first call does the work. Remove drops the list's reference,
    // so the caller must hold another one, as the completion handlers do through self. Reads and
    // writes still pending complete later, see Closed and do nothing.
    void Close() {
        if (phase_ == Phase::Closed) return;
        phase_ = Phase::Closed;
        ReleaseBody();
        std::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
        server_.Remove(*this);
    }

private:
    void SetPhase(Phase phase) {
        phase_ = phase;
        since_ = server_.Now();
    }

    void Read() {
        // Allows one read at a time, because chunk_ is the single receive buffer. A second call is
        // harmless: the read under way looks at the current phase when it completes.
        if (reading_ || phase_ == Phase::Closed) return;
        reading_ = true;
        socket_.async_read_some(
            asio::buffer(chunk_),
            [self = shared_from_this()](const std::error_code& ec, std::size_t n) { self->OnRead(ec, n); });
    }

    void OnRead(const std::error_code& ec, std::size_t n) {
        reading_ = false;
        switch (phase_) {
            case Phase::Closed: return;
            case Phase::Closing:
                // Bytes that arrive while closing are counted and thrown away. Past 1 MiB the
                // connection closes even if the client is still sending, and OnDeadline limits the
                // time as well.
                drained_ += n;
                if (ec || drained_ > kMaxDrainBytes) {
                    Close();
                } else {
                    Read();
                }
                return;
            case Phase::Writing:
            case Phase::Handling:
                // A refusal is being written while this read was under way: what came is dropped.
                peerDone_ = peerDone_ || bool(ec);
                return;
            case Phase::Idle:
            case Phase::Head:
            case Phase::Body: break;
        }
        // The client sends no more: a request not complete by now is never answered. Replies to the
        // complete ones were written before this read began.
        if (ec) return Close();
        parser_.Feed(std::string_view(chunk_.data(), n));
        Advance();
    }

    // Acts on what the parser holds now.
    void Advance() {
        // Called after a read and again after a reply, when the parser may already hold the next
        // pipelined request. It ends by refusing, dispatching or asking for more bytes.
        const HttpRequestParser::State state = parser_.state();
        if (state == HttpRequestParser::State::Failed)
            return Refuse(parser_.FailureStatus(), parser_.FailureText());
        // Counted before the limit is tested, so that the bytes just read are part of the total.
        // If that goes over, this connection is the one refused, and Refuse gives its share back.
        CountBody();
        if (server_.bufferedBody() > server_.options().maxBufferedBodyBytes)
            return Refuse(503, "the peer holds too many request bodies; try again later");
        if (state == HttpRequestParser::State::Complete) {
            // No read is started from here until the reply is written. Requests on one connection
            // are therefore handled one after another, and replies keep their order.
            SetPhase(Phase::Handling);
            HttpRequest& request = parser_.Request();
            request.remoteAddress = address_;
            server_.Dispatch(shared_from_this(), std::move(request));
            return;
        }
        if (parser_.InBody()) {
            // The phase is set on entry and not on later reads, since setting it again would
            // restart the body's deadline.
            if (phase_ != Phase::Body) SetPhase(Phase::Body);
            // Sent at most once per request, and not when the body has already arrived whole,
            // because the Complete branch returns earlier. The phase stays Body, so reading goes
            // on while this is written.
            if (parser_.ExpectsContinue() && !continueSent_) {
                continueSent_ = true;
                Queue("HTTP/1.1 100 Continue\r\n\r\n");
            }
        } else if (parser_.Started() && phase_ != Phase::Head) {
            SetPhase(Phase::Head);
        }
        Read();
    }

    // Answers with `status` and closes once the client has had a moment to read it.
    void Refuse(int status, std::string text) {
        if (phase_ == Phase::Closed) return;
        ReleaseBody();
        HttpResponse response;
        response.status = status;
        response.contentType = "text/plain";
        response.body = std::move(text);
        lingerAfterWrite_ = true;
        // A read may still be pending when a deadline leads here. In the Writing phase OnRead
        // discards what it brings, so a late rest of the request is not parsed.
        SetPhase(Phase::Writing);
        Queue(Serialize(response, false, response.body.size()));
    }

    void Queue(std::string bytes) {
        // Writes on one socket must not overlap, so bytes queued during a write wait for
        // OnWritten. push_back on a deque leaves references to its elements valid, so the buffer
        // being written stays in place.
        out_.push_back(std::move(bytes));
        if (!writing_) WriteNext();
    }

    void WriteNext() {
        writing_ = true;
        asio::async_write(
            socket_, asio::buffer(out_.front()),
            [self = shared_from_this()](const std::error_code& ec, std::size_t) { self->OnWritten(ec); });
    }

    void OnWritten(const std::error_code& ec) {
        writing_ = false;
        if (phase_ == Phase::Closed) return;
        if (ec) return Close();
        // The string is released only now, because the asynchronous write reads from it until it
        // completes.
        out_.pop_front();
        if (!out_.empty()) return WriteNext();
        if (phase_ != Phase::Writing) return;  // a "100 Continue" went out; the body is still coming
        if (cutAfterWrite_) return Close();
        if (lingerAfterWrite_ || closeAfterWrite_) return Linger();
        // Prepares for the next request. The phase returns to Idle before Advance, which then
        // moves it on if the parser already holds part or all of another request.
        continueSent_ = false;
        SetPhase(Phase::Idle);
        parser_.Next();
        Advance();
    }

    // Closes the sending side and reads what the client still sends, so that closing with unread
    // bytes does not reset the connection before the client has read the last reply.
    void Linger() {
        SetPhase(Phase::Closing);
        std::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        // An error or the end of the stream was already seen during the reply, so there is nothing
        // left to drain.
        if (peerDone_) return Close();
        Read();
    }

    void CountBody() {
        const std::size_t now = parser_.BodyBytes();
        // Adds just the growth since the last call: when the body goes from 8192 to 12288 bytes,
        // the total rises by 4096.
        if (now <= countedBody_) return;
        server_.bufferedBody() += now - countedBody_;
        countedBody_ = now;
    }
    void ReleaseBody() {
        // Zeroing the share makes repeated calls harmless, so OnHandled or Refuse can release it
        // and Close can do so again.
        server_.bufferedBody() -= countedBody_;
        countedBody_ = 0;
    }

    Impl& server_;
    tcp::socket socket_;
    std::string address_;
    HttpRequestParser parser_;
    Phase phase_ = Phase::Idle;
    TimePoint since_{};
    std::array<char, kReadChunk> chunk_{};
    std::deque<std::string> out_;
    bool reading_ = false;
    bool writing_ = false;
    bool continueSent_ = false;
    bool closeAfterWrite_ = false;
    bool cutAfterWrite_ = false;
    bool lingerAfterWrite_ = false;
    // Set when a read fails or ends during Handling or Writing; Linger then closes at once instead
    // of reading again.
    bool peerDone_ = false;
    std::size_t countedBody_ = 0;
    std::size_t drained_ = 0;
};

// Runs f on the serving thread and waits for its result; an exception from f reaches the caller
// through the future. The reference to task relies on get() holding this frame until the result is
// set. Calling it on the serving thread itself would wait forever, and so would calling it when no
// thread runs io_, which is why callers test ioThread_ first.
template <class F>
auto HttpServer::Impl::OnServingThread(F f) {
    std::packaged_task<decltype(f())()> task(std::move(f));
    auto result = task.get_future();
    asio::post(io_, [&task] { task(); });
    return result.get();
}

// Listens on loopback and returns the port in use. Each setup step runs only if those before it
// succeeded, so ec keeps the first error; a failure closes the acceptor and throws before any
// thread exists.
int HttpServer::Impl::Start(int port) {
    const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(port));
    const std::string where = name_ + " cannot listen on 127.0.0.1:" + std::to_string(port) + ": ";
    std::error_code ec;
    acceptor_.open(endpoint.protocol(), ec);
    // Lets a restarted peer take its port back from connections still closing. Unlike a shared
    // port, it never lets a second server listen beside the first.
    if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        std::error_code ignored;
        acceptor_.close(ignored);
        throw std::runtime_error(where + (ec == asio::error::address_in_use
                                              ? std::string("the port is already in use")
                                              : ec.message()));
    }
    // Read back from the socket, because port 0 asks the system to choose one.
    const int bound = acceptor_.local_endpoint().port();
    work_.emplace(io_.get_executor());
    for (int i = 0; i < std::max(1, options_.handlerThreads); ++i) workers_.emplace_back([this] { Work(); });
    // The first accept and the timer are set up before the serving thread exists, so nothing else
    // touches this state yet.
    Accept();
    ScheduleSweep();
    ioThread_ = std::thread([this] { io_.run(); });
    return bound;
}

// Does nothing if the server was not started or is already stopped. It joins the serving thread
// and the workers, so it must not be called from either, and it waits for handlers that are still
// running.
void HttpServer::Impl::Stop() {
    if (!ioThread_.joinable()) return;
    OnServingThread([this] {
        stopping_ = true;
        std::error_code ignored;
        acceptor_.close(ignored);
        sweepTimer_.cancel();
        acceptRetry_.cancel();
        // Close erases the connection from connections_, so the loop walks a copy. The copy also
        // keeps each connection alive while Close runs.
        const auto all = connections_;
        for (const auto& connection : all) connection->Close();
        return 0;
    });
    work_.reset();
    io_.stop();
    ioThread_.join();
    {
        std::lock_guard lock(jobsMutex_);
        workersStop_ = true;
        // Requests that no worker has taken yet are dropped without reaching the handler.
        jobs_.clear();
    }
    jobsCv_.notify_all();
    for (auto& worker : workers_) worker.join();
    workers_.clear();
    // Replies that handlers posted after the stop are dropped with the context.
}

// Applies the deadlines now and returns when that is done. With a clock given in options_.now, a
// caller can move time forward and see the effect without waiting for the timer.
void HttpServer::Impl::CheckDeadlines() {
    if (!ioThread_.joinable()) return;
    OnServingThread([this] {
        Sweep();
        return 0;
    });
}

std::size_t HttpServer::Impl::ConnectionCount(bool idleOnly) {
    if (!ioThread_.joinable()) return 0;
    return OnServingThread([this, idleOnly] {
        if (!idleOnly) return connections_.size();
        // count_if returns a signed type; the cast gives both returns of the lambda the same type,
        // which its deduced return type requires.
        return static_cast<std::size_t>(
            std::count_if(connections_.begin(), connections_.end(),
                          [](const auto& c) { return c->phase() == Connection::Phase::Idle; }));
    });
}

std::size_t HttpServer::Impl::AcceptedCount() {
    // Without a serving thread nothing changes the counter, so it is read directly; unlike the
    // connection count, it keeps its value after a stop.
    if (!ioThread_.joinable()) return accepted_;
    return OnServingThread([this] { return accepted_; });
}

void HttpServer::Impl::Accept() {
    acceptor_.async_accept(
        [this](const std::error_code& ec, tcp::socket socket) { OnAccepted(ec, std::move(socket)); });
}

void HttpServer::Impl::OnAccepted(const std::error_code& ec, tcp::socket socket) {
    // Closing the acceptor aborts the pending accept; returning here without a new Accept ends the
    // loop.
    if (stopping_ || ec == asio::error::operation_aborted) return;
    if (ec) {
        // Out of descriptors or the like: try again shortly rather than spin.
        acceptRetry_.expires_after(std::chrono::milliseconds(50));
        acceptRetry_.async_wait([this](const std::error_code& waited) {
            if (!waited && !stopping_) Accept();
        });
        return;
    }
    std::error_code ignored;
    // This fails when the client has already gone; such a socket is closed below instead of being
    // registered.
    const tcp::endpoint remote = socket.remote_endpoint(ignored);
    const std::string address = ignored ? std::string() : remote.address().to_string();
    const auto it = perAddress_.find(address);
    // With a limit of 4, the fifth connection from an address finds a count of 4 and gets in only
    // if one of those four can be evicted. One leaves for one that enters, so the limits hold.
    const bool addressFull = it != perAddress_.end() && it->second >= options_.maxConnectionsPerAddress;
    // A full address makes room from its own connections: on loopback every client shares one, so
    // refusing would let a crowd of idle or slow ones lock out everyone else.
    const bool room = addressFull
                          ? EvictLongestWaiting(&address)
                          : connections_.size() < options_.maxConnections || EvictLongestWaiting(nullptr);
    if (ignored || !room) {
        socket.close(ignored);
    } else {
        // Turns off the delay that gathers small writes, so that short replies go out at once.
        socket.set_option(tcp::no_delay(true), ignored);
        auto connection = std::make_shared<Connection>(*this, std::move(socket), address);
        connections_.push_back(connection);
        connection->position = std::prev(connections_.end());
        // Looks the address up again rather than using `it`, because an eviction may have erased
        // that entry.
        ++perAddress_[address];
        ++accepted_;
        connection->Start();
    }
    Accept();
}

// Compares when the current phase began, not the age of the connection: of two waiting since
// second 3 and second 5, the first is closed. It gets no reply. Connections being handled, written
// to or drained are passed over, so a request already dispatched is not lost to a newcomer.
bool HttpServer::Impl::EvictLongestWaiting(const std::string* address) {
    std::shared_ptr<Connection> oldest;
    for (const auto& connection : connections_) {
        if (!connection->WaitingForRequest()) continue;
        if (address && connection->address() != *address) continue;
        if (!oldest || connection->since() < oldest->since()) oldest = connection;
    }
    if (!oldest) return false;
    oldest->Close();
    return true;
}

// Called once per connection, from Close, which keeps the per-address count in step with the list.
void HttpServer::Impl::Remove(Connection& connection) {
    if (auto it = perAddress_.find(connection.address()); it != perAddress_.end() && --it->second == 0)
        perAddress_.erase(it);
    connections_.erase(connection.position);  // the caller holds the connection still
}

void HttpServer::Impl::Sweep() {
    const TimePoint now = Now();
    // A copy, because OnDeadline may close a connection and so erase it from the list being
    // walked.
    const auto all = connections_;
    for (const auto& connection : all) connection->OnDeadline(now);
}

// Arms the timer for one sweep, which arms it again. A deadline is thus noticed up to about one
// interval late: with a timeout of 30 s and checks every second, the close comes between 30 and 31
// s.
void HttpServer::Impl::ScheduleSweep() {
    sweepTimer_.expires_after(options_.checkInterval);
    sweepTimer_.async_wait([this](const std::error_code& ec) {
        if (ec || stopping_) return;
        Sweep();
        ScheduleSweep();
    });
}

void HttpServer::Impl::Dispatch(std::shared_ptr<Connection> connection, HttpRequest request) {
    {
        std::lock_guard lock(jobsMutex_);
        // The job owns the request and a reference to the connection, so both last until the
        // handler is done even if the connection closes meanwhile. With several workers the
        // handler runs for different requests at once and must allow for that.
        jobs_.push_back([this, connection = std::move(connection), request = std::move(request)] {
            HttpResponse response;
            // An exception that left the worker's thread function would end the process; here it
            // becomes a 500 reply, with the exception's own text as the body when it has one.
            try {
                handler_(request, response);
            } catch (const std::exception& e) {
                response = HttpResponse{500, "text/plain", e.what()};
            } catch (...) {
                response = HttpResponse{500, "text/plain", "the handler failed"};
            }
            // Posted rather than called, because a connection's state may be touched only on the
            // serving thread.
            asio::post(io_,
                       [connection, response = std::move(response)] { connection->OnHandled(response); });
        });
    }
    jobsCv_.notify_one();
}

void HttpServer::Impl::Work() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobsMutex_);
            jobsCv_.wait(lock, [this] { return workersStop_ || !jobs_.empty(); });
            // Tested before the queue, so that a stop takes effect even if jobs are waiting.
            if (workersStop_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so other workers can take jobs and the serving thread can add
        // them while this handler works.
        job();
    }
}

HttpServer::HttpServer(std::string name, HttpServerOptions options, Handler handler)
    : impl_(std::make_unique<Impl>(std::move(name), std::move(options), std::move(handler))) {}

// Destroying a thread object that is still joinable ends the process, so the threads are joined
// before impl_ goes.
HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Start(int port) {
    // Once a port is bound, further calls return it without starting anything. If Impl::Start
    // throws, port_ keeps its zero and the call can be tried again.
    if (port_ != 0) return port_;
    port_ = impl_->Start(port);
    return port_;
}

void HttpServer::Stop() {
    impl_->Stop();
}

void HttpServer::CheckDeadlines() {
    impl_->CheckDeadlines();
}

std::size_t HttpServer::connectionCount() {
    return impl_->ConnectionCount(false);
}

std::size_t HttpServer::idleConnectionCount() {
    return impl_->ConnectionCount(true);
}

std::size_t HttpServer::acceptedCount() {
    return impl_->AcceptedCount();
}

}  // namespace fox::peers::http
