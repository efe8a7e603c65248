/*
 * Drives a message processor through a plain TCP peer that sends and reads raw frames, so the
 * exact texts on the wire can be checked. A frame is handed to the callbacks registered for its
 * type, and a reply goes back on the same stream. If no callback is registered, or none succeeds,
 * the stream is closed and the close handlers run on the pool. The fixture records the id and
 * thread of that close for the tests to wait on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "core/logging/ScopedCaptureLog.h"
#include "match-network/protocol/matchmaker/MatchmakerMessageProcessor.h"
#include "match-network/tests/protocol/MatchmakerTestSupport.h"

namespace fox::matchnet::matchmaker::test {
namespace {

const std::string kAccepted =
    R"({"Type":"ClientHostMatchAccepted","MatchId":"00000000-0000-0000-0000-000000000001","Acceptance":true})";
// Has the same field order and spacing as the processor's own output, so an echoed reply can be
// compared with it directly.
const std::string kKick = R"({"Type":"ServerClientKick","Reason":1})";

class ProcessorTest : public ::testing::Test {
protected:
    ProcessorTest() {
        // Two connected ends: the processor's stream takes the first, the raw peer the second.
        auto [a, b] = TcpPair();
        processor.AddSource(std::make_shared<MatchmakerMessageStream>(a));
        peer = std::make_unique<RawPeer>(b);
        // Shared with the handler: a close at teardown runs it after the fixture is gone.
        processor.SubscribeOnClose([closed = closed](std::int64_t id) {
            std::lock_guard lock(closed->mutex);
            closed->thread = std::this_thread::get_id();
            closed->id = id;
        });
    }
    struct Closed {
        std::mutex mutex;
        // Zero means not closed yet, which works because stream ids count from one. The handler
        // writes the thread under the same lock, so once ClosedId gives another value the thread
        // is set as well.
        std::int64_t id = 0;
        std::thread::id thread;
    };
    std::int64_t ClosedId() {
        std::lock_guard lock(closed->mutex);
        return closed->id;
    }
    std::shared_ptr<Closed> closed = std::make_shared<Closed>();
    MatchmakerMessageProcessor processor;
    std::unique_ptr<RawPeer> peer;
};

using Reply = MatchmakerMessageProcessor::Reply;

TEST(StreamContextTest, IdsCountFromOneInAProcess) {
    // Ids are counted per process, and other tests may already have used some. The threadsafe
    // style starts the test program anew for the child, so its counter begins at the start.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MatchmakerMessageStreamContext first(nullptr);
            MatchmakerMessageStreamContext second(nullptr);
            std::exit(first.Id == 1 && second.Id == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ProcessorTest, AnUnregisteredTypeClosesTheStreamAndRaisesOnCloseOnThePool) {
    core::ScopedCaptureLog log;
    std::thread::id readerThread;
    auto guard = processor.RegisterCallback<ClientHostMatchAccepted>(
        std::function<Reply(const ClientHostMatchAccepted&, std::int64_t)>(
            [&](const ClientHostMatchAccepted&, std::int64_t) -> Reply {
                // Written before the reply goes out, so it is set by the time the peer has read
                // that reply.
                readerThread = std::this_thread::get_id();
                return std::make_shared<ServerClientKick>();
            }));
    peer->Send(Frame(kAccepted));
    EXPECT_EQ(peer->ReadFrame(), R"({"Type":"ServerClientKick","Reason":0})");
    // Only ClientHostMatchAccepted has a callback, so this type is refused and the peer sees the
    // end of the stream.
    peer->Send(Frame(kKick));
    EXPECT_TRUE(peer->AtEnd());
    ASSERT_TRUE(WaitUntil([&] { return ClosedId() != 0; }));
    // The close handler must run neither on the thread that delivered the message nor on the
    // test's own.
    EXPECT_NE(closed->thread, readerThread);
    EXPECT_NE(closed->thread, std::this_thread::get_id());
    EXPECT_TRUE(log->Contains("FUUUUCK!: Message type 'ServerClientKick' not supported"));
    EXPECT_FALSE(processor.CanWrite());
}

TEST_F(ProcessorTest, OneFailingCallbackIsForgivenWhenAnotherReplies) {
    core::ScopedCaptureLog log;
    auto fail = processor.RegisterCallback<ServerClientKick>(
        std::function<Reply(const ServerClientKick&, std::int64_t)>(
            [](const ServerClientKick&, std::int64_t) -> Reply { throw std::runtime_error("first fails"); }));
    auto reply = processor.RegisterCallback<ServerClientKick>(
        std::function<Reply(const ServerClientKick&, std::int64_t)>(
            [](const ServerClientKick& m, std::int64_t) -> Reply {
                auto out = std::make_shared<ServerClientKick>();
                out->Reason = m.Reason;
                return out;
            }));
    // Sent twice because one reply alone would not show that the stream outlived the first
    // callback's exception.
    for (int i = 0; i < 2; ++i) {
        peer->Send(Frame(kKick));
        EXPECT_EQ(peer->ReadFrame(), kKick);
    }
    EXPECT_TRUE(processor.CanWrite());
    EXPECT_TRUE(log->Contains("first fails"));

    // Takes away the only callback that succeeds. Now both that remain throw, nothing makes up for
    // them, and the stream closes.
    reply.Dispose();
    auto alsoFails = processor.RegisterCallback<ServerClientKick>(
        std::function<Reply(const ServerClientKick&, std::int64_t)>(
            [](const ServerClientKick&, std::int64_t) -> Reply {
                throw std::runtime_error("second fails");
            }));
    peer->Send(Frame(kKick));
    EXPECT_TRUE(peer->AtEnd());
    ASSERT_TRUE(WaitUntil([&] { return ClosedId() != 0; }));
    EXPECT_TRUE(log->Contains("FUUUUCK!: There was an error while processing message"));
}

TEST_F(ProcessorTest, SendingNeedsExactlyOneStream) {
    ServerClientKick kick;
    // The result is the number of streams written to.
    EXPECT_EQ(processor.SendMessage(kick), 1);
    EXPECT_EQ(peer->ReadFrame(), R"({"Type":"ServerClientKick","Reason":0})");
    auto [a, b] = TcpPair();
    RawPeer second(b);
    processor.AddSource(std::make_shared<MatchmakerMessageStream>(a));
    // With two streams and no id the target is ambiguous, so nothing is sent. The call after it
    // names an id that no stream here has, with the same result of 0.
    EXPECT_EQ(processor.SendMessage(kick), 0);
    EXPECT_EQ(processor.SendMessage(kick, 999), 0);
}

TEST_F(ProcessorTest, DisposeFromACallbackDoesNotWaitForItself) {
    // Shared with the callback by value, so the flag lives as long as either side needs it.
    auto returned = std::make_shared<std::atomic<bool>>(false);
    auto guard = processor.RegisterCallback<ServerClientKick>(
        std::function<Reply(const ServerClientKick&, std::int64_t)>(
            [this, returned](const ServerClientKick&, std::int64_t) -> Reply {
                // Runs inside the processor's own callback. If Dispose waited for running
                // callbacks to end, it would wait for this one, the flag would stay false and the
                // wait below would time out.
                processor.Dispose();
                *returned = true;
                return nullptr;
            }));
    peer->Send(Frame(kKick));
    ASSERT_TRUE(WaitUntil([&] { return returned->load(); }));
    EXPECT_TRUE(peer->AtEnd());
    EXPECT_FALSE(processor.CanWrite());
    // Disposing the processor still raises the close event, just as a close caused by a bad
    // message does.
    EXPECT_TRUE(WaitUntil([&] { return ClosedId() != 0; }));
}

// A close handler that throws runs on the pool: it is logged there, the process and the other
// handlers go on.
TEST_F(ProcessorTest, AThrowingCloseHandlerIsLoggedAndTheProcessGoesOn) {
    core::ScopedCaptureLog log;
    processor.SubscribeOnClose([](std::int64_t) { throw std::logic_error("a frame too large to write"); });
    peer->Send(Frame(kKick));  // no callback for it: the stream closes
    ASSERT_TRUE(
        WaitUntil([&] { return log->Contains("A matchmaker task failed: a frame too large to write"); }));
    // The fixture's handler was subscribed too and must still run, whatever the other one throws.
    EXPECT_TRUE(WaitUntil([&] { return ClosedId() != 0; }));
    std::atomic<bool> ran{false};
    // One more task shows that the pool still takes and runs work after the exception. It captures
    // a local by reference, so the test waits for it before leaving.
    PostToMatchmakerPool([&] { ran = true; });
    EXPECT_TRUE(WaitUntil([&] { return ran.load(); }));
}

}  // namespace
}  // namespace fox::matchnet::matchmaker::test
