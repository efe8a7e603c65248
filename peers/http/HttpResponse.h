#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace fox::peers::http {

// What a handler answers. The server adds the length and the connection's fate.
struct HttpResponse {
    int status = 200;
    std::string contentType;
    std::string body;
    // Sends the head announcing `body`'s length, then closes the connection without the body: the
    // client's transfer ends in an error (a fault for tests).
    bool cutAfterHead = false;
    // Sends the head announcing `body`'s length and only this many bytes of it, then closes (a fault).
    std::optional<std::size_t> cutAfterBodyBytes = std::nullopt;
    // Closes the connection without a byte of reply (a fault).
    bool closeWithoutReply = false;
    // Closes the connection once this response is written.
    bool close = false;

    // The standard reason phrase of a status; "Unknown" for one without.
    static const char* ReasonPhrase(int status);
};

}  // namespace fox::peers::http
