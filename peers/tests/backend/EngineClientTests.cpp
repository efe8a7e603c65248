/*
 * Sends signed SyncTime requests through the engine's web request code to a running peer and
 * checks the outcome. Nothing moves by itself: a request makes progress as the tests alternate
 * between waiting on the network and stepping a frame. Engine and stepper share one manual clock,
 * so game time is independent of real time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backend/records/DataCollection.h"
#include "backend/signing/MessageCoder.h"
#include "engine/core/Engine.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"
#include "peers/backend/BackendPeer.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {
namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

// The engine's web requests against the peer, as the request queue will use them.
class EngineClientTest : public ::testing::Test {
protected:
    EngineClientTest() {
        // The peer must be listening before PostSyncTime asks for its base URL.
        peer_.Start();
        engine::Engine::Options options;
        options.clock = clock_;
        options.consoleToSpdlog = false;
        engine_ = std::make_unique<engine::Engine>(options);
        step_ = std::make_unique<engine::ManualStepper>(*engine_, *clock_);
    }
    ~EngineClientTest() override {
        // The stepper was built on the engine and goes before it.
        step_.reset();
        engine_.reset();  // first: it closes its kept-alive connections
        peer_.Stop();
    }
    // Returns as soon as the request is sent; the caller has to run frames for it to finish.
    std::shared_ptr<engine::WebRequest> PostSyncTime() {
        auto header = std::make_shared<S::Request>();
        header->SyncTime = std::make_shared<S::SyncTime>();
        auto collection = std::make_shared<S::DataCollection>();
        collection->Request = MessagePackSerializer::Serialize(header);
        auto body = backend::MessageCoder::AddSignature(MessagePackSerializer::Serialize(collection));
        auto request = engine::WebRequest::Post(peer_.baseUrl() + "/SyncTime", std::move(body));
        request->Send();
        return request;
    }
    // Stops at the first frame on which the request is done, or when the frames run out. Callers
    // therefore check the state afterwards, since returning does not mean success.
    void Frames(const engine::WebRequest& request, int frames, double delta) {
        for (int i = 0; i < frames && !request.isDone(); ++i) {
            engine_->webRequests().Wait(20);
            step_->Step(delta);
        }
    }

    BackendPeer peer_;
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ManualStepper> step_;
};

TEST_F(EngineClientTest, ASignedRequestIsAnswered) {
    auto request = PostSyncTime();
    Frames(*request, 2000, 1.0 / 60.0);
    ASSERT_EQ(request->state(), engine::WebRequestState::Done) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    auto collection = LZ4MessagePackSerializer::Deserialize<S::DataCollection>(request->body());
    auto response = LZ4MessagePackSerializer::Deserialize<S::Response>(*collection->Response);
    EXPECT_EQ(response->ResponseCode, S::ResponseCode::OK);
    // This peer has no fixed clock, so the timestamp can only be checked as positive.
    EXPECT_GT(response->Timestamp, 0);
}

TEST_F(EngineClientTest, AHeldReplyStaysInFlightWhileGameTimePasses) {
    peer_.AddFault(BackendFault::Held(std::chrono::minutes(5)));
    auto request = PostSyncTime();
    // Frames would wait for the request to finish, which a held one does not, so this loop watches
    // the peer instead.
    for (int i = 0; i < 500 && peer_.heldCount() == 0; ++i) {
        engine_->webRequests().Wait(20);
        step_->Step(1.0 / 60.0);
    }
    ASSERT_EQ(peer_.heldCount(), 1);
    // Twenty seconds of frames on the manual clock: the request is still waiting, the frames are not.
    for (int i = 0; i < 20; ++i) step_->Step(1.0);
    EXPECT_EQ(request->state(), engine::WebRequestState::InFlight);
    // At least 20, because the short steps made before the hold count too.
    EXPECT_GE(engine_->realtimeSinceStartup(), 20.0);
    peer_.ReleaseHeld();
    Frames(*request, 2000, 1.0 / 60.0);
    EXPECT_EQ(request->state(), engine::WebRequestState::Done) << request->error();
}

// The client keeps its connection between requests, and the peer keeps it open for the next one.
TEST_F(EngineClientTest, RequestsOneAfterAnotherShareOneConnection) {
    for (int i = 0; i < 3; ++i) {
        auto request = PostSyncTime();
        // Each request is finished before the next is made; requests in flight together could need
        // more than one connection.
        Frames(*request, 2000, 1.0 / 60.0);
        ASSERT_EQ(request->state(), engine::WebRequestState::Done) << i << ": " << request->error();
    }
    // Three requests but a single accepted connection, which is still open and idle after the last
    // reply.
    EXPECT_EQ(peer_.server().acceptedCount(), 1u);
    EXPECT_EQ(peer_.server().idleConnectionCount(), 1u);
}

}  // namespace
}  // namespace fox::peers
