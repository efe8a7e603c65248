/*
 * Sends each POST over a connection of its own and delivers the reply, or the reason there is
 * none, through a future. Post builds the request on the caller's thread and hands the call to a
 * single io thread, where resolving, connecting, writing and reading follow as a chain of
 * callbacks beside a deadline timer. Whichever outcome comes first goes through Finish, and
 * callbacks that arrive later see `done` and leave. Because calls_ and the posted calls are used
 * on that thread alone, they need no lock.
 */
#include "peers/http/HttpClient.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "peers/http/HttpText.h"

namespace fox::peers::http {

namespace {

using tcp = asio::ip::tcp;

}  // namespace

bool HttpClient::ParseUrl(std::string_view url, Url& out) {
    constexpr std::string_view scheme = "http://";
    if (url.substr(0, scheme.size()) != scheme) return false;
    url.remove_prefix(scheme.size());
    const auto slash = url.find('/');
    const std::string_view authority = url.substr(0, slash);
    out.path = slash == std::string_view::npos ? std::string("/") : std::string(url.substr(slash));
    const auto colon = authority.rfind(':');
    out.host = std::string(authority.substr(0, colon));
    out.port = colon == std::string_view::npos ? std::string("80") : std::string(authority.substr(colon + 1));
    int port = 0;
    const auto [end, ec] = std::from_chars(out.port.data(), out.port.data() + out.port.size(), port);
    // The path goes into the request line as it is, where a space or line break would end it
    // early. Bytes from 0x80 up fail one of the two comparisons whether char is signed or not.
    const bool plainPath =
        std::all_of(out.path.begin(), out.path.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return !out.host.empty() && ec == std::errc() && end == out.port.data() + out.port.size() && port > 0 &&
           port <= 65535 && plainPath && std::all_of(out.host.begin(), out.host.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
           });
}

class HttpClient::Impl {
public:
    class Call;

    // The work guard keeps run() from returning while no call is open. The thread starts in the
    // body, when all members, calls_ included, have been built.
    explicit Impl(Limits limits) : limits_(limits), work_(asio::make_work_guard(io_)) {
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Impl() {
        // Open calls are failed on the io thread, where their state lives, so their futures get a
        // result instead of a broken promise.
        asio::post(io_, [this] {
            // Finishing a call removes it from the set.
            const auto calls = calls_;
            for (const auto& call : calls) Finish(*call, Failed("the client stopped"));
        });
        // Without the guard, run() returns once the cancelled callbacks have drained. They use
        // this object, so the join has to come before its members go.
        work_.reset();
        thread_.join();
    }

    std::future<HttpClientResult> Post(const std::string& url, const std::string& contentType,
                                       const std::string& body, std::chrono::milliseconds deadline);

    static HttpClientResult Failed(std::string why) {
        HttpClientResult result;
        result.error = std::move(why);
        return result;
    }
    void Finish(Call& call, HttpClientResult result);

private:
    void Read(const std::shared_ptr<Call>& call);
    // Whether the reply read so far is whole (or malformed): then the call is finished.
    bool TryComplete(Call& call, bool closed);

    Limits limits_;
    asio::io_context io_;
    // Optional so that the destructor can let go of the guard before it joins the thread.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work_;
    std::thread thread_;
    // The serving thread's own.
    std::set<std::shared_ptr<Call>> calls_;
};

class HttpClient::Impl::Call {
public:
    explicit Call(asio::io_context& io) : resolver(io), socket(io), timer(io) {}

    tcp::resolver resolver;
    tcp::socket socket;
    asio::steady_timer timer;
    // Kept in the call because async_write reads from it until the write ends.
    std::string request;
    // All bytes of the reply so far, head included; `chunk` only holds the latest read.
    std::string in;
    std::array<char, 8192> chunk{};
    std::promise<HttpClientResult> promise;
    bool done = false;
    // Once the head is read: where the body starts and how long it is (none: up to the close).
    std::optional<std::size_t> bodyStart;
    std::optional<std::size_t> length;
    int status = 0;
};

void HttpClient::Impl::Finish(Call& call, HttpClientResult result) {
    // The first outcome wins: a timeout and a reply can both be due, and setting a promise twice
    // throws.
    if (call.done) return;
    call.done = true;
    std::error_code ignored;
    // Cancelling does not unqueue callbacks that are already due; they still run, which is why
    // each one tests `done`.
    call.timer.cancel();
    call.resolver.cancel();
    call.socket.close(ignored);
    call.promise.set_value(std::move(result));
    // Removing the call drops the set's ownership. The reference stays valid because the callback,
    // or the destructor's copy of the set, still owns the call.
    for (auto it = calls_.begin(); it != calls_.end(); ++it)
        if (it->get() == &call) {
            calls_.erase(it);
            break;
        }
}

std::future<HttpClientResult> HttpClient::Impl::Post(const std::string& url, const std::string& contentType,
                                                     const std::string& body,
                                                     std::chrono::milliseconds deadline) {
    auto call = std::make_shared<Call>(io_);
    auto future = call->promise.get_future();
    Url parts;
    if (!ParseUrl(url, parts)) {
        // A bad address settles the future right here, and the call never enters calls_.
        call->done = true;
        call->promise.set_value(Failed("not an http:// address"));
        return future;
    }
    // "Connection: close" asks the server to close after replying, which is what marks the end of
    // a reply without a length.
    call->request = "POST " + parts.path + " HTTP/1.1\r\nHost: " + parts.host + ":" + parts.port +
                    "\r\nContent-Type: " + contentType +
                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                    body;
    // From here on the call belongs to the io thread; its socket, timer and resolver are not for
    // use from two threads at once.
    asio::post(io_, [this, call, parts, deadline] {
        calls_.insert(call);
        // One deadline covers everything from resolving to the last byte, not each step.
        call->timer.expires_after(deadline);
        call->timer.async_wait([this, call, deadline](const std::error_code& ec) {
            // A cancelled timer reports an error, so only a real expiry fails the call.
            if (!ec) Finish(*call, Failed("no reply within " + std::to_string(deadline.count()) + " ms"));
        });
        call->resolver.async_resolve(
            parts.host, parts.port,
            [this, call](const std::error_code& ec, const tcp::resolver::results_type& endpoints) {
                if (call->done) return;
                if (ec) return Finish(*call, Failed("cannot resolve the address: " + ec.message()));
                // Tries the resolved endpoints in turn until one connects.
                asio::async_connect(
                    call->socket, endpoints,
                    [this, call](const std::error_code& connected, const tcp::endpoint&) {
                        if (call->done) return;
                        if (connected) return Finish(*call, Failed("cannot connect: " + connected.message()));
                        // Reading starts only after the whole request is written, so an early
                        // reply waits in the socket until then.
                        asio::async_write(call->socket, asio::buffer(call->request),
                                          [this, call](const std::error_code& wrote, std::size_t) {
                                              if (call->done) return;
                                              if (wrote)
                                                  return Finish(*call,
                                                                Failed("cannot send: " + wrote.message()));
                                              Read(call);
                                          });
                    });
            });
    });
    return future;
}

void HttpClient::Impl::Read(const std::shared_ptr<Call>& call) {
    call->socket.async_read_some(asio::buffer(call->chunk),
                                 [this, call](const std::error_code& ec, std::size_t n) {
                                     if (call->done) return;
                                     // Appended before the error is looked at, so bytes delivered
                                     // along with it are not lost.
                                     call->in.append(call->chunk.data(), n);
                                     // The end of the stream is no failure in itself: it may
                                     // complete a reply without a length, so TryComplete decides.
                                     const bool closed = ec == asio::error::eof;
                                     if (ec && !closed)
                                         return Finish(*call, Failed("the reply broke off: " + ec.message()));
                                     // TryComplete returns true whenever `closed` is set, so no
                                     // read follows the end of the stream.
                                     if (!TryComplete(*call, closed)) Read(call);
                                 });
}

bool HttpClient::Impl::TryComplete(Call& call, bool closed) {
    if (!call.bodyStart) {
        const auto end = call.in.find("\r\n\r\n");
        if (end == std::string::npos) {
            // Stops a head that never ends: `in` can pass the limit by no more than about one
            // chunk.
            if (call.in.size() > limits_.maxHeadBytes)
                Finish(call, Failed("the reply's head is too long"));
            else if (closed)
                Finish(call, Failed("the connection closed before a reply"));
            return call.done;
        }
        // The blank line can arrive in the same chunk that passes the limit, so the size is tested
        // again.
        if (end > limits_.maxHeadBytes) {
            Finish(call, Failed("the reply's head is too long"));
            return true;
        }
        const std::string_view head(call.in.data(), end);
        // "HTTP/1.x NNN reason"
        const auto lineEnd = head.find("\r\n");
        const std::string_view statusLine = head.substr(0, lineEnd);
        int status = 0;
        // In "HTTP/1.1 200" the code stands at offsets 9 to 11, hence at least 12 characters; the
        // reason may be absent. A code like "20x" parses as 20 and falls to the range test.
        if (statusLine.size() < 12 || statusLine.substr(0, 7) != "HTTP/1." ||
            std::from_chars(statusLine.data() + 9, statusLine.data() + 12, status).ec != std::errc() ||
            status < 100 || status > 599) {
            Finish(call, Failed("the reply has no status line"));
            return true;
        }
        call.status = status;
        std::string_view fields =
            lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2);
        // `head` stops before the blank line, so the last field has no line break after it and
        // `next` is npos.
        while (!fields.empty()) {
            const auto next = fields.find("\r\n");
            const std::string_view field = fields.substr(0, next);
            fields = next == std::string_view::npos ? std::string_view() : fields.substr(next + 2);
            const auto colon = field.find(':');
            if (colon == std::string_view::npos) continue;
            const std::string_view name = TrimBlanks(field.substr(0, colon));
            const std::string_view value = TrimBlanks(field.substr(colon + 1));
            // The body is not decoded here, so a chunked reply fails rather than passing its chunk
            // sizes off as content.
            if (EqualsNoCase(name, "Transfer-Encoding")) {
                Finish(call, Failed("the reply has a transfer coding"));
                return true;
            }
            if (EqualsNoCase(name, "Content-Length")) {
                std::size_t length = 0;
                const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), length);
                // "12a", an empty value and a number too large all fail. A repeated length is
                // accepted only if it agrees: 5 and 5 pass, 5 and 6 do not.
                if (ec != std::errc() || p != value.data() + value.size() ||
                    (call.length && *call.length != length)) {
                    Finish(call, Failed("the reply's length is malformed"));
                    return true;
                }
                call.length = length;
            }
        }
        // Tested on the announced length, before the body has to arrive.
        if (call.length && *call.length > limits_.maxBodyBytes) {
            Finish(call, Failed("the reply is too long"));
            return true;
        }
        // Skips the four bytes of the blank line. Once this is set, later reads go straight to the
        // body checks.
        call.bodyStart = end + 4;
    }
    // Often above zero at once, since a read can bring the head and part of the body together.
    const std::size_t have = call.in.size() - *call.bodyStart;
    if (!call.length && have > limits_.maxBodyBytes) {
        Finish(call, Failed("the reply is too long"));
        return true;
    }
    // With length 10 and 7 bytes here, more is awaited, or the call fails if the connection has
    // closed. Without a length the reply is whole only at the close; a length of 0 is complete
    // immediately.
    if (call.length ? have < *call.length : !closed) {
        if (closed) Finish(call, Failed("the connection closed inside the reply"));
        return call.done;
    }
    HttpClientResult result;
    result.answered = true;
    result.status = call.status;
    // Bytes beyond the announced length are dropped: 12 received for a length of 10 give a body of
    // 10.
    result.body = call.in.substr(*call.bodyStart, call.length.value_or(have));
    Finish(call, std::move(result));
    return true;
}

HttpClient::HttpClient() : HttpClient(Limits{}) {}
HttpClient::HttpClient(Limits limits) : impl_(std::make_unique<Impl>(limits)) {}
// Defaulted here, where Impl is a complete type, as the unique_ptr needs to delete it.
HttpClient::~HttpClient() = default;

// Returns without waiting for the network. The body is copied into the request before the return,
// so the caller need not keep it.
std::future<HttpClientResult> HttpClient::Post(const std::string& url, const std::string& contentType,
                                               const std::string& body, std::chrono::milliseconds deadline) {
    return impl_->Post(url, contentType, body, deadline);
}

}  // namespace fox::peers::http
