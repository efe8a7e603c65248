/*
 * Runs the analytics client against a local analytics peer and checks what arrives, in which
 * order, and what is kept or lost when posts fail. Each test queues calls on the client, lets
 * Frames step the engine until its posts finish, then compares the client's counters with the
 * calls the peer recorded. The last test posts raw bodies itself, to check the peer's own
 * refusals.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <memory>
#include <string>

#include "core/tests/CoreEngineTest.h"
#include "engine/web/WebRequests.h"
#include "peers/analytics/AnalyticsPeer.h"
#include "services/analytics/AnalyticsPeerClient.h"

namespace fox::peers {
namespace {

using services::analytics::AnalyticsPeerClient;

// The client on an engine whose frames wait (bounded, in real time) for the posts they start.
class AnalyticsPeerTest : public core::testing::CoreEngineTest {
protected:
    // The peer must be running before a test asks for its baseUrl or port.
    AnalyticsPeerTest() { peer.Start(); }

    std::shared_ptr<AnalyticsPeerClient> Client(const std::string& url) {
        auto client = std::make_shared<AnalyticsPeerClient>(url);
        client->Attach(engine());
        return client;
    }
    void Frames(int count, double seconds = 0.25) {
        for (int f = 0; f < count; ++f) {
            step().Step(seconds);
            engine::WebRequests& web = engine().webRequests();
            // Settles the posts of one frame before the next is stepped, so a test does not depend
            // on network timing. After 500 rounds it goes on regardless, and a hanging post shows
            // up in the expectations instead.
            for (int i = 0; i < 500 && web.inFlight() > 0; ++i) {
                web.Wait(20);
                web.Poll();
            }
        }
    }

    AnalyticsPeer peer;
};

TEST_F(AnalyticsPeerTest, CallsArriveInOrderAndKeyedSetUpStaysHome) {
    auto client = Client(peer.baseUrl());
    client->StartSession({true, false, true, "flurry-key"});
    client->SetUserId("device-1");
    // The literal is split because a hex escape takes in all the hex digits that follow; joined,
    // the "ff" would become part of the second escape.
    client->LogEvent(
        "\xD0\x9E"
        "fferShown",
        {{"OfferId", "o1"}, {"PlayerLevel", "3"}, {"OfferResult", std::nullopt}});
    client->AddDesignEvent("LevelUp:LevelUp:PlayerId:P:12");
    client->Start("dev-key", "AppsFlyerTrackerCallbacks");
    Frames(4);
    // Five calls were made and three arrive: StartSession and Start, the two given keys, are not
    // posted.
    EXPECT_EQ(client->delivered(), 3u);
    EXPECT_EQ(client->waiting(), 0u);
    const auto calls = peer.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Kind, "userId");
    EXPECT_EQ(calls[1].Name.substr(0, 2), "\xD0\x9E");
    EXPECT_TRUE(calls[1].HasKey("OfferResult"));
    // A parameter without a value still arrives as a key, distinct from one that is absent.
    EXPECT_EQ(calls[1].Parameter("OfferResult"), std::nullopt);
    EXPECT_EQ(calls[2].Name, "LevelUp:LevelUp:PlayerId:P:12");
    for (const auto& call : calls)
        for (const auto& [key, value] : call.Parameters) EXPECT_NE(value, "flurry-key");
}

TEST_F(AnalyticsPeerTest, RefusedPostsAreSentAgainAfterAPauseWithNothingLost) {
    auto client = Client(peer.baseUrl());
    peer.FailNext(2);
    for (int i = 0; i < 3; ++i) client->AddDesignEvent("e" + std::to_string(i));
    // Just 0.2 seconds of engine time, too short for a successful retry; the 40 frames after it
    // add 10 seconds.
    Frames(2, 0.1);
    EXPECT_EQ(client->delivered(), 0u);
    EXPECT_EQ(client->waiting(), 3u);
    Frames(40, 0.25);
    EXPECT_EQ(client->delivered(), 3u);
    const auto calls = peer.calls();
    // Exactly three also shows that the retries stored nothing twice.
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(calls[i].Name, "e" + std::to_string(i));
}

TEST_F(AnalyticsPeerTest, APeerThatIsDownCostsOnlyTheOldestCallsPastTheBound) {
    auto client = Client("http://127.0.0.1:1/analytics");
    // Five calls over the bound, so five are dropped and the queue stays full.
    for (std::size_t i = 0; i < AnalyticsPeerClient::kMaxWaiting + 5; ++i)
        client->AddDesignEvent(std::to_string(i));
    Frames(3);
    EXPECT_EQ(client->delivered(), 0u);
    EXPECT_EQ(client->waiting(), AnalyticsPeerClient::kMaxWaiting);
    EXPECT_EQ(client->dropped(), 5u);
    EXPECT_TRUE(log().Contains("the oldest are dropped"));
}

TEST_F(AnalyticsPeerTest, HostilePostsAreRefusedAndKeepNothing) {
    httplib::Client http("127.0.0.1", peer.port());
    const struct {
        const char* path;
        std::string body;
        int status;
    } rows[] = {{"/analytics/calls", "not json", 400},
                {"/analytics/calls", R"({"calls": [{"service": "F"}]})", 400},
                {"/analytics/calls", R"({"calls": [[[[[[[[1]]]]]]]]})", 400},
                {"/analytics/calls",
                 "{\"calls\": [{\"service\": \"F\", \"kind\": \"event\", \"name\": \"" +
                     std::string(5000, 'a') + "\", \"parameters\": []}]}",
                 400},
                {"/analytics/other", R"({"calls": []})", 404},
                {"/calls", R"({"calls": []})", 404}};
    for (const auto& row : rows) {
        auto reply = http.Post(row.path, row.body, "application/json");
        // Stops the test when there is no reply at all, before the status is read through it.
        ASSERT_TRUE(reply) << row.path;
        EXPECT_EQ(reply->status, row.status) << row.body.substr(0, 60);
    }
    EXPECT_EQ(peer.callCount(), 0u);
    // The four bad bodies on the calls route count as refused; the two posts to unknown paths get
    // 404 and are not counted.
    EXPECT_EQ(peer.refusedPosts(), 4u);
}

}  // namespace
}  // namespace fox::peers
