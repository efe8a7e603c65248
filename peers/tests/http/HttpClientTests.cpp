/*
 * Checks the HTTP client against two kinds of server on the loopback address. The project's own
 * server shows that a request arrives whole and its reply is read back. A canned server then sends
 * fixed bytes, or nothing, to bring out malformed replies, deadlines and a client destroyed with a
 * request pending. Failures come back as a result with an error text, not as exceptions, so each
 * case waits on the future and compares that text.
 */
#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "peers/http/HttpClient.h"
#include "peers/http/HttpServer.h"

namespace fox::peers::http {
// Named, not anonymous: the test files share a translation unit in a batched build.
namespace client_tests {

using namespace std::chrono_literals;
using tcp = asio::ip::tcp;

// A server that reads one request whole and answers it with the bytes it is given (none: it says
// nothing and keeps the connection until it is closed), then closes.
class CannedServer {
public:
    // Port 0 lets the system choose a free one. The acceptor already listens when the thread
    // starts, so a client may connect before accept is reached.
    explicit CannedServer(std::string reply, bool silent = false)
        : acceptor_(io_, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)) {
        port_ = acceptor_.local_endpoint().port();
        thread_ = std::thread([this, reply = std::move(reply), silent] {
            std::error_code ec;
            tcp::socket socket(io_);
            acceptor_.accept(socket, ec);
            if (ec) return;
            asio::streambuf in;
            // Gives the length of the head with its blank line, but the buffer may already hold
            // some of the body behind it.
            const std::size_t head = asio::read_until(socket, in, "\r\n\r\n", ec);
            if (ec) return;
            const std::string text(asio::buffers_begin(in.data()), asio::buffers_end(in.data()));
            const auto at = text.find("Content-Length: ");
            // 16 is the length of the searched text, so the number is read from right after it.
            // Without the header the body counts as empty.
            const std::size_t length =
                at == std::string::npos ? 0 : std::strtoul(text.c_str() + at + 16, nullptr, 10);
            // Reads just what is still missing: if 3 of the 7 bytes of "request" came with the
            // head, 4 are left. Closing a socket with unread data can reset the connection and
            // cost the client the reply.
            if (in.size() < head + length)
                asio::read(socket, in, asio::transfer_exactly(head + length - in.size()), ec);
            if (silent) {
                char byte;
                socket.read_some(asio::buffer(&byte, 1), ec);  // until the client gives up
                return;
            }
            asio::write(socket, asio::buffer(reply), ec);
            socket.shutdown(tcp::socket::shutdown_both, ec);
        });
    }
    // Without this connection a thread still blocked in accept would never end and join would
    // hang. If the client was already served, the extra connection does nothing.
    ~CannedServer() {
        // A server still waiting for its client takes this one, which says nothing and goes.
        std::error_code ec;
        asio::io_context io;
        tcp::socket wake(io);
        wake.connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port_), ec);
        wake.close(ec);
        // A silent server's thread ends when its client closes the connection, so that client must
        // have given up by now.
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/Route"; }

private:
    // Declared before the acceptor, which is built on it.
    asio::io_context io_;
    tcp::acceptor acceptor_;
    unsigned short port_ = 0;
    std::thread thread_;
};

TEST(HttpClient, PostsToThePeersServerAndReadsItsReply) {
    HttpServer server("test server", {}, [](const HttpRequest& req, HttpResponse& res) {
        res.status = req.path == "/api/Route" ? 200 : 404;
        res.contentType = "text/plain";
        res.body = std::string(req.Header("Content-Type")) + ":" + req.body;
    });
    const int port = server.Start(0);
    HttpClient client;
    const auto result = client
                            .Post("http://127.0.0.1:" + std::to_string(port) + "/api/Route", "application/x",
                                  std::string("a\0b", 3), 10s)
                            .get();
    ASSERT_TRUE(result.answered) << result.error;
    EXPECT_EQ(result.status, 200);
    // 14 characters of "application/x:" and the 3 bytes of the body, with the zero still inside.
    EXPECT_EQ(result.body, std::string("application/x:a\0b", 17));
}

TEST(HttpClient, SaysWhyAReplyIsMissingOrUnusable) {
    struct Case {
        const char* name;
        std::string reply;
        bool answered;
        int status;
        // The body when the case is answered, the error text when it is not.
        std::string bodyOrError;
    } cases[] = {
        {"a reply with its length", "HTTP/1.1 422 Unprocessable Entity\r\nContent-Length: 5\r\n\r\nhello",
         true, 422, "hello"},
        {"a reply up to the close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nall of it", true, 200,
         "all of it"},
        {"a chunked reply", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
         false, 0, "the reply has a transfer coding"},
        {"a reply too long", "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\n", false, 0,
         "the reply is too long"},
        {"a reply cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", false, 0,
         "the connection closed inside the reply"},
        {"no status line", "hello\r\n\r\n", false, 0, "the reply has no status line"},
        {"no reply", "", false, 0, "the connection closed before a reply"},
    };
    HttpClient client;
    for (const Case& c : cases) {
        // A new server and port for each case, while one client serves them all, so a bad reply
        // must not spoil the request after it.
        CannedServer server(c.reply);
        const auto result = client.Post(server.Url(), "text/plain", "request", 10s).get();
        EXPECT_EQ(result.answered, c.answered) << c.name << ": " << result.error;
        // A reply that is refused reports status 0 even if its status line said 200, as with the
        // chunked one.
        EXPECT_EQ(result.status, c.answered ? c.status : 0) << c.name;
        EXPECT_EQ(c.answered ? result.body : result.error, c.bodyOrError) << c.name;
    }
}

TEST(HttpClient, GivesUpAtItsDeadlineAndWhenItStops) {
    CannedServer silent("", true);
    HttpClient client;
    const auto late = client.Post(silent.Url(), "text/plain", "request", 50ms).get();
    EXPECT_FALSE(late.answered);
    EXPECT_EQ(late.error, "no reply within 50 ms");

    CannedServer alsoSilent("", true);
    // Lives outside the block so that the result can still be fetched after the client is
    // destroyed.
    std::future<HttpClientResult> pending;
    {
        HttpClient stopping;
        // With an hour to go the deadline cannot end this request, so the end of the block has to.
        pending = stopping.Post(alsoSilent.Url(), "text/plain", "request", 1h);
    }
    const auto stopped = pending.get();
    EXPECT_FALSE(stopped.answered);
    EXPECT_EQ(stopped.error, "the client stopped");
}

TEST(HttpClient, RefusesWhatIsNoPlainHttpAddress) {
    HttpClient::Url url;
    ASSERT_TRUE(HttpClient::ParseUrl("http://127.0.0.1:8080/api", url));
    EXPECT_EQ(url.host, "127.0.0.1");
    EXPECT_EQ(url.port, "8080");
    EXPECT_EQ(url.path, "/api");
    ASSERT_TRUE(HttpClient::ParseUrl("http://localhost", url));
    // Port and path fall back to 80 and / when the address leaves them out.
    EXPECT_EQ(url.port, "80");
    EXPECT_EQ(url.path, "/");
    // In order: another scheme, no scheme, no host, port 0, a port above 65535, a port with a
    // letter, a space in the host, a space in the path, and a user part.
    for (const char* bad :
         {"https://127.0.0.1/api", "127.0.0.1:80", "http://:80/", "http://host:0/", "http://host:99999/",
          "http://host:8x/", "http://ho st/", "http://host/a b", "http://user@host/"})
        EXPECT_FALSE(HttpClient::ParseUrl(bad, url)) << bad;
    HttpClient client;
    // A refused address also comes back through the future, so callers handle it like any other
    // failure.
    EXPECT_EQ(client.Post("ftp://x/", "text/plain", "", 1s).get().error, "not an http:// address");
}

}  // namespace client_tests
}  // namespace fox::peers::http
