/*
 * Runs a back-end peer on the loopback address and talks to it over real HTTP, checking status
 * codes, response codes and what the peer records. A header goes through SignedBody, which
 * serializes and signs it, then to /api/ plus the request name, and Read unpacks the reply. The
 * fixture gives a test its own started peer with a frozen clock and a connected client; tests that
 * need other limits or ports build their peer themselves. A peer must be started before its port
 * can be given to a client. Raw connections are used where an HTTP client would hide the bytes
 * being tested.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/records/DataCollection.h"
#include "backend/records/ResponseException.h"
#include "backend/signing/MessageCoder.h"
#include "peers/backend/BackendPeer.h"
#include "peers/logserver/LogServerPeer.h"
#include "peers/tests/http/RawConnection.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

// The tick count that the fixture's peer takes as the present. Since it never moves, a reply's
// Timestamp can be compared for equality, and kNow + 10 is certain to lie ahead.
constexpr std::int64_t kNow = 638'000'000'000'000'000;

// Copies by range, not through a C string, so zero bytes inside the binary data are kept.
std::string Body(const rt::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A signed body as the client writes it: the plain header inside a plain collection, signed.
std::string SignedBody(const std::shared_ptr<S::Request>& header, rt::Nullable<rt::Bytes> data = nullptr) {
    auto collection = std::make_shared<S::DataCollection>();
    collection->Request = MessagePackSerializer::Serialize(header);
    collection->Data = std::move(data);
    // Signing comes last because the signature is made over the serialized collection; a field
    // changed after this would not be in the body.
    return Body(backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection)));
}

// Without a user the peer makes a new player; with the id from an earlier reply it finds that
// player again.
std::shared_ptr<S::Request> InitHeader(rt::Nullable<rt::Bytes> user = nullptr) {
    auto header = std::make_shared<S::Request>();
    header->UserId = std::move(user);
    header->DeviceUniqueId = std::string("device-1");
    header->InitRequest = std::make_shared<S::InitRequest>();
    return header;
}

// The two decoded halves of a reply. The payload is passed on as it came, so it may be null.
struct Reply {
    std::shared_ptr<S::Response> response;
    rt::Nullable<rt::Bytes> data;
};

// Unpacks two layers: the outer collection, then the response serialized inside it. Requests are
// written with the plain serializer but replies are read with the LZ4 one. It throws on bytes that
// do not decode, which the garbled reply in ScriptedFaults relies on.
Reply Read(const std::string& body) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(body.data());
    auto collection = LZ4MessagePackSerializer::Deserialize<S::DataCollection>(std::span(p, body.size()));
    Reply r;
    r.response = LZ4MessagePackSerializer::Deserialize<S::Response>(*collection->Response);
    r.data = collection->Data;
    return r;
}

class BackendPeerTest : public ::testing::Test {
protected:
    BackendPeerTest() {
        BackendPeer::Options options;
        options.nowTicks = [] { return kNow; };
        peer_ = std::make_unique<BackendPeer>(options);
        // Start has to come before port(), as the client is bound to the port the peer really
        // listens on.
        peer_->Start();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", peer_->port());
    }
    // The result is false when the transfer itself fails. Tests that dereference it at once count
    // on a reply having arrived, whatever its status.
    httplib::Result Post(const std::string& name, const std::string& body) {
        return client_->Post("/api/" + name, body, "application/octet-stream");
    }
    // Members are destroyed in reverse order, so the client goes first and the peer is still there
    // while its connection closes.
    std::unique_ptr<BackendPeer> peer_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(BackendPeerTest, InitRequestGivesAnIdentityAndASession) {
    EXPECT_EQ(peer_->baseUrl(), "http://127.0.0.1:" + std::to_string(peer_->port()) + "/api");
    auto first = Post("InitRequest", SignedBody(InitHeader()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    Reply r = Read(first->body);
    EXPECT_EQ(r.response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(r.response->Timestamp, kNow);
    ASSERT_TRUE(r.response->PlayerId);
    ASSERT_EQ(r.response->PlayerId->size(), 16u);
    EXPECT_NE(*r.response->PlayerId, rt::Bytes(16, 0));
    EXPECT_GT(r.response->SessionId, 0);
    // The peer is new for this test, so its first player gets short id 1.
    EXPECT_EQ(r.response->ShortId, 1);

    // A known player keeps its id and its short id.
    Reply again = Read(Post("InitRequest", SignedBody(InitHeader(*r.response->PlayerId)))->body);
    EXPECT_EQ(*again.response->PlayerId, *r.response->PlayerId);
    EXPECT_EQ(again.response->ShortId, 1);
    EXPECT_GT(again.response->SessionId, 0);

    // Requests are recorded in order of arrival: index 0 is the one without a user id, index 1 the
    // one that sent the id back.
    auto seen = peer_->received();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "InitRequest");
    EXPECT_NE(seen[0].header->InitRequest, nullptr);
}

// Handlers are found by the last part of the path. A handler that throws still gives a normal
// signed-request reply with the error in its fields, while a name that cannot be routed fails at
// the HTTP level.
TEST_F(BackendPeerTest, RoutesByNameAndTurnsHandlerErrorsIntoCodes) {
    peer_->Route("Promo", [](const PeerRequest& request, PeerReply& reply) {
        reply.data = request.data;  // echo the payload
    });
    // The exception's code becomes the ResponseCode and its text arrives in DebugInfo.
    peer_->Route("Throws", [](const PeerRequest&, PeerReply&) {
        throw S::ResponseException(S::ResponseCode::WRONG_SESSION, "session 5 is gone");
    });
    // An exception that carries no response code is reported as SERVER_EXCEPTION, with its text in
    // ServerStackTrace instead of DebugInfo.
    peer_->Route("Crashes", [](const PeerRequest&, PeerReply&) { throw std::runtime_error("boom"); });

    auto header = std::make_shared<S::Request>();
    header->SessionId = 77;
    header->UsePromo = std::make_shared<S::UsePromo>();
    Reply promo = Read(Post("Promo", SignedBody(header, rt::Bytes{1, 2, 3}))->body);
    EXPECT_EQ(promo.response->ResponseCode, S::ResponseCode::OK);
    // The session id of the request comes back in the reply, though no session 77 was ever opened
    // here.
    EXPECT_EQ(promo.response->SessionId, 77);
    EXPECT_EQ(*promo.data, (rt::Bytes{1, 2, 3}));

    Reply thrown = Read(Post("Throws", SignedBody(header))->body);
    EXPECT_EQ(thrown.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    EXPECT_EQ(*thrown.response->DebugInfo, "session 5 is gone");
    Reply crashed = Read(Post("Crashes", SignedBody(header))->body);
    EXPECT_EQ(crashed.response->ResponseCode, S::ResponseCode::SERVER_EXCEPTION);
    EXPECT_EQ(*crashed.response->ServerStackTrace, "boom");

    // Three ways to miss a route: a name nobody registered, a GET instead of a POST, and a name
    // with dots in it. The signed body is good in both POSTs, so it is not what gets them refused.
    EXPECT_EQ(Post("NoSuchRequest", SignedBody(header))->status, 404);
    EXPECT_EQ(client_->Get("/api/SyncTime")->status, 404);
    EXPECT_EQ(Post("Sync..Time", SignedBody(header))->status, 404);
}

// A body that cannot be used is still answered with HTTP 200; the reason is in the response code.
// The signature is checked before the contents, so the last two cases are signed properly to get
// past that check.
TEST_F(BackendPeerTest, BadBodiesAreAnsweredWithCodes) {
    std::string tampered = SignedBody(InitHeader());
    // Flipping one bit keeps the length unchanged, so the body differs from a good one in a single
    // bit.
    tampered.back() ^= 0x01;
    // A collection whose Request was never set: it decodes, but there is no header in it.
    auto empty = std::make_shared<S::DataCollection>();
    const std::string emptyCollection =
        Body(backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(empty)));
    // The signature is valid, but in MessagePack these bytes announce an array of 65535 elements
    // and only one byte follows, so decoding fails.
    const std::string garbage = Body(backend::MessageCoder::AddSignature(rt::Bytes{0xdc, 0xff, 0xff, 0x01}));
    struct Case {
        const char* what;
        std::string body;
        S::ResponseCode code;
    } cases[] = {
        {"tampered", tampered, S::ResponseCode::BAD_SIGNATURE},
        {"short", "0123456789", S::ResponseCode::BAD_SIGNATURE},
        {"empty", "", S::ResponseCode::BAD_SIGNATURE},
        {"no header", emptyCollection, S::ResponseCode::EMPTY_REQUEST},
        {"garbage", garbage, S::ResponseCode::WRONG_REQUEST_DATA},
    };
    for (const auto& c : cases) {
        auto res = Post("InitRequest", c.body);
        ASSERT_TRUE(res) << c.what;
        EXPECT_EQ(res->status, 200) << c.what;
        EXPECT_EQ(Read(res->body).response->ResponseCode, c.code) << c.what;
    }
    // The tampered, short and empty bodies count. The other two passed the signature check and
    // failed later.
    EXPECT_EQ(peer_->badSignatureCount(), 3);
    // None of the five is recorded, not even those with a good signature.
    EXPECT_TRUE(peer_->received().empty());
}

// Faults for the same name are used up in the order they were added, one per request, so the four
// SyncTime posts below must keep the order of these four calls.
TEST_F(BackendPeerTest, ScriptedFaults) {
    peer_->AddFault(BackendFault::WithStatus(503, "SyncTime"));
    peer_->AddFault(BackendFault::Garbage("SyncTime"));
    peer_->AddFault(BackendFault::InMaintenance(kNow + 10, "SyncTime"));
    peer_->AddFault(
        BackendFault::WithCode(S::ResponseCode::HASH_CHECK_FAILED, R"({"Commands":"c"})", "SyncTime"));
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    const std::string body = SignedBody(header);

    // A fault for one name leaves the others alone.
    EXPECT_EQ(Read(Post("InitRequest", SignedBody(InitHeader()))->body).response->ResponseCode,
              S::ResponseCode::OK);

    auto unavailable = Post("SyncTime", body);
    // The status fault replaces the reply at the HTTP level, so there is no body worth reading
    // here; the maintenance and code faults below arrive as readable replies.
    EXPECT_EQ(unavailable->status, 503);
    EXPECT_EQ(unavailable->reason, "Service Unavailable");
    auto garbled = Post("SyncTime", body);
    EXPECT_EQ(garbled->status, 200);
    EXPECT_ANY_THROW(Read(garbled->body));
    Reply maintenance = Read(Post("SyncTime", body)->body);
    EXPECT_EQ(maintenance.response->ResponseCode, S::ResponseCode::SERVER_MAINTENANCE);
    EXPECT_EQ(maintenance.response->MaintenanceTimestamp, kNow + 10);
    Reply mismatch = Read(Post("SyncTime", body)->body);
    EXPECT_EQ(mismatch.response->ResponseCode, S::ResponseCode::HASH_CHECK_FAILED);
    EXPECT_EQ(*mismatch.response->DebugInfo, R"({"Commands":"c"})");
    // Each fault hit once; then the peer answers normally again.
    EXPECT_EQ(Read(Post("SyncTime", body)->body).response->ResponseCode, S::ResponseCode::OK);

    // No name is given, so the fault applies to both names tried below. A times of -1 keeps it in
    // force after the first hit, until ClearFaults.
    auto always = BackendFault::WithStatus(500);
    always.times = -1;
    peer_->AddFault(always);
    EXPECT_EQ(Post("SyncTime", body)->status, 500);
    // The body holds a SyncTime header but is posted as InitRequest; the fault answers it with 500
    // all the same.
    EXPECT_EQ(Post("InitRequest", body)->status, 500);
    peer_->ClearFaults();
    EXPECT_EQ(Post("SyncTime", body)->status, 200);
}

// Shows that a held reply stays counted in heldCount until it is released, and then arrives as a
// normal answer.
TEST_F(BackendPeerTest, DelayedRepliesWaitForRelease) {
    peer_->AddFault(BackendFault::Held(std::chrono::minutes(5), "SyncTime"));
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    const std::string body = SignedBody(header);
    std::string replyBody;
    // The post blocks until its reply comes, so it needs a thread of its own; it also gets its own
    // client.
    std::thread caller([&] {
        httplib::Client client("127.0.0.1", peer_->port());
        if (auto res = client.Post("/api/SyncTime", body, "application/octet-stream")) replyBody = res->body;
    });
    // Waits until the request has reached the peer and is held. The ten seconds bound the wait, so
    // a hold that never comes fails the check below instead of spinning forever.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (peer_->heldCount() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    EXPECT_EQ(peer_->heldCount(), 1);
    // Releasing must come before the join, which would otherwise wait on a reply that is still
    // held.
    peer_->ReleaseHeld();
    // After the join the caller no longer writes replyBody, so it can be read without a lock.
    caller.join();
    ASSERT_FALSE(replyBody.empty());
    EXPECT_EQ(Read(replyBody).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(peer_->heldCount(), 0);
}

// The 4096 bytes are neither signed nor decodable, yet the answer is 413 and not a signature code:
// the limit of 1024 applies before the body is looked at.
TEST(BackendPeer, BodiesAboveTheLimitAreRefused) {
    BackendPeer::Options options;
    options.maxBodyBytes = 1024;
    BackendPeer peer(options);
    peer.Start();
    httplib::Client client("127.0.0.1", peer.port());
    auto res = client.Post("/api/InitRequest", std::string(4096, 'x'), "application/octet-stream");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 413);
}

TEST(BackendPeer, StopReleasesHeldRepliesAndAFixedPortIsUsed) {
    // The probe finds a free port and gives it up again, so the second peer can ask for that
    // number explicitly.
    BackendPeer probe;
    const int port = probe.Start();
    probe.Stop();
    BackendPeer::Options options;
    options.port = port;
    BackendPeer peer(options);
    EXPECT_EQ(peer.Start(), port);
    peer.AddFault(BackendFault::Held(std::chrono::minutes(5)));
    std::thread caller([&] {
        httplib::Client client("127.0.0.1", port);
        client.Post("/api/SyncTime", SignedBody(InitHeader()), "application/octet-stream");
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (peer.heldCount() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    // No ReleaseHeld is called before this. The hold would last five minutes, so Stop has to end
    // it for the join to return soon.
    peer.Stop();
    caller.join();
    EXPECT_EQ(peer.heldCount(), 0);
}

// The limit holds for bytes as they are read, whatever the head declares or leaves out.
TEST(BackendPeer, BodiesAreBoundedAsReadAndContentCodingsRefused) {
    BackendPeer::Options options;
    // One MiB, which is 16 of the 64 KiB chunks sent below; the seventeenth goes over.
    options.maxBodyBytes = 1u << 20;
    BackendPeer peer(options);
    peer.Start();

    // A chunked body without a declared length: refused once the limit is passed, not read whole.
    http::testing::RawConnection chunked(peer.port());
    ASSERT_TRUE(chunked.Send("POST /api/InitRequest HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"));
    // Chunk sizes are written in hexadecimal: 10000 is 65536, the same number as 0x10000.
    const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
    std::size_t sent = 0;
    // Sends until a reply shows up, the connection ends or 100 MiB have gone out. The cap ends the
    // test even if the peer were to accept everything.
    while (sent < (100u << 20) && chunked.Send(chunk)) {
        sent += 0x10000;
        if (!chunked.ReadSome() || !http::testing::RepliesIn(chunked.received()).empty()) break;
    }
    // The loop may have ended with a reply only partly received, or none, so reading goes on until
    // a whole one is there.
    const std::string reply =
        chunked.ReadUntil([](const std::string& r) { return !http::testing::RepliesIn(r).empty(); });
    ASSERT_EQ(http::testing::RepliesIn(reply).size(), 1u) << "sent " << sent << " bytes";
    EXPECT_EQ(http::testing::RepliesIn(reply)[0].status, 413);
    // The allowance is well above the 1 MiB limit because sent also counts bytes waiting in socket
    // buffers that the peer has not read.
    EXPECT_LT(sent, 16u << 20) << "the peer read far past its limit";

    // A compressed body is never inflated: the client sends none.
    const std::string gzip = std::string("\x1f\x8b\x08", 3) + "a compressed body";
    http::testing::RawConnection compressed(peer.port());
    ASSERT_TRUE(
        compressed.Send("POST /api/InitRequest HTTP/1.1\r\nContent-Encoding: gzip\r\nContent-Length: " +
                        std::to_string(gzip.size()) + "\r\n\r\n" + gzip));
    const auto refused = http::testing::RepliesIn(compressed.ReadToEnd());
    ASSERT_EQ(refused.size(), 1u);
    // The body is a few bytes long, far below the limit, so the 415 comes from the
    // Content-Encoding header and not from the size.
    EXPECT_EQ(refused[0].status, 415);
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(peer.badSignatureCount(), 0) << "no refused body reached the handlers";
}

// Every request that arrived whole is answered, in order: pipelined ones, and those of a client that
// has shut down its sending side.
TEST_F(BackendPeerTest, PipelinedRequestsOfAHalfClosedConnectionAreAllAnswered) {
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    std::string both;
    for (std::int32_t serial : {1, 2}) {
        // The header object is reused; its new serial number is in the body because SignedBody
        // serializes it again on each turn.
        header->SerialNumber = serial;
        const std::string body = SignedBody(header);
        both += "POST /api/SyncTime HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                body;
    }
    http::testing::RawConnection connection(peer_->port());
    // Both requests go out in one piece, so the second is sent without waiting for the first
    // answer. Their Content-Length tells the peer where one ends and the next begins.
    ASSERT_TRUE(connection.Send(both));
    // Closes the sending side only; replies can still be read.
    connection.ShutdownSend();
    const auto replies = http::testing::RepliesIn(connection.ReadToEnd());
    ASSERT_EQ(replies.size(), 2u);
    for (const auto& reply : replies) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Read(reply.body).response->ResponseCode, S::ResponseCode::OK);
    }
    const auto seen = peer_->received();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].header->SerialNumber, 1);
    EXPECT_EQ(seen[1].header->SerialNumber, 2);
}

// Covers both kinds of peer: a back-end peer and a log server peer on a back-end peer's port, and
// a log server peer on another one's port.
TEST(BackendPeer, APeerCannotStartOnAPortThatIsTaken) {
    BackendPeer first;
    const int port = first.Start();
    BackendPeer::Options options;
    options.port = port;
    BackendPeer second(options);
    EXPECT_THROW(
        {
            try {
                // EXPECT_THROW checks the type but not the text, so the exception is caught here
                // to look at its message and then thrown on for the outer check.
                second.Start();
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("back-end peer cannot listen on 127.0.0.1:" +
                                                     std::to_string(port) + ": the port is already in use"),
                          std::string::npos)
                    << e.what();
                throw;
            }
        },
        std::runtime_error);
    LogServerPeer::Options logOptions;
    logOptions.port = port;
    LogServerPeer logs(logOptions);
    EXPECT_THROW(logs.Start(), std::runtime_error);
    LogServerPeer logsFirst;
    // The same options now point at the port of a running log server peer.
    logOptions.port = logsFirst.Start();
    LogServerPeer logsSecond(logOptions);
    EXPECT_THROW(logsSecond.Start(), std::runtime_error);

    // The first is still the one that answers.
    httplib::Client client("127.0.0.1", port);
    EXPECT_EQ(
        Read(client.Post("/api/InitRequest", SignedBody(InitHeader()), "application/octet-stream")->body)
            .response->ResponseCode,
        S::ResponseCode::OK);
}

// Two limits hold together, a number of requests and a number of payload bytes, and the oldest
// requests go first.
TEST(BackendPeer, TheRequestsKeptForTestsAreALimitedWindow) {
    BackendPeer::Options options;
    options.receivedCount = 3;
    options.receivedBytes = 100;
    BackendPeer peer(options);
    peer.Start();
    httplib::Client client("127.0.0.1", peer.port());
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    for (std::int32_t i = 1; i <= 5; ++i) {
        header->SerialNumber = i;
        client.Post("/api/SyncTime", SignedBody(header), "application/octet-stream");
    }
    auto kept = peer.received();
    // Five requests against a count of 3 leave serials 3, 4 and 5.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].header->SerialNumber, 3);
    EXPECT_EQ(kept[2].header->SerialNumber, 5);

    // Payloads count too: two of 60 bytes are over 100.
    for (std::int32_t i = 6; i <= 7; ++i) {
        header->SerialNumber = i;
        client.Post("/api/SyncTime", SignedBody(header, rt::Bytes(60, 1)), "application/octet-stream");
    }
    kept = peer.received();
    // After serial 6 the payloads total 60 bytes, which fits. Serial 7 makes it 120, so everything
    // up to and including 6 is dropped and 60 bytes remain.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].header->SerialNumber, 7);

    // A serving peer keeps none.
    options.receivedCount = 0;
    BackendPeer serving(options);
    serving.Start();
    httplib::Client other("127.0.0.1", serving.port());
    other.Post("/api/SyncTime", SignedBody(header), "application/octet-stream");
    EXPECT_TRUE(serving.received().empty());
}

// The fault takes effect after the handler has run: the client sees a failed transfer, while the
// peer has recorded the request and changed its state.
TEST_F(BackendPeerTest, ALostReplyIsHandledButNeverArrives) {
    peer_->AddFault(BackendFault::Lost("InitRequest"));
    auto lost = Post("InitRequest", SignedBody(InitHeader()));
    EXPECT_FALSE(lost) << "the transfer fails";
    ASSERT_EQ(peer_->received().size(), 1u);
    EXPECT_EQ(peer_->profiles().Store().PlayerCount(), 1) << "the player was made all the same";
    // The fault is used up, so the same call now gets through.
    EXPECT_EQ(Read(Post("InitRequest", SignedBody(InitHeader()))->body).response->ResponseCode,
              S::ResponseCode::OK);
}

}  // namespace
}  // namespace fox::peers
