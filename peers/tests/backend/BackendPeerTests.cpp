#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "backend/records/DataCollection.h"
#include "backend/records/ResponseException.h"
#include "backend/signing/MessageCoder.h"
#include "peers/backend/BackendPeer.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

constexpr std::int64_t kNow = 638'000'000'000'000'000;

std::string Body(const rt::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A signed body as the client writes it: the plain header inside a plain collection, signed.
std::string SignedBody(const std::shared_ptr<S::Request>& header, rt::Nullable<rt::Bytes> data = nullptr) {
    auto collection = std::make_shared<S::DataCollection>();
    collection->Request = MessagePackSerializer::Serialize(header);
    collection->Data = std::move(data);
    return Body(backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection)));
}

std::shared_ptr<S::Request> InitHeader(rt::Nullable<rt::Bytes> user = nullptr) {
    auto header = std::make_shared<S::Request>();
    header->UserId = std::move(user);
    header->InitRequest = std::make_shared<S::InitRequest>();
    return header;
}

struct Reply {
    std::shared_ptr<S::Response> response;
    rt::Nullable<rt::Bytes> data;
};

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
        peer_->Start();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", peer_->port());
    }
    httplib::Result Post(const std::string& name, const std::string& body) {
        return client_->Post("/api/" + name, body, "application/octet-stream");
    }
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
    EXPECT_EQ(r.response->ShortId, 1);

    // A known player keeps its id and gets no new short id.
    Reply again = Read(Post("InitRequest", SignedBody(InitHeader(*r.response->PlayerId)))->body);
    EXPECT_EQ(*again.response->PlayerId, *r.response->PlayerId);
    EXPECT_EQ(again.response->ShortId, 0);
    EXPECT_GT(again.response->SessionId, 0);

    auto seen = peer_->received();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method, "InitRequest");
    EXPECT_NE(seen[0].header->InitRequest, nullptr);
}

TEST_F(BackendPeerTest, RoutesByNameAndTurnsHandlerErrorsIntoCodes) {
    peer_->Route("Promo", [](const PeerRequest& request, PeerReply& reply) {
        reply.data = request.data;  // echo the payload
    });
    peer_->Route("Throws", [](const PeerRequest&, PeerReply&) {
        throw S::ResponseException(S::ResponseCode::WRONG_SESSION, "session 5 is gone");
    });
    peer_->Route("Crashes", [](const PeerRequest&, PeerReply&) { throw std::runtime_error("boom"); });

    auto header = std::make_shared<S::Request>();
    header->SessionId = 77;
    header->UsePromo = std::make_shared<S::UsePromo>();
    Reply promo = Read(Post("Promo", SignedBody(header, rt::Bytes{1, 2, 3}))->body);
    EXPECT_EQ(promo.response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(promo.response->SessionId, 77);
    EXPECT_EQ(*promo.data, (rt::Bytes{1, 2, 3}));

    Reply thrown = Read(Post("Throws", SignedBody(header))->body);
    EXPECT_EQ(thrown.response->ResponseCode, S::ResponseCode::WRONG_SESSION);
    EXPECT_EQ(*thrown.response->DebugInfo, "session 5 is gone");
    Reply crashed = Read(Post("Crashes", SignedBody(header))->body);
    EXPECT_EQ(crashed.response->ResponseCode, S::ResponseCode::SERVER_EXCEPTION);
    EXPECT_EQ(*crashed.response->ServerStackTrace, "boom");

    EXPECT_EQ(Post("NoSuchRequest", SignedBody(header))->status, 404);
    EXPECT_EQ(client_->Get("/api/SyncTime")->status, 404);
    EXPECT_EQ(Post("Sync..Time", SignedBody(header))->status, 404);
}

TEST_F(BackendPeerTest, BadBodiesAreAnsweredWithCodes) {
    std::string tampered = SignedBody(InitHeader());
    tampered.back() ^= 0x01;
    auto empty = std::make_shared<S::DataCollection>();
    const std::string emptyCollection =
        Body(backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(empty)));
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
    EXPECT_EQ(peer_->badSignatureCount(), 3);
    EXPECT_TRUE(peer_->received().empty());
}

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

    auto always = BackendFault::WithStatus(500);
    always.times = -1;
    peer_->AddFault(always);
    EXPECT_EQ(Post("SyncTime", body)->status, 500);
    EXPECT_EQ(Post("InitRequest", body)->status, 500);
    peer_->ClearFaults();
    EXPECT_EQ(Post("SyncTime", body)->status, 200);
}

TEST_F(BackendPeerTest, DelayedRepliesWaitForRelease) {
    peer_->AddFault(BackendFault::Held(std::chrono::minutes(5), "SyncTime"));
    auto header = std::make_shared<S::Request>();
    header->SyncTime = std::make_shared<S::SyncTime>();
    const std::string body = SignedBody(header);
    std::string replyBody;
    std::thread caller([&] {
        httplib::Client client("127.0.0.1", peer_->port());
        if (auto res = client.Post("/api/SyncTime", body, "application/octet-stream")) replyBody = res->body;
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (peer_->heldCount() == 0 && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    EXPECT_EQ(peer_->heldCount(), 1);
    peer_->ReleaseHeld();
    caller.join();
    ASSERT_FALSE(replyBody.empty());
    EXPECT_EQ(Read(replyBody).response->ResponseCode, S::ResponseCode::OK);
    EXPECT_EQ(peer_->heldCount(), 0);
}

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
    peer.Stop();
    caller.join();
    EXPECT_EQ(peer.heldCount(), 0);
}

}  // namespace
}  // namespace fox::peers
