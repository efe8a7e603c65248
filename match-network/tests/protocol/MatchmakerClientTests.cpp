/*
 * Runs the real matchmaker client over a loopback connection against a message processor that
 * plays the server. The server sends host, status, kick and join messages, and the tests watch the
 * events that the client protocol raises and the answers that come back. Events and answers arrive
 * while the test goes on, so results are kept under a lock or in an atomic and polled with
 * WaitUntil. One test uses no server at all and checks how a refused connection is retried and
 * reported.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>

#include "core/logging/ScopedCaptureLog.h"
#include "match-network/protocol/matchmaker/MatchmakerClientProtocol.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/tests/protocol/MatchmakerTestSupport.h"

namespace fox::matchnet::matchmaker::test {
namespace {

using Protocol = MatchmakerClientProtocol<FGMatchmakerRequest, MatchmakerMatch, MatchmakerMatchStats>;
using Reply = MatchmakerMessageProcessor::Reply;

// The server's end: accepts one connection into a processor of its own.
class OneConnectionServer {
public:
    // Port 0 lets the system choose a free port. The acceptor is listening once it is constructed,
    // so Port can be used at once, while the blocking accept runs on a thread of its own because
    // the client connects only later.
    OneConnectionServer() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        accepted_ = std::async(std::launch::async, [this] {
            auto socket = acceptor_.accept();
            // release hands the socket over to the stream, so the local asio socket no longer
            // closes it on leaving the lambda.
            processor.AddSource(std::make_shared<MatchmakerMessageStream>(socket.release()));
        });
    }
    int Port() const { return acceptor_.local_endpoint().port(); }
    // Also rethrows an exception from the accept. The future gives its result once, so this may be
    // called only once.
    void WaitConnected() { accepted_.get(); }

    MatchmakerMessageProcessor processor;

private:
    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    // Declared last and so destroyed first: the destructor of a future from std::async waits for
    // its task, which still uses the acceptor and the processor.
    std::future<void> accepted_;
};

std::shared_ptr<MatchmakerMatch> SomeMatch() {
    return std::make_shared<MatchmakerMatch>(2, 2, nullptr, nullptr, "1", 1,
                                             std::make_shared<GameModesConfig>(GameModesConfig{{1}}), false,
                                             false);
}

TEST(MatchmakerClientTest, ARefusingEndpointGetsSixAttemptsAndAVisibleFailure) {
    core::ScopedCaptureLog log;
    int port = 0;
    {
        asio::io_context io;
        asio::ip::tcp::acceptor closed(io, {asio::ip::make_address("127.0.0.1"), 0});
        // Takes a port that was free a moment ago; the acceptor closes at the end of this block,
        // so nobody listens there and connecting is refused.
        port = closed.local_endpoint().port();
    }
    AsyncTcpMatchmakerClient client("127.0.0.1", port);
    // Set before Start, so that the pauses between the six attempts take milliseconds.
    client.RetryPause = std::chrono::milliseconds(1);
    client.Start();
    ASSERT_TRUE(WaitUntil(
        [&] { return client.State() == AsyncTcpMatchmakerClient::ConnectionState::ConnectionFailed; }));
    EXPECT_EQ(client.Attempts(), (std::vector<int>{4, 6, 4, 6, 4, 6}));
    EXPECT_TRUE(log->Contains("5: Connect error"));
    // The number in the message counts down to 1. The sixth and last failure is not logged as 0,
    // it shows as the ConnectionFailed state.
    EXPECT_TRUE(log->Contains("1: Connect error"));
    EXPECT_FALSE(log->Contains("0: Connect error"));
    EXPECT_FALSE(client.CanWrite());
}

class ClientProtocolTest : public ::testing::Test {
protected:
    ClientProtocolTest() {
        protocol =
            MatchmakerClientFactory::CreateTcp<FGMatchmakerRequest, MatchmakerMatch, MatchmakerMatchStats>(
                "127.0.0.1", server.Port());
        // The order matters: the client must be connected before the server has a stream to answer
        // on, and both ends must be ready before a test sends anything.
        server.WaitConnected();
        EXPECT_TRUE(WaitUntil([&] { return protocol->CanWrite(); }));
        accepted.emplace(server.processor.RegisterCallback<ClientHostMatchAccepted>(
            std::function<Reply(const ClientHostMatchAccepted&, std::int64_t)>(
                [this](const ClientHostMatchAccepted& m, std::int64_t) -> Reply {
                    // Guards the list against a test that reads it through Answers at the same
                    // moment. The null result means that the server sends no reply.
                    std::lock_guard lock(mutex);
                    answers.push_back(m);
                    return nullptr;
                })));
    }
    // Returns a copy, so the caller can look through it without holding the lock.
    std::vector<ClientHostMatchAccepted> Answers() {
        std::lock_guard lock(mutex);
        return answers;
    }

    OneConnectionServer server;
    std::unique_ptr<Protocol> protocol;
    std::mutex mutex;
    std::vector<ClientHostMatchAccepted> answers;
    // Optional because it can only be filled in the constructor's body. As the last member it goes
    // first, while the list and the mutex its callback uses still exist.
    std::optional<MatchmakerMessageProcessor::Registration> accepted;
};

TEST_F(ClientProtocolTest, ADeferredHostAnswerIsSentOnce) {
    std::shared_ptr<JoinMatchPromise<MatchmakerMatch>> promise;
    std::mutex promiseLock;
    protocol->OnHostMatch() += [&](std::shared_ptr<JoinMatchPromise<MatchmakerMatch>> p) {
        std::lock_guard lock(promiseLock);
        promise = p;
        // An empty optional defers the decision: nothing is sent until the promise, kept here for
        // later, is answered.
        return std::optional<bool>();
    };
    ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch> host;
    host.Match = SomeMatch();
    ASSERT_EQ(server.processor.SendMessage(host), 1);
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard lock(promiseLock);
        return promise != nullptr;
    }));
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(promise->TryAnswer(true));
    // The first answer wins. The second returns false and sends nothing, which is why one answer
    // with acceptance true is expected below.
    EXPECT_FALSE(promise->TryAnswer(false));
    EXPECT_TRUE(promise->Answered());
    ASSERT_TRUE(WaitUntil([&] { return !Answers().empty(); }));
    const auto answer = Answers();
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].MatchId, host.Match->Id);
    EXPECT_TRUE(answer[0].Acceptance);
}

TEST_F(ClientProtocolTest, AnImmediateRefusalIsAnsweredAtOnce) {
    // A filled optional is the answer itself, so the promise is not needed and the refusal goes
    // out without a further call.
    protocol->OnHostMatch() +=
        [](std::shared_ptr<JoinMatchPromise<MatchmakerMatch>>) { return std::optional<bool>(false); };
    ServerHostMatch<FGMatchmakerRequest, MatchmakerMatch> host;
    host.Match = SomeMatch();
    server.processor.SendMessage(host);
    ASSERT_TRUE(WaitUntil([&] { return !Answers().empty(); }));
    EXPECT_FALSE(Answers()[0].Acceptance);
}

TEST_F(ClientProtocolTest, StatusKickAndDeclinedJoinReachTheEvents) {
    // Starts at -1 so that the 3 waited for can only come from the status message.
    std::atomic<int> players{-1};
    std::mutex kickLock;
    std::vector<KickReason> kicks;
    protocol->OnMatchingInfo() +=
        [&](std::shared_ptr<MatchmakerMatchStats> s) { players = s->PlayersInRoom; };
    protocol->OnKicked() += [&](KickReason r) {
        std::lock_guard lock(kickLock);
        kicks.push_back(r);
    };
    auto kicked = [&] {
        std::lock_guard lock(kickLock);
        return kicks;
    };
    ServerMatchingStatus<MatchmakerMatchStats> status;
    status.State = std::make_shared<MatchmakerMatchStats>();
    status.State->PlayersInRoom = 3;
    server.processor.SendMessage(status);
    ASSERT_TRUE(WaitUntil([&] { return players.load() == 3; }));

    ServerClientKick kick;
    kick.Reason = KickReason::Rebellion;
    server.processor.SendMessage(kick);
    ASSERT_TRUE(WaitUntil([&] { return kicked().size() == 1; }));
    EXPECT_EQ(kicked()[0], KickReason::Rebellion);

    core::ScopedCaptureLog log;
    // The client cannot refuse a join as it can a host request. With no handler here to take it,
    // the protocol logs the problem, raises a Disconnect kick and gives up the connection, so it
    // can no longer write.
    ServerJoinMatch<FGMatchmakerRequest, MatchmakerMatch> join;
    join.Match = SomeMatch();
    server.processor.SendMessage(join);
    ASSERT_TRUE(WaitUntil([&] { return kicked().size() == 2; }));
    EXPECT_EQ(kicked()[1], KickReason::Disconnect);
    EXPECT_TRUE(log->Contains("Can't decline joining match"));
    EXPECT_TRUE(WaitUntil([&] { return !protocol->CanWrite(); }));
}

TEST_F(ClientProtocolTest, AnOrderlyDisposeRaisesNoKick) {
    std::atomic<int> kicks{0};
    protocol->OnKicked() += [&](KickReason) { ++kicks; };
    protocol->Dispose();
    EXPECT_FALSE(protocol->CanWrite());
    // Waits until the server has noticed the close before the counter is read, so a kick raised
    // while the connection ends has time to show.
    ASSERT_TRUE(WaitUntil([&] { return !server.processor.CanWrite(); }));
    EXPECT_EQ(kicks.load(), 0);
}

}  // namespace
}  // namespace fox::matchnet::matchmaker::test
