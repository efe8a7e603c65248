#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "peers/http/HttpRequest.h"
#include "peers/http/HttpRequestParser.h"
#include "peers/http/HttpResponse.h"

namespace fox::peers::http {

// How the server treats its clients. Every deadline runs from the start of its phase and is not
// restarted by the bytes that arrive within it, so a client sending a byte a second is closed as
// surely as a silent one.
struct HttpServerOptions {
    HttpRequestParser::Limits limits;
    std::chrono::milliseconds idleTimeout{5'000};    // keep-alive: waiting for the next request
    std::chrono::milliseconds headTimeout{10'000};   // from a request's first byte to its head's end
    std::chrono::milliseconds bodyTimeout{30'000};   // from the head's end to the body's end
    std::chrono::milliseconds writeTimeout{30'000};  // a reply the client does not read
    std::chrono::milliseconds lingerTimeout{1'000};  // draining a refused request before closing
    std::size_t maxConnections = 1024;
    std::size_t maxConnectionsPerAddress = 256;
    // The request bodies of all connections together, as read.
    std::size_t maxBufferedBodyBytes = 64u * 1024u * 1024u;
    // Threads that run the handler; a handler may block (a held reply) without stopping the others
    // or any reading and writing.
    int handlerThreads = 4;
    // How often the deadlines are looked at.
    std::chrono::milliseconds checkInterval{100};
    // The deadlines' clock; the steady clock when unset. Tests step their own and call CheckDeadlines.
    std::function<std::chrono::steady_clock::time_point()> now;
};

// The peers' HTTP/1.1 server on a loopback port: one thread reads and writes every connection
// without blocking, a few more run the handler. Requests of one connection are answered one after
// the other, in order (pipelined ones too), and a client that has shut down its sending side still
// gets its replies. Bytes are bounded as read (head, fields, body after the chunked coding); a
// content coding is refused. Connections are capped per address and in all; when a cap is reached
// the connection of that address (or of any, for the total) that has waited the longest for its
// request to be complete (idle, or its head or body still arriving) makes room; a connection whose
// request is being handled or answered is never pushed out.
class HttpServer {
public:
    using Handler = std::function<void(const HttpRequest&, HttpResponse&)>;

    // `name` names the peer in errors ("back-end peer").
    HttpServer(std::string name, HttpServerOptions options, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds 127.0.0.1:port (0: an ephemeral port) for this server alone and starts serving; returns
    // the bound port. Throws std::runtime_error naming the peer and the port when it cannot bind,
    // a port another server listens on included.
    int Start(int port);
    // Closes every connection and stops the threads; handlers still running finish first.
    void Stop();
    int port() const { return port_; }

    // Applies the deadlines now (on the serving thread) and returns once done.
    void CheckDeadlines();
    // Open connections, and those of them waiting for a request, for tests.
    std::size_t connectionCount();
    std::size_t idleConnectionCount();
    // Connections taken since the start, for tests of clients that keep theirs.
    std::size_t acceptedCount();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace fox::peers::http
