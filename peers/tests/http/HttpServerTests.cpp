#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "peers/http/HttpServer.h"
#include "peers/tests/http/RawConnection.h"

namespace fox::peers::http {
namespace {

using testing::RawConnection;
using testing::RepliesIn;
using testing::WaitFor;
using namespace std::chrono_literals;

std::string Post(const std::string& path, const std::string& body, const std::string& fields = {}) {
    return "POST " + path + " HTTP/1.1\r\nHost: x\r\n" + fields +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A server on a clock of its own: deadlines apply when the test says so, at the time it set.
class HttpServerTest : public ::testing::Test {
protected:
    void Start(HttpServerOptions options = {}) {
        options.checkInterval = std::chrono::hours(1);
        options.now = [this] {
            return std::chrono::steady_clock::time_point(std::chrono::milliseconds(now_.load()));
        };
        server_ = std::make_unique<HttpServer>("test server", options,
                                               [this](const HttpRequest& req, HttpResponse& res) {
                                                   if (req.path == "/hold")
                                                       WaitFor([this] { return !hold_.load(); }, 10'000);
                                                   res.contentType = "text/plain";
                                                   res.body = req.path + ":" + req.body;
                                               });
        port_ = server_->Start(0);
    }
    // Moves the server's clock and applies the deadlines.
    void Advance(std::chrono::milliseconds by) {
        now_ += by.count();
        server_->CheckDeadlines();
    }
    bool Connections(std::size_t n) {
        return WaitFor([&] { return server_->connectionCount() == n; });
    }

    std::atomic<std::int64_t> now_{1'000'000};
    // While set, requests for "/hold" stay in the handler.
    std::atomic<bool> hold_{false};
    std::unique_ptr<HttpServer> server_;
    int port_ = 0;
};

TEST_F(HttpServerTest, PipelinedRequestsAreAnsweredInOrderOnAKeptConnection) {
    Start();
    RawConnection c(port_);
    ASSERT_TRUE(c.Send(Post("/1", "one") + Post("/2", "two")));
    auto replies = RepliesIn(c.ReadUntil([](const std::string& r) { return RepliesIn(r).size() == 2; }));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body, "/1:one");
    EXPECT_EQ(replies[1].body, "/2:two");
    EXPECT_NE(replies[1].head.find("Connection: keep-alive"), std::string::npos);
    // The same connection serves the next request.
    ASSERT_TRUE(c.Send(Post("/3", "three", "Connection: close\r\n")));
    replies = RepliesIn(c.ReadToEnd());
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[2].body, "/3:three");
    EXPECT_NE(replies[2].head.find("Connection: close"), std::string::npos);
}

TEST_F(HttpServerTest, AClientThatStoppedSendingStillGetsItsReplies) {
    Start();
    RawConnection c(port_);
    ASSERT_TRUE(c.Send(Post("/1", "one") + Post("/2", "two")));
    c.ShutdownSend();
    const auto replies = RepliesIn(c.ReadToEnd());
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body, "/1:one");
    EXPECT_EQ(replies[1].body, "/2:two");
    EXPECT_TRUE(Connections(0));
}

TEST_F(HttpServerTest, AContinueIsSentBeforeTheBody) {
    Start();
    RawConnection c(port_);
    ASSERT_TRUE(c.Send("POST /e HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n"));
    EXPECT_EQ(c.ReadUntil([](const std::string& r) { return r.find("\r\n\r\n") != std::string::npos; }),
              "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(c.Send("body"));
    const auto replies =
        RepliesIn(c.ReadUntil([](const std::string& r) { return RepliesIn(r).size() == 2; }));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].status, 100);
    EXPECT_EQ(replies[1].body, "/e:body");
}

TEST_F(HttpServerTest, DeadlinesRunFromThePhasesStartWhateverBytesArrive) {
    HttpServerOptions options;
    options.idleTimeout = 5s;
    options.headTimeout = 10s;
    options.bodyTimeout = 20s;
    Start(options);

    // Idle: closed once the wait for a request has lasted the idle time.
    RawConnection idle(port_);
    ASSERT_TRUE(Connections(1));
    Advance(4s);
    EXPECT_EQ(server_->connectionCount(), 1u);
    Advance(2s);
    EXPECT_EQ(server_->connectionCount(), 0u);
    EXPECT_TRUE(idle.ClosedByServer());

    // A head sent a byte a second: the bytes do not move its deadline.
    RawConnection slowHead(port_);
    const std::string head = "POST /slow HTTP/1.1\r\nHost: x\r\n";
    for (int second = 0; second < 9; ++second) {
        ASSERT_TRUE(slowHead.Send(head.substr(second, 1)));
        Advance(1s);
    }
    EXPECT_EQ(server_->connectionCount(), 1u) << "a head may take ten seconds";
    for (int second = 9; second < 14; ++second) {
        slowHead.Send(head.substr(second, 1));
        Advance(1s);
    }
    const auto timedOut = RepliesIn(slowHead.ReadToEnd());
    ASSERT_EQ(timedOut.size(), 1u);
    EXPECT_EQ(timedOut[0].status, 408);
    EXPECT_TRUE(slowHead.ClosedByServer());

    // A body sent a byte a second, the same; its deadline starts at the head's end.
    RawConnection slowBody(port_);
    ASSERT_TRUE(slowBody.Send("POST /slow HTTP/1.1\r\nContent-Length: 100\r\n\r\n"));
    for (int second = 0; second < 18; ++second) {
        ASSERT_TRUE(slowBody.Send("x"));
        Advance(1s);
    }
    EXPECT_EQ(server_->connectionCount(), 1u) << "a body may take twenty seconds";
    for (int second = 18; second < 23; ++second) {
        slowBody.Send("x");
        Advance(1s);
    }
    const auto late = RepliesIn(slowBody.ReadToEnd());
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].status, 408);

    // A request that keeps to its deadlines is answered, and the kept connection waits anew.
    RawConnection prompt(port_);
    ASSERT_TRUE(prompt.Send(Post("/ok", "fine")));
    EXPECT_EQ(
        RepliesIn(prompt.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); })).at(0).body,
        "/ok:fine");
    Advance(4s);
    EXPECT_EQ(server_->connectionCount(), 1u);
}

// A full address makes room from its own connections, the one that has waited the longest for its
// request (idle, or its head still coming) first; a full server from any address's. Connections whose
// request is being handled are never pushed out: a newcomer then finds no room.
TEST_F(HttpServerTest, AFullAddressMakesRoomFromItsLongestWaitingConnection) {
    HttpServerOptions options;
    options.maxConnectionsPerAddress = 3;
    options.maxConnections = 5;
    Start(options);
    auto answered = [](RawConnection& c, const std::string& path) {
        if (!c.Send(Post(path, "x"))) return false;
        const auto replies =
            RepliesIn(c.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); }));
        return !replies.empty() && replies[0].body == path + ":x";
    };

    RawConnection other(port_, "127.0.0.3");
    ASSERT_TRUE(Connections(1));
    std::vector<std::unique_ptr<RawConnection>> crowd;
    for (int i = 0; i < 3; ++i) {
        Advance(1s);
        crowd.push_back(std::make_unique<RawConnection>(port_, "127.0.0.2"));
        ASSERT_TRUE(Connections(static_cast<std::size_t>(i) + 2));
        if (i == 0) {
            ASSERT_TRUE(crowd[0]->Send("PO"));  // a slow head, waiting since before the others came
            ASSERT_TRUE(WaitFor([&] { return server_->idleConnectionCount() == 1; }));
        }
    }
    RawConnection fourth(port_, "127.0.0.2");
    EXPECT_TRUE(answered(fourth, "/fourth"));
    EXPECT_TRUE(crowd[0]->ClosedByServer()) << "the slow head waited the longest";
    EXPECT_FALSE(crowd[1]->ClosedByServer(0));
    EXPECT_FALSE(other.ClosedByServer(0)) << "another address's connection, older still, stays";
    EXPECT_EQ(server_->connectionCount(), 4u);

    // In all: the connection that has waited the longest, of any address, makes room.
    RawConnection newcomer(port_, "127.0.0.4");
    ASSERT_TRUE(Connections(5));
    RawConnection another(port_, "127.0.0.5");
    EXPECT_TRUE(answered(another, "/another"));
    EXPECT_TRUE(other.ClosedByServer());
    EXPECT_EQ(server_->connectionCount(), 5u);

    // Every connection's request in the handler's hands: nobody makes room.
    hold_ = true;
    for (RawConnection* c : {crowd[1].get(), crowd[2].get(), &fourth, &newcomer, &another})
        ASSERT_TRUE(c->Send(Post("/hold", "")));
    ASSERT_TRUE(WaitFor([&] { return server_->idleConnectionCount() == 0; }));
    RawConnection late(port_, "127.0.0.2");
    EXPECT_TRUE(late.ClosedByServer());
    hold_ = false;
    EXPECT_FALSE(
        RepliesIn(fourth.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); })).empty());
}

TEST_F(HttpServerTest, ABlockedHandlerHoldsNeitherReadingNorTheOtherHandlers) {
    std::atomic<bool> release{false};
    std::atomic<int> blocked{0};
    HttpServerOptions options;
    options.handlerThreads = 2;
    options.checkInterval = std::chrono::hours(1);
    HttpServer server("test server", options, [&](const HttpRequest& req, HttpResponse& res) {
        if (req.path == "/block") {
            ++blocked;
            WaitFor([&] { return release.load(); }, 10'000);
        }
        res.body = req.path;
    });
    const int port = server.Start(0);
    RawConnection held(port);
    ASSERT_TRUE(held.Send(Post("/block", "")));
    ASSERT_TRUE(WaitFor([&] { return blocked == 1; }));
    RawConnection other(port);
    ASSERT_TRUE(other.Send(Post("/free", "")));
    EXPECT_EQ(
        RepliesIn(other.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); })).at(0).body,
        "/free");
    release = true;
    EXPECT_EQ(
        RepliesIn(held.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); })).at(0).body,
        "/block");
}

TEST(HttpServer, APortIsForOneServerOnly) {
    HttpServer first("first peer", {}, [](const HttpRequest&, HttpResponse&) {});
    const int port = first.Start(0);
    HttpServer second("second peer", {}, [](const HttpRequest&, HttpResponse&) {});
    try {
        second.Start(port);
        FAIL() << "two servers listen on one port";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "second peer cannot listen on 127.0.0.1:" + std::to_string(port) +
                                             ": the port is already in use");
    }
    // The first goes on serving; once it is gone the port is free again.
    RawConnection c(port);
    ASSERT_TRUE(c.Send(Post("/x", "")));
    EXPECT_EQ(RepliesIn(c.ReadUntil([](const std::string& r) { return !RepliesIn(r).empty(); })).size(), 1u);
    first.Stop();
    HttpServer third("third peer", {}, [](const HttpRequest&, HttpResponse&) {});
    EXPECT_EQ(third.Start(port), port);
}

}  // namespace
}  // namespace fox::peers::http
