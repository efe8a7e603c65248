/*
 * Sends real HTTP requests to a small server in the same process and checks how each transfer
 * ends: done, failed or aborted. The server runs on a thread of its own, while the requests move
 * along on the test's thread, driven by engine steps and by waits on the transfers' sockets. The
 * "/held" address keeps a reply back until the test releases it, which gives a transfer that is
 * certainly in flight. Order matters at the end of a test, where the engine has to go before the
 * server. Requests are held by handles that stay readable after the engine is gone.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "engine/tests/EngineTestSupport.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"

namespace fox::engine::testing {
namespace {

// A small HTTP server on an ephemeral loopback port, serving on its own thread.
class LoopbackServer {
public:
    // Handlers are registered before the thread starts, so the server cannot take a request that
    // it has no route for yet.
    LoopbackServer() {
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.Get("/unavailable", [](const httplib::Request&, httplib::Response& res) {
            res.status = 503;
            res.set_content("down", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "application/octet-stream");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 // The provider is called again with the offset
                                                 // reached so far. Parts of 500 go out at offsets 0
                                                 // to 4500, ten in all, and the call at 5000 ends the
                                                 // reply.
                                                 if (offset >= 5000) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 std::string part(500, 'y');
                                                 sink.write(part.data(), part.size());
                                                 return true;
                                             });
        });
        // Answers only once released, so a test can abort it while in flight.
        server_.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Counted before the wait begins, and under the lock, so WaitHeld() can tell that the
            // request has arrived. The wait gives the mutex up, which lets Release() take it; the
            // ten-second limit keeps a forgotten release from hanging the server.
            ++held_;
            cv_.notify_all();
            cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Bound on the constructing thread, so the port is known to Url() before anyone can ask
        // for it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Started in the body and not in an initialiser, so the mutex and the condition variable
        // declared below the thread already exist when a handler uses them.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is lost on a server whose accept loop has not begun yet.
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        // Must come first: a handler still waiting in "/held" would otherwise hold up the join
        // until its time ran out.
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Release() {
        std::lock_guard lock(mutex_);
        // Stays true from then on, so any later request to "/held" is answered at once.
        released_ = true;
        cv_.notify_all();
    }
    bool WaitHeld() {
        std::unique_lock lock(mutex_);
        // Tests a count and not a signal, so it also succeeds when the request arrived before this
        // call. False means that none came within ten seconds.
        return cv_.wait_for(lock, std::chrono::seconds(10), [this] { return held_ > 0; });
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    // Both this and released_ are shared between the server's threads and the test, and are
    // touched only under mutex_.
    int held_ = 0;
    bool released_ = false;
};

class WebRequestTest : public EngineTest {
protected:
    // Frames until the request is done; between frames the transfers' sockets are waited on (the
    // manual clock does not move the network along).
    void RunUntilDone(const WebRequest& request, int maxFrames = 2000) {
        // Bounded, so a transfer that hangs ends in a failed expectation instead of a stuck test.
        // Nothing is reported when the frames run out; callers have to check the state themselves.
        for (int i = 0; i < maxFrames && !request.isDone(); ++i) {
            engine().webRequests().Wait(20);
            step().Step();
        }
    }
    // The engine goes first: it closes the kept-alive connections the server would wait on.
    void TearDown() override {
        // Left to the destructors the order would be the reverse: server_ belongs to the derived
        // class and would be destroyed before the base's engine.
        step_.reset();
        engine_.reset();
    }
    LoopbackServer server_;
};

// The body holds zero bytes and 0xff, so a path that treated it as a C string or as text would cut
// or change it.
TEST_F(WebRequestTest, PostSendsTheRawBodyAndReadsTheReply) {
    std::vector<std::uint8_t> body{0x00, 0xff, 0x10, 0x00, 0x7f};
    auto request = WebRequest::Post(server_.Url("/echo"), body);
    EXPECT_EQ(request->state(), WebRequestState::Idle);
    request->Send();
    EXPECT_EQ(request->state(), WebRequestState::InFlight);
    // Nothing can finish within Send() as seen here: the request stays in flight until frames or
    // waits move it along.
    EXPECT_FALSE(request->isDone());
    RunUntilDone(*request);
    ASSERT_EQ(request->state(), WebRequestState::Done) << request->error();
    EXPECT_FALSE(request->hasError());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->statusText(), "OK");
    EXPECT_EQ(std::vector<std::uint8_t>(request->body().begin(), request->body().end()), body);
    EXPECT_EQ(engine().webRequests().inFlight(), 0u);
}

// A 503 is still an answer: the state is Done, hasError() is false, and the code and body can be
// read. Failure is kept for transfers that bring no usable reply.
TEST_F(WebRequestTest, GetAndAnErrorStatusIsAReplyNotATransferError) {
    auto hello = WebRequest::Get(server_.Url("/hello"));
    auto down = WebRequest::Get(server_.Url("/unavailable"));
    hello->Send();
    down->Send();
    EXPECT_EQ(engine().webRequests().inFlight(), 2u);
    // Both transfers belong to the same service, so running frames for the first moves the second
    // along as well; the next call only covers what is left.
    RunUntilDone(*hello);
    RunUntilDone(*down);
    EXPECT_EQ(hello->bodyText(), "hello");
    EXPECT_EQ(down->state(), WebRequestState::Done);
    EXPECT_FALSE(down->hasError());
    EXPECT_EQ(down->responseCode(), 503);
    EXPECT_EQ(down->statusText(), "Service Unavailable");
    EXPECT_EQ(down->bodyText(), "down");
}

// The two addresses test the limit in two ways: "/big" announces its length of 5000 in a header,
// while the chunked reply shows its size only as the parts come in. What was kept of the body must
// not exceed the limit either.
TEST_F(WebRequestTest, RepliesAboveTheLimitFail) {
    WebRequests::Settings settings;
    settings.maxReplyBytes = 1000;
    engine().webRequests().set_settings(settings);
    for (const char* path : {"/big", "/big-chunked"}) {
        auto request = WebRequest::Get(server_.Url(path));
        request->Send();
        RunUntilDone(*request);
        EXPECT_EQ(request->state(), WebRequestState::Failed) << path;
        EXPECT_EQ(request->error(), "Reply is larger than 1000 bytes") << path;
        EXPECT_LE(request->body().size(), 1000u) << path;
    }
    settings.maxReplyBytes = 5000;  // exactly the size still fits
    engine().webRequests().set_settings(settings);
    auto request = WebRequest::Get(server_.Url("/big-chunked"));
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->state(), WebRequestState::Done) << request->error();
    EXPECT_EQ(request->body().size(), 5000u);
}

// A request's own limit replaces the service's, and the three sent together show that it stays
// with its request. The limit is inclusive: 4999 fails for 5000 bytes and 5000 passes.
TEST_F(WebRequestTest, ARequestsOwnLimitTakesThePlaceOfTheServices) {
    auto small = WebRequest::Get(server_.Url("/big"));
    small->set_maxReplyBytes(4999);
    auto exact = WebRequest::Get(server_.Url("/big-chunked"));
    exact->set_maxReplyBytes(5000);
    auto other = WebRequest::Get(server_.Url("/big"));  // the service's 16 MB
    for (auto* r : {&small, &exact, &other}) (*r)->Send();
    for (auto* r : {&small, &exact, &other}) RunUntilDone(**r);
    EXPECT_EQ(small->error(), "Reply is larger than 4999 bytes");
    EXPECT_EQ(exact->state(), WebRequestState::Done) << exact->error();
    EXPECT_EQ(other->state(), WebRequestState::Done) << other->error();
    EXPECT_EQ(other->downloadedBytes(), 5000u);
}

// Before the reply, a header reads as an empty string and progress as 0, so neither needs a check
// of the state first. Header names are matched without regard to case, and a missing one is also
// empty.
TEST_F(WebRequestTest, TheReplysFieldsAndProgressAreRead) {
    auto request = WebRequest::Get(server_.Url("/big"));
    EXPECT_EQ(request->downloadProgress(), 0.0f);
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "");
    request->Send();
    RunUntilDone(*request);
    ASSERT_EQ(request->state(), WebRequestState::Done) << request->error();
    EXPECT_EQ(request->GetResponseHeader("content-length"), "5000");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), "");
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->downloadedBytes(), 5000u);
    // A chunked reply announces no length: its progress reads 1 only once done.
    auto chunked = WebRequest::Get(server_.Url("/big-chunked"));
    chunked->Send();
    RunUntilDone(*chunked);
    EXPECT_EQ(chunked->GetResponseHeader("Content-Length"), "");
    EXPECT_EQ(chunked->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, ConnectionRefusedIsATransferError) {
    // A port taken and given back without listening: connecting there is refused.
    int port = 0;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        // Zeroed, so the port stays 0 and the system picks a free one; getsockname then reads back
        // which one it was, in network byte order.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
        port = ntohs(addr.sin_port);
        ::close(fd);
    }
    auto request = WebRequest::Post("http://127.0.0.1:" + std::to_string(port) + "/x", {1, 2, 3});
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->state(), WebRequestState::Failed);
    EXPECT_TRUE(request->hasError());
    EXPECT_FALSE(request->error().empty());
    // No reply ever came, so there is no status to give. The code of 0 together with hasError()
    // sets this apart from the 503 case.
    EXPECT_EQ(request->responseCode(), 0);
}

// Get() must refuse a file address instead of reading the file, and the refusal arrives as a
// failed request like any other, not as an exception.
TEST_F(WebRequestTest, OnlyHttpAddressesAreFetched) {
    auto request = WebRequest::Get("file:///etc/hostname");
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->state(), WebRequestState::Failed);
    EXPECT_TRUE(request->body().empty());
}

// Abort takes effect at once, without a frame, and is final: a reply that comes later must not
// turn the state into Done.
TEST_F(WebRequestTest, AbortStopsATransferInFlight) {
    auto request = WebRequest::Get(server_.Url("/held"));
    request->Send();
    for (int i = 0; i < 50; ++i) step().Step();  // frames go on while the reply is held back
    // Without this the abort might hit a request that the server had not yet seen, and the test
    // would say nothing about a transfer under way.
    ASSERT_TRUE(server_.WaitHeld());
    step().Step();
    EXPECT_EQ(request->state(), WebRequestState::InFlight);
    request->Abort();
    EXPECT_EQ(request->state(), WebRequestState::Aborted);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(engine().webRequests().inFlight(), 0u);
    // The late answer is let out now, and three frames give it the chance to be wrongly taken up.
    server_.Release();
    step().StepFrames(3);
    EXPECT_EQ(request->state(), WebRequestState::Aborted);
    request->Abort();  // again: nothing happens
    EXPECT_EQ(request->state(), WebRequestState::Aborted);
}

// A real-time loop waits between frames on the transfers' sockets: a finished transfer ends the
// wait at once (its request is done for the next frame), a held one lets it run its whole length.
TEST_F(WebRequestTest, WaitingBetweenFramesEndsAsSoonAsATransferFinishes) {
    using Clock = std::chrono::steady_clock;
    WebRequests& web = engine().webRequests();
    auto seconds = [](Clock::time_point since) {
        return std::chrono::duration<double>(Clock::now() - since).count();
    };

    auto held = WebRequest::Get(server_.Url("/held"));
    held->Send();
    // The held request cannot finish, so the wait has to use its full 0.2 seconds and return
    // false. Measured by the real clock, as the engine's manual one stands still here.
    auto start = Clock::now();
    EXPECT_FALSE(web.WaitForFinished(0.2));  // long enough for the server to take the request
    EXPECT_GE(seconds(start), 0.2);
    ASSERT_TRUE(server_.WaitHeld());
    EXPECT_EQ(held->state(), WebRequestState::InFlight);

    auto hello = WebRequest::Get(server_.Url("/hello"));
    hello->Send();
    start = Clock::now();
    // Thirty seconds is only the upper limit. Returning true in under ten shows that the wait
    // ended with the transfer and not with the time, and the unfinished held request must not
    // delay it.
    EXPECT_TRUE(web.WaitForFinished(30.0));
    EXPECT_LT(seconds(start), 10.0);
    // Already Done although no step was taken: the wait itself carries the transfer to its end.
    EXPECT_EQ(hello->state(), WebRequestState::Done);
    EXPECT_EQ(held->state(), WebRequestState::InFlight);

    server_.Release();
    EXPECT_TRUE(web.WaitForFinished(30.0));
    EXPECT_EQ(held->state(), WebRequestState::Done);
    start = Clock::now();
    EXPECT_FALSE(web.WaitForFinished(0.05));  // nothing in flight: a plain sleep
    EXPECT_GE(seconds(start), 0.05);
}

// A second Send() on a request in flight is ignored, so one transfer is counted and not two.
TEST_F(WebRequestTest, SendingTwiceAndDestroyingTheEngineInFlight) {
    auto request = WebRequest::Get(server_.Url("/held"));
    request->Send();
    request->Send();
    EXPECT_EQ(engine().webRequests().inFlight(), 1u);
    // The handle outlives the engine, so the service has to mark its open requests as aborted
    // while it goes down. TearDown resets the same pointer again, which does nothing once it is
    // empty.
    engine_.reset();
    EXPECT_EQ(request->state(), WebRequestState::Aborted);
    server_.Release();
}

// Only a local-file request reads files, and it reaches nothing but files.
TEST_F(WebRequestTest, LocalFilesAreReadOnlyByLocalFileRequests) {
    // The process id in the name keeps test runs at the same time from sharing one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("fox-local-file-" + std::to_string(::getpid()) + ".bin");
    // The stream is a temporary that closes at the end of the statement, so the contents are on
    // file before any request reads them.
    std::ofstream(file, std::ios::binary) << "packaged";
    const std::string address = "file://" + file.string();
    auto local = WebRequest::GetLocalFile(address);
    // Same address as the request above, so the different outcome comes only from how the request
    // was made.
    auto plain = WebRequest::Get(address);
    auto missing = WebRequest::GetLocalFile(address + ".absent");
    // The opposite direction: "/hello" would answer an ordinary request, but one made for local
    // files must not go to the network.
    auto remote = WebRequest::GetLocalFile(server_.Url("/hello"));
    for (const auto* r : {&local, &plain, &missing, &remote}) {
        (*r)->Send();
        RunUntilDone(**r);
    }
    // Removed as soon as all four have run and before the checks, so a failed expectation leaves
    // no file behind.
    std::filesystem::remove(file);
    EXPECT_EQ(local->state(), WebRequestState::Done) << local->error();
    EXPECT_EQ(local->bodyText(), "packaged");
    for (const auto* r : {&plain, &missing, &remote}) {
        EXPECT_EQ((*r)->state(), WebRequestState::Failed) << (*r)->url();
        EXPECT_FALSE((*r)->error().empty());
        EXPECT_TRUE((*r)->body().empty());
    }
}

}  // namespace
}  // namespace fox::engine::testing
