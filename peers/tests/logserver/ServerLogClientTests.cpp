/*
 * Runs the server log client against a real log server peer while engine time moves in fixed
 * frames, and checks what is posted, when, and what stays queued or on disk. A logged message gets
 * a number, waits in the queue, leaves in a batch, and is removed from the queue once a reply with
 * a success status has been handled. Faults set on the peer make replies fail so that the retry
 * timing can be measured. The waits after a post matter: the client handles a reply in later
 * frames, so queue and file are inspected after RunFor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/log/LogMessagesGroup.h"
#include "backend/log/ServerLog.h"
#include "backend/log/ServerLogUnityErrorsHandler.h"
#include "backend/tests/log/ServerLogTestSupport.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"
#include "peers/logserver/LogServerPeer.h"
#include "runtime/Json.h"

namespace fox::peers {
namespace {

using backend::LogMessage;
using backend::LogMessagesGroup;
using backend::ServerLog;
using backend::testing::DataFolder;
using backend::testing::ServerLogRun;

// Engine seconds per frame. A quarter is exact in binary, so four frames make exactly one second,
// and the 0.3 tolerances below allow for one frame of slack.
constexpr double kFrame = 0.25;

// The message texts of a posted batch, in order. Each starts with its number, as in "1 one", so
// comparing them checks numbering and order together.
std::vector<std::string> Texts(const std::string& body) {
    std::vector<std::string> out;
    for (const LogMessage& m : LogMessagesGroup::FromJson(body).Messages) out.push_back(m.Message);
    return out;
}

// The server log of one run against the log server peer. Every frame is followed by waiting (in
// real time, bounded) until the transfers it started have ended, so that on the manual clock a
// post is answered within the frame that sent it.
class ServerLogClient {
public:
    // The peer must be started before this, as its address is read here, and must outlive the
    // client, which keeps a reference to it.
    ServerLogClient(const DataFolder& folder, const LogServerPeer& peer, ServerLogRun::Setup setup = {})
        : run(folder, WithServer(std::move(setup), peer)), peer_(peer) {}

    // Steps the engine once, then lets the transfers finish without moving engine time. Posts that
    // are new since the last frame are given the current engine time, so two posts in one frame
    // share a time. The loop is bounded, so a lost reply fails the test instead of hanging it.
    void Frame() {
        run.step->Step(kFrame);
        engine::WebRequests& web = run.engine->webRequests();
        for (int i = 0; i < 500 && web.inFlight() > 0; ++i) {
            web.Wait(20);
            web.Poll();
        }
        ASSERT_EQ(web.inFlight(), 0u) << "a post was not answered";
        const std::size_t count = peer_.postCount();
        for (std::size_t i = seen_; i < count; ++i) postTimes.push_back(run.engine->realtimeSinceStartup());
        seen_ = count;
    }
    // Runs whole frames, rounding up: 1.25 s is five frames. The small margin keeps a rounding
    // error in the clock from adding another one.
    void RunFor(double seconds) {
        const double until = run.engine->realtimeSinceStartup() + seconds;
        while (run.engine->realtimeSinceStartup() < until - 1e-9) Frame();
    }
    // Frames until the peer has `count` posts, at most `seconds` of engine time.
    bool RunUntilPosts(std::size_t count, double seconds) {
        const double until = run.engine->realtimeSinceStartup() + seconds;
        while (peer_.postCount() < count && run.engine->realtimeSinceStartup() < until) Frame();
        return peer_.postCount() >= count;
    }

    ServerLogRun run;
    std::vector<double> postTimes;  // engine real time of each post

private:
    // Static because it runs in the initializer list, before the members exist. It replaces
    // whatever server the setup named.
    static ServerLogRun::Setup WithServer(ServerLogRun::Setup setup, const LogServerPeer& peer) {
        setup.server = peer.baseUrl();
        return setup;
    }
    const LogServerPeer& peer_;
    std::size_t seen_ = 0;
};

// Each test gets a fresh peer and folder. A client declared in a test body is destroyed before the
// peer stops.
class ServerLogClientTest : public ::testing::Test {
protected:
    ServerLogClientTest() { peer.Start(); }
    ~ServerLogClientTest() override { peer.Stop(); }

    LogServerPeer peer;
    DataFolder folder;
};

TEST_F(ServerLogClientTest, TheQueueLeavesAsOneBatchAfterTwoSeconds) {
    ServerLogClient client(folder, peer);
    ServerLog::LogInfo("SaveSystem", "one");
    ServerLog::LogError("SaveSystem", "two");
    ServerLog::LogException("Storage", "three");
    ASSERT_TRUE(client.RunUntilPosts(1, 10.0));
    EXPECT_GT(client.postTimes[0], 2.0);
    EXPECT_LE(client.postTimes[0], 3.5);
    // Time for the reply to be handled, and for a second post to show itself if the batch were
    // sent again.
    client.RunFor(2.0);

    const auto bodies = peer.accepted(LogServerPeer::kWriteLog);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(Texts(bodies[0]), (std::vector<std::string>{"1 one", "2 two", "3 three"}));
    const auto doc = nlohmann::json::parse(bodies[0]);
    EXPECT_EQ(doc["Messages"][1]["Type"], 2);
    EXPECT_EQ(doc["Messages"][2]["Tag"], "Storage");
    EXPECT_EQ(doc["Messages"][0]["PlayerId"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(doc["Messages"][0]["Game"], "Foxglove");
    EXPECT_TRUE(client.run.log()->messages().Messages.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.logFile()));
    EXPECT_EQ(peer.postCount(), 1u);
}

// Both runs use one data folder, which carries the queue and the numbering over. The first client
// is destroyed at the end of its block, before the second reads the folder.
TEST_F(ServerLogClientTest, NumbersRunOnAcrossRunsAndAStoredQueueGoesFirst) {
    {
        ServerLogClient first(folder, peer);
        ServerLog::LogInfo("Tag", "first");
        ASSERT_TRUE(first.RunUntilPosts(1, 10.0));
        // Lets the delivery of "first" be handled, so that "second" is alone in the queue when the
        // run ends.
        first.RunFor(1.0);
        ServerLog::LogInfo("Tag", "second");
        // The run ends before the second message is sent: it stays in the file.
        first.run.engine->SetApplicationPaused(true);
    }
    ASSERT_TRUE(std::filesystem::exists(folder.logFile()));
    ServerLogClient second(folder, peer);
    ServerLog::LogInfo("Tag", "third");
    ASSERT_TRUE(second.RunUntilPosts(2, 10.0));
    second.RunFor(1.0);
    const auto bodies = peer.accepted(LogServerPeer::kWriteLog);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(Texts(bodies[0]), std::vector<std::string>{"1 first"});
    EXPECT_EQ(Texts(bodies[1]), (std::vector<std::string>{"2 second", "3 third"}));
    EXPECT_FALSE(std::filesystem::exists(folder.logFile()));
}

// The limit itself is still allowed: the file is padded with spaces, which JSON ignores, to
// exactly kMaxStoredBytes in the first pass and to one byte more in the second.
TEST_F(ServerLogClientTest, AStoredQueueOverOneMebibyteIsDestroyedNotSent) {
    LogMessagesGroup stored;
    LogMessage old;
    old.Message = "1 old";
    stored.Messages.push_back(old);
    const std::string valid = stored.ToJson();
    for (std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(extra);
        peer.ClearFaults();
        // The peer lives through both passes, so posts are counted from here: 0 in the first pass,
        // 1 in the second.
        const std::size_t before = peer.accepted(LogServerPeer::kWriteLog).size();
        folder.Write(valid + std::string(ServerLog::kMaxStoredBytes - valid.size() + extra, ' '));
        ServerLogClient client(folder, peer);
        ServerLog::LogInfo("Tag", "new");
        ASSERT_TRUE(client.RunUntilPosts(before + 1, 10.0));
        client.RunFor(1.5);
        const auto bodies = peer.accepted(LogServerPeer::kWriteLog);
        ASSERT_EQ(bodies.size(), before + 1);
        const bool destroyed = extra > 0;
        EXPECT_EQ(client.run.console->Contains("Server log is too big. Destroying server log"), destroyed);
        if (destroyed) {
            // The stored message is gone but the numbering is not: the first pass used 1 for its
            // new message, so this one is 2.
            EXPECT_EQ(Texts(bodies.back()), std::vector<std::string>{"2 new"});
        } else {
            EXPECT_EQ(Texts(bodies.back()), (std::vector<std::string>{"1 old", "1 new"}));
        }
    }
}

// Each status gets its own folder and peer, so neither numbers nor posts carry over. The first
// post meets the fault and the second is accepted, 2 s later: 1 s until the poll and 1 s of pause.
// A redirect counts as a failure like the others.
TEST_F(ServerLogClientTest, AReplyWithoutSuccessStatusIsNoDelivery) {
    for (int status : {500, 404, 302}) {
        SCOPED_TRACE(status);
        DataFolder data;
        LogServerPeer server;
        server.Start();
        server.AddFault(LogServerPeer::Fault::WithStatus(status, LogServerPeer::kWriteLog));
        ServerLogClient client(data, server);
        ServerLog::LogInfo("Tag", "kept");
        ASSERT_TRUE(client.RunUntilPosts(2, 15.0));
        client.RunFor(1.5);
        ASSERT_EQ(client.postTimes.size(), 2u);
        EXPECT_NEAR(client.postTimes[1] - client.postTimes[0], 2.0, 0.3);
        const auto bodies = server.accepted(LogServerPeer::kWriteLog);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(Texts(bodies[0]), std::vector<std::string>{"1 kept"});
        EXPECT_TRUE(client.run.log()->messages().Messages.empty());
    }
}

TEST_F(ServerLogClientTest, FailedPostsAreRetriedWithGrowingPausesThenAbandoned) {
    // With -1 the fault answers every log post until ClearFaults.
    peer.AddFault(LogServerPeer::Fault::WithStatus(503, LogServerPeer::kWriteLog, -1));
    ServerLogClient client(folder, peer);
    ServerLog::LogInfo("Tag", "stubborn");
    ASSERT_TRUE(client.RunUntilPosts(16, 200.0));
    // Before retry k the client waits 1 s for its poll and k s more.
    std::vector<double> offsets;
    for (double t : client.postTimes) offsets.push_back(t - client.postTimes[0]);
    double expected = 0;
    for (int k = 1; k < 16; ++k) {
        // The gaps are 2, 3, 4 s and so on, so post 4 comes at 2 + 3 + 4 + 5 = 14 s and post 15 at
        // 135 s, well within the 200 s allowed above.
        expected += 1 + k;
        EXPECT_NEAR(offsets[k], expected, 0.3) << "post " << k;
    }
    EXPECT_NEAR(offsets[4], 14.0, 0.3);
    EXPECT_FALSE(client.run.console->Contains(engine::LogType::Error, "Unable to send log to server"));

    // The sixteenth failure gives up; the next poll starts a fresh batch of the same messages.
    ASSERT_TRUE(client.RunUntilPosts(17, 5.0));
    EXPECT_EQ(client.run.console->Lines(engine::LogType::Error),
              std::vector<std::string>{"Unable to send log to server " + peer.baseUrl()});
    // The pause is back to 2 s, where another retry in the old series would have waited 17 s.
    EXPECT_NEAR(client.postTimes[16] - client.postTimes[15], 2.0, 0.3);
    const auto posts = peer.posts();
    // Retries and the fresh batch carry the same number, so a message is not numbered again when
    // it is resent.
    for (const auto& post : posts) EXPECT_EQ(Texts(post.body), std::vector<std::string>{"1 stubborn"});

    peer.ClearFaults();
    // Post 17 failed as well, so its first retry is due after 2 s; 4 s covers it and the handling
    // of the reply.
    client.RunFor(4.0);
    EXPECT_EQ(peer.accepted(LogServerPeer::kWriteLog).size(), 1u);
    EXPECT_TRUE(client.run.log()->messages().Messages.empty());
}

TEST_F(ServerLogClientTest, ACutOffReplyIsRetriedToo) {
    // Cuts off the first two replies. The peer counts those posts but does not list them as
    // accepted, so three posts leave one accepted body.
    peer.AddFault(LogServerPeer::Fault::Dropped(LogServerPeer::kWriteLog, 2));
    ServerLogClient client(folder, peer);
    ServerLog::LogInfo("Tag", "again");
    ASSERT_TRUE(client.RunUntilPosts(3, 20.0));
    client.RunFor(1.5);
    ASSERT_EQ(client.postTimes.size(), 3u);
    EXPECT_NEAR(client.postTimes[1] - client.postTimes[0], 2.0, 0.3);
    EXPECT_NEAR(client.postTimes[2] - client.postTimes[1], 3.0, 0.3);
    EXPECT_EQ(peer.accepted(LogServerPeer::kWriteLog).size(), 1u);
    EXPECT_TRUE(client.run.log()->messages().Messages.empty());
}

// Delivery must remove just the messages that were in the batch. Clearing the whole queue on
// success would lose "late", which was added between the first try and the retry.
TEST_F(ServerLogClientTest, AMessageLoggedWhileABatchIsOutStaysForTheNext) {
    peer.AddFault(LogServerPeer::Fault::WithStatus(500, LogServerPeer::kWriteLog, 1));
    ServerLogClient client(folder, peer);
    ServerLog::LogInfo("Tag", "early");
    ASSERT_TRUE(client.RunUntilPosts(1, 10.0));
    ServerLog::LogInfo("Tag", "late");  // the retry resends the batch as it was
    ASSERT_TRUE(client.RunUntilPosts(2, 10.0));
    EXPECT_EQ(Texts(peer.posts()[1].body), std::vector<std::string>{"1 early"});
    client.RunFor(1.5);
    ASSERT_EQ(client.run.log()->messages().Messages.size(), 1u);
    EXPECT_EQ(client.run.log()->messages().Messages[0].Message, "2 late");
    ASSERT_TRUE(client.RunUntilPosts(3, 10.0));
    client.RunFor(1.5);
    const auto bodies = peer.accepted(LogServerPeer::kWriteLog);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(Texts(bodies[1]), std::vector<std::string>{"2 late"});
    EXPECT_TRUE(client.run.log()->messages().Messages.empty());
}

// The warning is left out and the two equal errors are both kept, so four console calls give three
// entries.
TEST_F(ServerLogClientTest, ConsoleErrorsAreCountedOncePerSecond) {
    ServerLogRun::Setup setup;
    setup.collectErrors = true;
    ServerLogClient client(folder, peer, setup);
    ServerLog::LogInfo("Tag", "start");
    client.Frame();  // the counter starts
    engine::Debug::LogWarning("careful");
    engine::Debug::LogError("boom");
    engine::Debug::LogError("boom");
    engine::Debug::LogException(std::runtime_error("thrown"));
    client.RunFor(1.25);
    auto packs = peer.accepted(LogServerPeer::kCountLogError);
    ASSERT_EQ(packs.size(), 1u);
    const auto doc = nlohmann::json::parse(packs[0]);
    EXPECT_EQ(doc["Game"], "Foxglove");
    ASSERT_EQ(doc["Errors"].size(), 3u);
    EXPECT_EQ(doc["Errors"][0], "boom");
    EXPECT_EQ(doc["Errors"][1], "boom");
    EXPECT_NE(doc["Errors"][2].get<std::string>().find("thrown"), std::string::npos);

    // Nothing new, nothing sent; a failed count is not retried.
    peer.AddFault(LogServerPeer::Fault::WithStatus(500, LogServerPeer::kCountLogError, -1));
    // Two seconds without errors must add no post. The 4 s after "again" leave room for a retry,
    // if there were one.
    client.RunFor(2.0);
    engine::Debug::LogError("again");
    client.RunFor(4.0);
    std::size_t counts = 0;
    // Adds 1 for each count post and 0 for log batches. The total is the accepted pack and the
    // failed one.
    for (const auto& post : peer.posts()) counts += post.request == LogServerPeer::kCountLogError;
    EXPECT_EQ(counts, 2u);
}

// Posts raw bodies through the engine's web requests, past the log client. "[]" is valid JSON but
// an array, so it is refused like broken text and an empty body.
TEST_F(ServerLogClientTest, ThePeerRefusesBodiesThatAreNoJsonObject) {
    ServerLogRun run(folder, {});
    for (const char* body : {"[]", "nope", ""}) {
        auto request =
            engine::WebRequest::Post(peer.baseUrl() + LogServerPeer::kWriteLog,
                                     std::vector<std::uint8_t>(body, body + std::string(body).size()));
        request->Send();
        // The request advances only while it is polled, and the number of rounds is bounded.
        for (int i = 0; i < 500 && !request->isDone(); ++i) {
            run.engine->webRequests().Wait(20);
            run.engine->webRequests().Poll();
        }
        EXPECT_EQ(request->responseCode(), 400) << body;
    }
    EXPECT_TRUE(peer.accepted(LogServerPeer::kWriteLog).empty());
}

}  // namespace
}  // namespace fox::peers
