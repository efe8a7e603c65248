#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "peers/http/HttpRequest.h"

namespace fox::peers::http {

// Reads HTTP/1.x requests from a connection's bytes as they arrive, one request at a time, and
// bounds everything it keeps: the head, its fields, the body as read after the chunked coding.
// Bytes after a complete request stay buffered for the next one (pipelined requests).
//
// It takes what the client sends: a body given by Content-Length or the chunked coding, and no
// content coding. Anything else fails with the status to answer it with: 400 for a malformed or
// ambiguous request (both a length and a transfer coding, differing lengths), 413 for a body over
// the limit, 415 for a content coding, 417 for an unknown expectation, 431 for a head over the
// limit, 501 for a transfer coding other than chunked, 505 for a version other than 1.0 and 1.1.
class HttpRequestParser {
public:
    struct Limits {
        std::size_t maxHeadBytes = 16u * 1024u;  // request line and fields, with their line ends
        std::size_t maxHeaderFields = 64;
        std::size_t maxBodyBytes = 8u * 1024u * 1024u;  // after the transfer coding
    };
    enum class State {
        NeedMore,  // the current request is not complete yet
        Complete,  // Request() is ready; Next() goes on to the one after it
        Failed,    // FailureStatus() says how to answer; the connection cannot go on
    };

    explicit HttpRequestParser(Limits limits);

    // Adds bytes read from the connection and parses what it can.
    State Feed(std::string_view bytes);
    State state() const { return state_; }

    // Bytes of the current request have arrived (a new request has begun).
    bool Started() const;
    // The head is read and the body is not complete yet.
    bool InBody() const { return state_ == State::NeedMore && phase_ != Phase::Head; }
    // The head asked for "100 Continue" before its body.
    bool ExpectsContinue() const { return expectContinue_; }
    // Body bytes read so far for the current request.
    std::size_t BodyBytes() const { return request_.body.size(); }
    // Whether the connection may serve another request after this one.
    bool KeepAlive() const { return keepAlive_; }

    HttpRequest& Request() { return request_; }
    int FailureStatus() const { return failureStatus_; }
    const std::string& FailureText() const { return failureText_; }

    // Drops the complete request and parses the bytes buffered after it.
    State Next();

private:
    enum class Phase { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailers };

    State Parse();
    bool ParseHead(std::string_view head);
    State Fail(int status, std::string text);
    bool Refuse(int status, std::string text);  // Fail, for the head's checks
    std::size_t Available() const { return buffer_.size() - pos_; }
    void Compact();

    Limits limits_;
    std::string buffer_;
    std::size_t pos_ = 0;      // first byte not consumed yet
    std::size_t scanned_ = 0;  // where the search for the end of the head goes on
    std::size_t trailerBytes_ = 0;
    std::size_t framingBytes_ = 0;  // the chunked coding's size lines
    std::uint64_t remaining_ = 0;   // of the body (Length) or of the chunk (ChunkData)
    Phase phase_ = Phase::Head;
    State state_ = State::NeedMore;
    HttpRequest request_;
    bool chunked_ = false;
    bool expectContinue_ = false;
    bool keepAlive_ = true;
    int failureStatus_ = 0;
    std::string failureText_;
};

}  // namespace fox::peers::http
