#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace fox::peers::http {

// What became of one call: the reply when a whole one arrived in time, else why not.
struct HttpClientResult {
    bool answered = false;
    int status = 0;
    std::string body;
    // Why there is no reply: the deadline passed, the connection failed, the reply was malformed.
    std::string error;
};

// The peers' own HTTP/1.1 client, for what one peer asks another: one POST per connection to
// "http://HOST:PORT/PATH" under a deadline, on a thread of its own, so that the caller (a room's
// tick) never waits for the network; the reply is a future. Replies are read with a Content-Length
// or up to the close, bounded in size; a chunked one counts as malformed (the peers' server sends
// none).
class HttpClient {
public:
    struct Limits {
        std::size_t maxHeadBytes = 16 * 1024;
        std::size_t maxBodyBytes = 1024 * 1024;
    };

    HttpClient();
    explicit HttpClient(Limits limits);
    // Ends every call still running (their futures say so) and the thread.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::future<HttpClientResult> Post(const std::string& url, const std::string& contentType,
                                       const std::string& body, std::chrono::milliseconds deadline);

    // The parts of an "http://HOST:PORT/PATH" address (the port 80 and the path "/" when absent);
    // false for anything else.
    struct Url {
        std::string host;
        std::string port;
        std::string path;
    };
    static bool ParseUrl(std::string_view url, Url& out);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fox::peers::http
