/*
 * Turns a connection's bytes into HTTP requests with a state machine that can stop at almost any
 * byte and resume on the next Feed. Parse moves through the phases of head, counted body, and
 * chunk sizes, data and trailers, consuming buffer_ by advancing pos_; ParseHead checks a complete
 * head and decides which body phase follows. A request that completes halts parsing until Next
 * resets the per-request state and parses what is already buffered. A failure is final: Feed and
 * Next then return Failed without reading further.
 */
#include "peers/http/HttpRequestParser.h"

#include <algorithm>
#include <vector>

#include "peers/http/HttpText.h"

namespace fox::peers::http {

namespace {

// Bounds a chunk's size line, extensions included, so that a line whose end does not come cannot
// grow the buffer without limit.
constexpr std::size_t kMaxChunkLine = 1024;
// Erasing the front of the buffer moves the bytes behind it, so a partly consumed buffer is left
// alone until this many bytes have been used up.
constexpr std::size_t kCompactAbove = 64u * 1024u;

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// An empty text is refused explicitly, because all_of holds for an empty range.
bool IsToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// The elements of a comma-separated field value, trimmed and in lower case; empty ones kept, so
// that a caller can refuse them.
std::vector<std::string> ListOf(std::string_view value) {
    // The result has at least one element, since even an empty value yields one empty string;
    // callers rely on this when they take back(). For example "a, B," gives "a", "b" and "".
    std::vector<std::string> out;
    while (true) {
        const std::size_t comma = value.find(',');
        std::string_view part = TrimBlanks(value.substr(0, comma));
        std::string element(part);
        std::transform(element.begin(), element.end(), element.begin(), LowerAscii);
        out.push_back(std::move(element));
        if (comma == std::string_view::npos) return out;
        value.remove_prefix(comma + 1);
    }
}

// Tabs and bytes from 0x80 up pass. The cast matters where char is signed: a byte such as 0xe9
// would otherwise be negative and count as a control character. A lone CR or LF is refused here,
// since the head is split at CRLF pairs and either could otherwise remain inside a value.
bool IsFieldValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The view points into this request's own headers, so it lasts no longer than they do. A field
// present with an empty value looks the same to the caller as a missing one.
std::string_view HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return {};
}

HttpRequestParser::HttpRequestParser(Limits limits) : limits_(limits) {}

// Blank lines before a request line are consumed without leaving the Head phase, so they alone do
// not count as a started request.
bool HttpRequestParser::Started() const {
    return phase_ != Phase::Head || state_ != State::NeedMore || Available() > 0;
}

// With a complete request still held, new bytes are stored but not parsed, so Request() keeps its
// content until Next is called.
HttpRequestParser::State HttpRequestParser::Feed(std::string_view bytes) {
    if (state_ == State::Failed) return state_;
    buffer_.append(bytes);
    if (state_ == State::Complete) return state_;
    return Parse();
}

// Resets what belongs to one request but keeps buffer_ and pos_, where a pipelined request may
// already wait. The result can therefore be Complete at once, and the caller must look at the
// state before it waits for more bytes.
HttpRequestParser::State HttpRequestParser::Next() {
    if (state_ == State::Failed) return state_;
    request_ = HttpRequest{};
    phase_ = Phase::Head;
    state_ = State::NeedMore;
    remaining_ = 0;
    trailerBytes_ = 0;
    framingBytes_ = 0;
    chunked_ = false;
    expectContinue_ = false;
    keepAlive_ = true;
    // The old search position belongs to the previous head; the new search starts at the first
    // unconsumed byte.
    scanned_ = pos_;
    Compact();
    return Parse();
}

// Drops consumed bytes when nothing is left unread or when at least kCompactAbove have been
// consumed. Both offsets shift with the erased front: with pos_ 70000 and scanned_ 70500, they
// become 0 and 500. Views into buffer_ do not survive this call.
void HttpRequestParser::Compact() {
    if (pos_ == 0 || (pos_ < buffer_.size() && pos_ < kCompactAbove)) return;
    buffer_.erase(0, pos_);
    scanned_ = scanned_ > pos_ ? scanned_ - pos_ : 0;
    pos_ = 0;
}

// Clears keepAlive_ as well, because after a malformed request there is no telling where the next
// one would begin.
HttpRequestParser::State HttpRequestParser::Fail(int status, std::string text) {
    state_ = State::Failed;
    failureStatus_ = status;
    failureText_ = std::move(text);
    keepAlive_ = false;
    return state_;
}

bool HttpRequestParser::Refuse(int status, std::string text) {
    Fail(status, std::move(text));
    return false;
}

// Each turn of the loop handles one phase. A break from the switch goes straight on to the next
// phase with the bytes at hand, while a return means more input is needed, the request is
// complete, or it failed.
HttpRequestParser::State HttpRequestParser::Parse() {
    while (true) {
        switch (phase_) {
            case Phase::Head: {
                // Empty lines before a request line are ignored, as the protocol allows.
                while (Available() >= 2 && buffer_[pos_] == '\r' && buffer_[pos_ + 1] == '\n') pos_ += 2;
                // The blank line that ends a head may be split between two reads, so the search
                // backs up three bytes. If 100 bytes were scanned and the last three are CR LF CR,
                // it resumes at 97 and finds the end once the LF arrives at 100.
                const std::size_t from = std::max(pos_, scanned_ >= 3 ? scanned_ - 3 : 0);
                const std::size_t end = buffer_.find("\r\n\r\n", from);
                if (end == std::string::npos) {
                    // Checked while the end is still missing, so that a head without one cannot
                    // fill memory; the check below covers a head whose end arrived in the same
                    // read that took it over the limit.
                    if (Available() > limits_.maxHeadBytes) return Fail(431, "the request head is too large");
                    scanned_ = buffer_.size();
                    Compact();
                    return state_;
                }
                if (end + 4 - pos_ > limits_.maxHeadBytes) return Fail(431, "the request head is too large");
                // The view keeps the last field's CRLF and leaves out the blank line, so ParseHead
                // finds a line end after each line. It points into buffer_, which must not change
                // until ParseHead returns.
                if (!ParseHead(std::string_view(buffer_).substr(pos_, end + 2 - pos_))) return state_;
                pos_ = end + 4;
                if (chunked_) {
                    phase_ = Phase::ChunkSize;
                } else if (remaining_ > 0) {
                    phase_ = Phase::Length;
                } else {
                    state_ = State::Complete;
                    return state_;
                }
                break;
            }
            case Phase::Length:
            case Phase::ChunkData: {
                // Takes no more than the body or chunk still lacks; bytes beyond that stay for the
                // next phase or the next request. With 500 bytes available and 300 remaining, 300
                // are taken and 200 stay.
                const std::size_t take =
                    static_cast<std::size_t>(std::min<std::uint64_t>(Available(), remaining_));
                request_.body.append(buffer_, pos_, take);
                pos_ += take;
                remaining_ -= take;
                if (remaining_ > 0) {
                    Compact();
                    return state_;
                }
                if (phase_ == Phase::Length) {
                    state_ = State::Complete;
                    return state_;
                }
                phase_ = Phase::ChunkEnd;
                break;
            }
            case Phase::ChunkEnd:
                // Waits for both bytes, since the CR and the LF can arrive in different reads.
                if (Available() < 2) return state_;
                if (buffer_[pos_] != '\r' || buffer_[pos_ + 1] != '\n')
                    return Fail(400, "a chunk does not end with its line end");
                pos_ += 2;
                phase_ = Phase::ChunkSize;
                break;
            case Phase::ChunkSize: {
                const std::size_t eol = buffer_.find("\r\n", pos_);
                if (eol == std::string::npos) {
                    if (Available() > kMaxChunkLine) return Fail(400, "a chunk size line is too long");
                    return state_;
                }
                if (eol - pos_ > kMaxChunkLine) return Fail(400, "a chunk size line is too long");
                // Tiny chunks with long lines would make the wire many times the body.
                framingBytes_ += eol + 2 - pos_;
                // Counts size lines over the whole body, not per chunk. A body sent in one-byte
                // chunks spends three counted bytes, "1" and its CRLF, on each byte of data, so
                // this limit can be reached long before the body limit.
                if (framingBytes_ > limits_.maxBodyBytes + kMaxChunkLine)
                    return Fail(413, "the chunked body's framing is too large");
                const std::string_view line = std::string_view(buffer_).substr(pos_, eol - pos_);
                std::uint64_t size = 0;
                std::size_t i = 0;
                for (; i < line.size() && HexDigit(line[i]) >= 0; ++i) {
                    // Keeps the next step from overflowing: a size below 2^56 times 16 plus 15
                    // still fits in 64 bits. For example "1A" gives 1, then 1 * 16 + 10 = 26.
                    if (size >= (std::uint64_t{1} << 56))
                        return Fail(413, "a chunk is larger than the body limit");
                    size = size * 16 + static_cast<std::uint64_t>(HexDigit(line[i]));
                }
                if (i == 0) return Fail(400, "a chunk size is not a hexadecimal number");
                // A chunk extension, which starts with ';', is accepted and ignored: "1A;x" reads
                // as 26, while "1A x" is refused.
                const std::string_view rest = TrimBlanks(line.substr(i));
                if (!rest.empty() && rest.front() != ';')
                    return Fail(400, "a chunk size is followed by garbage");
                pos_ = eol + 2;
                // A zero size marks the last chunk; it has no data and no line end of its own, so
                // ChunkData and ChunkEnd are skipped.
                if (size == 0) {
                    phase_ = Phase::Trailers;
                    break;
                }
                // The subtraction cannot wrap, because earlier chunks were admitted by this same
                // check and the body is never above the limit. Checking the announced size refuses
                // an oversized chunk before its data is read.
                if (size > limits_.maxBodyBytes - request_.body.size())
                    return Fail(413,
                                "the body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
                remaining_ = size;
                phase_ = Phase::ChunkData;
                break;
            }
            case Phase::Trailers: {
                const std::size_t eol = buffer_.find("\r\n", pos_);
                if (eol == std::string::npos) {
                    // trailerBytes_ holds the finished lines and Available() the unfinished one,
                    // so the limit covers the trailers as a whole rather than each line.
                    if (trailerBytes_ + Available() > limits_.maxHeadBytes)
                        return Fail(431, "the trailer fields are too large");
                    return state_;
                }
                trailerBytes_ += eol + 2 - pos_;
                if (trailerBytes_ > limits_.maxHeadBytes)
                    return Fail(431, "the trailer fields are too large");
                // An empty line ends the trailers, and with them the request; without trailer
                // fields it follows the zero chunk directly.
                const bool last = eol == pos_;
                pos_ = eol + 2;
                if (last) {
                    state_ = State::Complete;
                    return state_;
                }
                break;  // trailer fields are read and dropped
            }
        }
    }
}

// Checks the request line, then the fields, then what the fields mean together for the body. It
// sets keepAlive_, chunked_, remaining_ and expectContinue_, which Parse and the connection go by;
// on false the parser has already failed. The lines are views into the buffer, and what outlives
// the call is copied into request_.
bool HttpRequestParser::ParseHead(std::string_view head) {
    // `head` holds every line with its CRLF.
    std::vector<std::string_view> lines;
    while (!head.empty()) {
        const std::size_t eol = head.find("\r\n");
        lines.push_back(head.substr(0, eol));
        head.remove_prefix(eol + 2);
    }

    const std::string_view line = lines.front();
    const std::size_t sp1 = line.find(' ');
    // The version takes everything after the second space, so a third space ends up there and
    // fails the length check. "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1" and the path "/a".
    const std::size_t sp2 = sp1 == std::string_view::npos ? sp1 : line.find(' ', sp1 + 1);
    if (sp2 == std::string_view::npos) return Refuse(400, "the request line is malformed");
    const std::string_view method = line.substr(0, sp1);
    const std::string_view target = line.substr(sp1 + 1, sp2 - sp1 - 1);
    const std::string_view version = line.substr(sp2 + 1);
    if (!IsToken(method) || method.size() > 32) return Refuse(400, "the request method is malformed");
    if (target.empty() || target.front() != '/' ||
        !std::all_of(target.begin(), target.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
        return Refuse(400, "the request target is malformed");
    // Separates a malformed version from a well-formed but unsupported one: "HTTP/11" fails here
    // with 400, "HTTP/2.0" passes and gets 505 below.
    if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || version[6] != '.' || version[5] < '0' ||
        version[5] > '9' || version[7] < '0' || version[7] > '9')
        return Refuse(400, "the request line is malformed");
    if (version != "HTTP/1.1" && version != "HTTP/1.0")
        return Refuse(505, "HTTP version " + std::string(version.substr(5)) + " is not supported");
    request_.method = std::string(method);
    request_.target = std::string(target);
    request_.path = std::string(target.substr(0, target.find('?')));
    request_.minorVersion = version[7] - '0';

    if (lines.size() - 1 > limits_.maxHeaderFields) return Refuse(431, "the request has too many fields");
    std::vector<std::string_view> lengths, codings, contentCodings;
    std::string_view expect;
    bool close = false;
    bool keepAlive = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view field = lines[i];
        // front() has a character to read: Parse skipped leading blank lines and ended the head at
        // the first empty line, so no line here is empty.
        if (field.front() == ' ' || field.front() == '\t')
            return Refuse(400, "folded field lines are refused");
        const std::size_t colon = field.find(':');
        // The name must be a token right up to the colon, so "Content-Length : 5" is refused
        // rather than read as a field of another name.
        if (colon == std::string_view::npos || !IsToken(field.substr(0, colon)))
            return Refuse(400, "a field line is malformed");
        const std::string_view name = field.substr(0, colon);
        const std::string_view value = TrimBlanks(field.substr(colon + 1));
        if (!IsFieldValue(value)) return Refuse(400, "a field value holds control characters");
        request_.headers.emplace_back(name, value);
        if (EqualsNoCase(name, "Content-Length")) lengths.push_back(value);
        if (EqualsNoCase(name, "Transfer-Encoding")) codings.push_back(value);
        if (EqualsNoCase(name, "Content-Encoding")) contentCodings.push_back(value);
        if (EqualsNoCase(name, "Expect")) expect = value;
        if (EqualsNoCase(name, "Connection")) {
            for (const std::string& option : ListOf(value)) {
                close = close || option == "close";
                keepAlive = keepAlive || option == "keep-alive";
            }
        }
    }
    // HTTP/1.1 stays open unless told to close; HTTP/1.0 closes unless "keep-alive" is asked for.
    // When both options appear, "close" wins.
    keepAlive_ = request_.minorVersion == 1 ? !close : keepAlive && !close;

    if (!codings.empty()) {
        if (request_.minorVersion == 0) return Refuse(400, "a transfer coding in an HTTP/1.0 request");
        if (!lengths.empty()) return Refuse(400, "both a length and a transfer coding");
        std::vector<std::string> all;
        // Several Transfer-Encoding fields count as one list, in the order sent.
        for (std::string_view value : codings)
            for (std::string& coding : ListOf(value)) all.push_back(std::move(coding));
        // Only a final "chunked" marks where the body ends. "chunked, gzip" fails here with 400,
        // while "gzip, chunked" passes and gets 501 below.
        if (all.back() != "chunked") return Refuse(400, "the body's length cannot be told");
        for (std::size_t i = 0; i + 1 < all.size(); ++i) {
            if (all[i] == "chunked") return Refuse(400, "the chunked coding is applied twice");
            return Refuse(501, "transfer coding \"" + all[i] + "\" is not supported");
        }
        chunked_ = true;
    }
    if (!lengths.empty()) {
        std::string length;
        for (std::string_view value : lengths) {
            for (std::string& element : ListOf(value)) {
                if (element.empty() ||
                    !std::all_of(element.begin(), element.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    return Refuse(400, "the content length is not a number");
                // Repeated lengths are compared as text before zeros are stripped: "5, 5" is taken
                // as 5, but "5, 05" counts as differing.
                if (!length.empty() && element != length) return Refuse(400, "the content lengths differ");
                length = std::move(element);
            }
        }
        // Strips leading zeros but keeps the last digit: "0005" becomes "5". For "000" no other
        // digit is found, so the minimum picks size - 1 = 2 and "0" is left.
        length.erase(0, std::min(length.find_first_not_of('0'), length.size() - 1));
        // Eighteen digits stay below 2^64, so testing the size first keeps stoull from throwing on
        // an overlong number.
        if (length.size() > 18 || std::stoull(length) > limits_.maxBodyBytes)
            return Refuse(413, "the body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes");
        remaining_ = std::stoull(length);
    }
    for (std::string_view value : contentCodings) {
        for (const std::string& coding : ListOf(value))
            if (coding != "identity")
                return Refuse(415, "content coding \"" + coding + "\" is not supported");
    }
    if (!expect.empty()) {
        if (!EqualsNoCase(expect, "100-continue")) return Refuse(417, "unknown expectation");
        // Without a body to wait for, the expectation has no effect and no interim reply is
        // needed.
        expectContinue_ = chunked_ || remaining_ > 0;
    }
    return true;
}

}  // namespace fox::peers::http
