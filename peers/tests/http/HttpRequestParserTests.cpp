/*
 * Drives HttpRequestParser with byte strings alone, no socket, and checks both the state it
 * returns and the request it has read. Feed adds bytes and reports NeedMore, Complete or Failed; a
 * completed request stays readable until Next moves on to bytes already buffered. The tests cover
 * refusals with their HTTP status, bodies under different splits, several requests in one stream,
 * and the progress queries made while a request is still arriving.
 */
#include <gtest/gtest.h>

#include <string>

#include "peers/http/HttpRequestParser.h"

namespace fox::peers::http {
namespace {

using State = HttpRequestParser::State;

// Limits low enough for short strings to cross. The cases below are tuned to them: five fields
// against 4, a 300-byte value against 256 bytes of head, a declared 17 against 16 bytes of body.
// The accepted bodies have to fit in 16 too, so changing a limit means going over the cases again.
HttpRequestParser::Limits SmallLimits() {
    HttpRequestParser::Limits limits;
    limits.maxHeadBytes = 256;
    limits.maxHeaderFields = 4;
    limits.maxBodyBytes = 16;
    return limits;
}

// Chunk sizes are hexadecimal, so the size 11 means 17 bytes, one over the limit; 8 followed by 9
// also makes 17 and is refused at the second size line, before its data. The row with long chunk
// lines carries two body bytes in all but about 1,000 bytes of zeros and extension ahead of each,
// so its 413 comes from the framing and not from the body.
TEST(HttpRequestParser, RefusesWhatTheClientNeverSendsWithItsStatus) {
    struct Case {
        const char* what;
        std::string bytes;
        int status;
    } cases[] = {
        {"no version", "POST /a\r\n\r\n", 400},
        {"relative target", "POST a HTTP/1.1\r\n\r\n", 400},
        {"control byte in the target", "POST /a\x01 HTTP/1.1\r\n\r\n", 400},
        {"version 2.0", "POST /a HTTP/2.0\r\n\r\n", 505},
        {"not a version", "POST /a HTTQ/1.1\r\n\r\n", 400},
        {"folded field", "POST /a HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400},
        {"space before the colon", "POST /a HTTP/1.1\r\nA : b\r\n\r\n", 400},
        {"bare line feed in a value", "POST /a HTTP/1.1\r\nA: b\nc\r\n\r\n", 400},
        {"too many fields", "POST /a HTTP/1.1\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n", 431},
        {"head over the limit", "POST /a HTTP/1.1\r\nA: " + std::string(300, 'x') + "\r\n\r\n", 431},
        {"head over the limit, unfinished", "POST /a HTTP/1.1\r\nA: " + std::string(300, 'x'), 431},
        {"declared body over the limit", "POST /a HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413},
        {"absurd length", "POST /a HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
        {"length not a number", "POST /a HTTP/1.1\r\nContent-Length: 1e3\r\n\r\n", 400},
        {"negative length", "POST /a HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"differing lengths", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", 400},
        {"length and chunked", "POST /a HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
         400},
        {"gzip then chunked", "POST /a HTTP/1.1\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", 501},
        {"gzip alone", "POST /a HTTP/1.1\r\nTransfer-Encoding: gzip\r\n\r\n", 400},
        {"chunked twice", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked, chunked\r\n\r\n", 400},
        {"chunked in 1.0", "POST /a HTTP/1.0\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"gzip content", "POST /a HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: 2\r\n\r\nab", 415},
        {"unknown expectation", "POST /a HTTP/1.1\r\nExpect: tea\r\n\r\n", 417},
        {"chunk over the limit", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n11\r\n", 413},
        {"chunks over the limit together",
         "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n12345678\r\n9\r\n", 413},
        {"huge chunk size", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n",
         413},
        {"chunk lines many times the body",
         "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(100, '0') + "1;" +
             std::string(900, 'e') + "\r\nx\r\n" + std::string(100, '0') + "1;" + std::string(900, 'e') +
             "\r\nx\r\n",
         413},
        {"chunk size not hexadecimal", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"chunk without its line end", "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabXY",
         400},
    };
    // The bytes go in with one Feed, so the refusal has to come from that call without waiting for
    // more input.
    for (const Case& c : cases) {
        HttpRequestParser parser(SmallLimits());
        EXPECT_EQ(parser.Feed(c.bytes), State::Failed) << c.what;
        EXPECT_EQ(parser.FailureStatus(), c.status) << c.what << ": " << parser.FailureText();
        EXPECT_FALSE(parser.KeepAlive()) << c.what;
    }
}

TEST(HttpRequestParser, ReadsBodiesByLengthAndChunksAcrossAnySplit) {
    // Chunks of 5, 1 and 5 bytes join to the 11 of "hello world"; the extension after the first
    // size and the trailer after the zero chunk stay out of the body.
    const std::string chunked =
        "POST /api/x?y=1 HTTP/1.1\r\nTransfer-Encoding: Chunked\r\nContent-Encoding: identity\r\n\r\n"
        "5;ext=1\r\nhello\r\n1\r\n \r\n5\r\nworld\r\n0\r\nTrailer: t\r\n\r\n";
    const std::string byLength = "\r\nPOST /b HTTP/1.1\r\ncontent-length: 11\r\n\r\nhello world";
    for (const std::string& bytes : {chunked, byLength}) {
        // Byte by byte: every state between the first byte and the last is a "need more".
        HttpRequestParser parser(SmallLimits());
        // Stops one byte short, because the last byte must be the one that completes the request.
        // For the chunked text that is the line feed ending the empty line after the trailer, so
        // the zero chunk alone does not finish it.
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
            ASSERT_EQ(parser.Feed(bytes.substr(i, 1)), State::NeedMore) << i;
        ASSERT_EQ(parser.Feed(bytes.substr(bytes.size() - 1)), State::Complete);
        EXPECT_EQ(parser.Request().body, "hello world");
        EXPECT_EQ(parser.Request().method, "POST");
        EXPECT_TRUE(parser.KeepAlive());
    }
    HttpRequestParser parser(SmallLimits());
    ASSERT_EQ(parser.Feed(chunked), State::Complete);
    EXPECT_EQ(parser.Request().target, "/api/x?y=1");
    EXPECT_EQ(parser.Request().path, "/api/x");
    // The name is matched whatever its case, while the value keeps the case it was sent in.
    EXPECT_EQ(parser.Request().Header("transfer-encoding"), "Chunked");
    EXPECT_EQ(parser.Request().Header("Missing"), "");
}

TEST(HttpRequestParser, KeepsBytesAfterARequestForTheNext) {
    HttpRequestParser parser(SmallLimits());
    EXPECT_FALSE(parser.Started());
    // Holds the whole first request and the second up to two of its three body bytes; Complete
    // speaks for the first.
    ASSERT_EQ(parser.Feed(
                  "POST /1 HTTP/1.1\r\nContent-Length: 3\r\n\r\nonePOST /2 HTTP/1.1\r\nConnection: close\r\n"
                  "Content-Length: 3\r\n\r\ntw"),
              State::Complete);
    EXPECT_EQ(parser.Request().path, "/1");
    EXPECT_EQ(parser.Request().body, "one");
    // More bytes while the first is answered wait for it.
    EXPECT_EQ(parser.Feed("oPOST /3 HTTP/1.0\r\n\r\n"), State::Complete);
    EXPECT_EQ(parser.Request().path, "/1");
    // Next leaves the answered request and parses the kept bytes: "tw" and the "o" fed later make
    // "two".
    ASSERT_EQ(parser.Next(), State::Complete);
    EXPECT_EQ(parser.Request().path, "/2");
    EXPECT_EQ(parser.Request().body, "two");
    EXPECT_FALSE(parser.KeepAlive());
    ASSERT_EQ(parser.Next(), State::Complete);
    EXPECT_EQ(parser.Request().path, "/3");
    EXPECT_EQ(parser.Request().minorVersion, 0);
    EXPECT_FALSE(parser.KeepAlive()) << "HTTP/1.0 keeps the connection only when asked to";
    EXPECT_EQ(parser.Next(), State::NeedMore);
    EXPECT_FALSE(parser.Started());
}

TEST(HttpRequestParser, SaysWhereARequestStandsForTheDeadlines) {
    HttpRequestParser parser(SmallLimits());
    EXPECT_EQ(parser.Feed("\r\n"), State::NeedMore);
    EXPECT_FALSE(parser.Started()) << "an empty line before a request is no request yet";
    EXPECT_EQ(parser.Feed("PO"), State::NeedMore);
    EXPECT_TRUE(parser.Started());
    EXPECT_FALSE(parser.InBody());
    // Finishes the method begun with "PO" and ends the head, so the parser now waits for 4 body
    // bytes. Version 1.0 would close by default; the Connection field turns that round.
    EXPECT_EQ(
        parser.Feed(
            "ST /a HTTP/1.0\r\nConnection: keep-alive\r\nExpect: 100-Continue\r\nContent-Length: 4\r\n\r\n"),
        State::NeedMore);
    EXPECT_TRUE(parser.InBody());
    EXPECT_TRUE(parser.ExpectsContinue());
    EXPECT_TRUE(parser.KeepAlive());
    EXPECT_EQ(parser.Feed("ab"), State::NeedMore);
    EXPECT_EQ(parser.BodyBytes(), 2u);
    EXPECT_EQ(parser.Feed("cd"), State::Complete);
}

}  // namespace
}  // namespace fox::peers::http
