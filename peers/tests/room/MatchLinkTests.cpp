/*
 * Drives the client's match connection service against a real room server and checks connecting,
 * creating and joining rooms, sending and receiving signals, and what happens on failure. Outgoing
 * signals go through the service and its send queue to the room client, then to a recording
 * plug-in on the server, which appends them to a list shared with the test. Incoming ones are
 * raised by that plug-in and reach subscribers on the signal bus. Time moves only when a test
 * steps a frame, so waits are loops over frames with an upper limit. The service needs Connect
 * first, then a room, before signals leave; several tests probe the stages in between.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/di/ContainerExtensions.h"
#include "core/extensions/GuidExtensions.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "core/scenes/StartLoadSceneSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "engine/app/Application.h"
#include "match-network/configs/ClientConfigsService.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/connection/IMessageProcessor.h"
#include "match-network/connection/MessageSenderStub.h"
#include "match-network/startup/PhotonInitializationTask.h"
#include "match-network/utils/SphereDistributionConfig.h"
#include "peers/room/EnetRoomHost.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/tests/room/MatchConfigsTestSupport.h"
#include "peers/tests/room/MatchRoomTestSupport.h"
#include "peers/tests/room/RoomTestSupport.h"
#include "peers/tests/room/TestNetworkMessage.h"
#include "platform/room/EnetRoomLink.h"

namespace fox::peers::room {
namespace {

using matchnet::GameServerNetworkService;
using matchnet::PhotonConnectionSettings;
using matchnet::PhotonEventsProvider;
using namespace platform::room;
using testing::kMatchRoomPlayer;
using testing::RecordingPlugin;
using testing::SeenEvent;
using testing::TestNetworkMessageCodec;
using testing::TestSignalA;
using testing::TestSignalB;

constexpr const char* kDescriptor = "FoxglovePlugin:FoxglovePlugin:v1";

// The match link of one client on the engine's stepped clock, against the in-process room server or
// (parameter true) the room server's ENet host on loopback, serviced once a frame on this thread.
class MatchLinkTest : public core::testing::StartUpTest, public ::testing::WithParamInterface<bool> {
protected:
    // The server in `network_` takes its time from the test's stepped clock, so timeouts and
    // latency pass only as frames are run.
    MatchLinkTest() : network_([this] { return Ms(); }), seen_(std::make_shared<std::vector<SeenEvent>>()) {
        OpenScene("Loading");
        auto outcome = RunList(core::InitializationParameters::BaseTasks());
        EXPECT_TRUE(outcome->completed) << outcome->error;
        if (GetParam()) {
            std::string error;
            host_ = EnetRoomHost::Start(0, {}, error);
            EXPECT_TRUE(host_) << error;
        }
        // Registered under the descriptor the service is expected to ask for by default. The
        // plug-in gets the shared event list and the address of `plugin_`, through which the test
        // later raises events from the server side.
        Server().RegisterPlugin(kDescriptor,
                                [this] { return std::make_unique<RecordingPlugin>(seen_, &plugin_); });
        client_ = NewClient();
        container().RegisterInstance<IRoomClient>(client_);
        settings_ = std::make_shared<PhotonConnectionSettings>();
        settings_->UpdateSettings();
        // Written after UpdateSettings, so that the port the ENet host really listens on has the
        // last word. In-process runs keep the configured port.
        if (host_) settings_->PhotonPort = host_->Port();
        container().RegisterInstance(settings_);
        container().RegisterInstance<matchnet::INetworkMessageCodec>(
            std::make_shared<TestNetworkMessageCodec>());
        core::ContainerExtensions::RegisterUnitySingleton<PhotonEventsProvider>(container());
        container().Resolve<PhotonEventsProvider>();
        // The container must already hold the client, the settings and the codec when BuildUp
        // fills in the service's dependencies.
        service_ = std::make_shared<GameServerNetworkService>();
        container().BuildUp(service_);
        bus_ = container().Resolve<core::SignalBus>();
    }
    // The service is taken down before the client it works through, and both before the server
    // members are destroyed.
    ~MatchLinkTest() override {
        service_->Disconnect();
        service_->Dispose();
        // The container outlives the network: the client lets go of it here.
        client_->Disconnect();
    }

    // Cuts to whole milliseconds: from a clock at zero, one 1/60 s frame reads 16 and two read 33.
    std::int64_t Ms() { return static_cast<std::int64_t>(clock().MonotonicSeconds() * 1000.0); }
    // The lambda spells out its `RoomServer&` return type because a plain lambda would return a
    // copy, and faults or plug-ins set on a copy would not touch the running server.
    RoomServer& Server() {
        return host_ ? host_->WithServer([](RoomServer& s) -> RoomServer& { return s; }) : network_.Server();
    }
    // Extra clients must use the same transport as the one under test, or they would not meet it
    // on the same server.
    std::shared_ptr<IRoomClient> NewClient() {
        if (host_) return std::shared_ptr<IRoomClient>(MakeEnetRoomClient());
        return std::shared_ptr<IRoomClient>(network_.CreateClient());
    }
    // One frame; the ENet host gets its round after it (waiting a little for what is on the way).
    void Frame(double delta = 1.0 / 60.0) {
        step().Step(delta);
        if (host_) host_->Service(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The 1e-9 absorbs rounding in the running sum. Ten additions of 0.1 give slightly less than
    // 1.0, so without it RunFor(1.0, 0.1) would run eleven frames instead of ten.
    void RunFor(double seconds, double delta = 1.0 / 60.0) {
        for (double t = 0; t < seconds - 1e-9; t += delta) Frame(delta);
    }
    // The condition is tested before each frame and once more at the end, so nothing runs if it
    // already holds and the last frame's effect still counts. The default 600 frames are ten
    // simulated seconds. The result goes to an ASSERT at the call site.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    // Another client of the room server, serviced by the frames until `done`.
    bool ServiceUntil(IRoomClient& other, const std::function<bool()>& done) {
        return FramesUntil(
            [&] {
                other.Service();
                return done();
            },
            2000);
    }
    // Brings the service into room "match-1", the starting point for most signal tests. Creating
    // waits for the connected callback. The ASSERTs leave only this helper when they fail, not the
    // test that called it.
    void ConnectAndCreate(bool* joined = nullptr) {
        bool connected = false;
        service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
        service_->CreateRoom("match-1", RoomProperties{{"MatchData", {1, 2, 3}}}, [joined] {
            if (joined) *joined = true;
        });
        ASSERT_TRUE(FramesUntil([&] { return client_->InRoom(); }));
        Frame();
    }
    // An event that does not decode to a TestSignalA becomes -1 instead of being skipped, so
    // positions still match `seen_` and a stray event shows up in the comparison.
    std::vector<std::int32_t> SeenValues() {
        std::vector<std::int32_t> out;
        for (const SeenEvent& e : *seen_) {
            auto a = std::dynamic_pointer_cast<TestSignalA>(TestNetworkMessageCodec::DecodeSignal(e.content));
            out.push_back(a ? a->Value : -1);
        }
        return out;
    }
    static std::vector<core::ObjectPtr> Signals(std::initializer_list<std::int32_t> values) {
        std::vector<core::ObjectPtr> out;
        for (std::int32_t v : values) out.push_back(std::make_shared<TestSignalA>(v));
        return out;
    }
    // With `sendBack` the signal is also fired on the local bus once it has been sent.
    void Send(std::initializer_list<std::int32_t> values, bool reliable = true, bool sendBack = false) {
        service_->SendNetworkSignals(reliable, sendBack, Signals(values), rt::TypeOf<TestSignalA>());
    }
    // The plug-in raises code 10 (or another) with the bytes, from the server.
    void FromServer(std::uint8_t code, const std::vector<std::uint8_t>& bytes) {
        ASSERT_NE(plugin_, nullptr);
        plugin_->RaiseEvent({}, code, bytes, 0, true);
    }

    // Declared ahead of the client and service, so it is destroyed after them.
    InProcessRoomNetwork network_;
    // Null in the in-process runs. Server, NewClient and Frame choose the transport by testing
    // this pointer.
    std::unique_ptr<EnetRoomHost> host_;
    // Shared with the plug-in, so the test can read the events without reaching into the server.
    std::shared_ptr<std::vector<SeenEvent>> seen_;
    // Not owned: the server holds the plug-in.
    IRoomPluginHost* plugin_ = nullptr;
    std::shared_ptr<IRoomClient> client_;
    std::shared_ptr<PhotonConnectionSettings> settings_;
    std::shared_ptr<GameServerNetworkService> service_;
    std::shared_ptr<core::SignalBus> bus_;
    // Declared last and so destroyed first, which ends the subscriptions while the bus is still
    // held.
    rt::ScopedSubscriptions links_;
};

TEST_P(MatchLinkTest, ConnectsWithTheShortIdAndAnUnparsableIdUnchanged) {
    ConnectAndCreate();
    auto room = Server().RoomState("match-1");
    ASSERT_TRUE(room);
    ASSERT_EQ(room->Actors.size(), 1u);
    EXPECT_EQ(room->Actors[0].UserId, core::GuidExtensions::ToShortGuid(std::string(kMatchRoomPlayer)));
    // A GUID has 128 bits; at 6 bits a character that takes 22 characters without padding.
    EXPECT_EQ(room->Actors[0].UserId.size(), 22u);
    EXPECT_EQ(client_->Room().CustomProperties.at("MatchData"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(client_->Settings().ChannelCount, 254);
    // The room options ask for 2'147'483'647, as the descriptor test shows, but the value in force
    // on the server is 300'000.
    EXPECT_EQ(Server().EffectivePlayerTtl("match-1"), 300'000);

    // Second half: an id that is not a GUID cannot be shortened and must be passed on as it is.
    // The service has to accept a new Connect after Disconnect for this.
    service_->Disconnect();
    bool connected = false;
    service_->Connect("not-a-guid", [&connected] { connected = true; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    EXPECT_EQ(client_->AuthValues().UserId, "not-a-guid");
}

TEST_P(MatchLinkTest, SignalsReachThePluginOnlyReliableOnZeroUnreliableOn125) {
    ConnectAndCreate();
    Send({1}, true);
    Send({2}, false);
    ASSERT_TRUE(FramesUntil([&] { return seen_->size() == 2; }));
    // Signals from client to server carry code 11; the opposite direction uses code 10, as the
    // receive test shows.
    EXPECT_EQ((*seen_)[0].code, 11);
    EXPECT_EQ((*seen_)[0].channel, 0);
    EXPECT_TRUE((*seen_)[0].reliable);
    EXPECT_EQ((*seen_)[1].channel, 125);
    EXPECT_FALSE((*seen_)[1].reliable);
    EXPECT_EQ(SeenValues(), (std::vector<std::int32_t>{1, 2}));
}

TEST_P(MatchLinkTest, QueuedSignalsLeaveInOrderInTheFirstReadyFrameAfterOneSentInThatFrame) {
    bool connected = false;
    service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
    Send({1, 2});  // while connecting
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    // Connected but not yet in a room, so 3 joins 1 and 2 in the queue.
    Send({3});
    service_->CreateRoom("match-1", {}, [this] { Send({4}); });  // the joined callback runs before the drain
    ASSERT_TRUE(FramesUntil([&] { return client_->InRoom(); }));
    EXPECT_EQ(service_->SignalSender()->QueuedCount(), 0u);  // all left in the frame the room was joined
    ASSERT_TRUE(FramesUntil([&] { return seen_->size() == 4; }));
    // 4 is sent from the joined callback, when the room is ready but the queue has not been
    // drained, so it leaves directly and overtakes 1, 2 and 3, which keep their own order.
    EXPECT_EQ(SeenValues(), (std::vector<std::int32_t>{4, 1, 2, 3}));
}

TEST_P(MatchLinkTest, LocalEchoRunsAfterTheRaiseAndOnlyWhenSent) {
    if (GetParam()) GTEST_SKIP() << "the order is seen where the plug-in receives inside the raise";
    // Each echo records how many events the plug-in had by then. A 1 on the first echo means the
    // raise had already been delivered; a 0 would mean the echo ran too early.
    std::vector<size_t> seen_at_echo;
    links_ += bus_->SubscribeScoped<TestSignalA>(
        [&](const std::shared_ptr<TestSignalA>&) { seen_at_echo.push_back(seen_->size()); }, this);
    bool connected = false;
    service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
    Send({1}, true, true);
    Frame();
    EXPECT_TRUE(seen_at_echo.empty());  // queued, not sent
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    service_->CreateRoom("match-1", {}, {});
    ASSERT_TRUE(FramesUntil([&] { return !seen_at_echo.empty(); }));
    EXPECT_EQ(seen_at_echo, std::vector<size_t>{1});
    // In the room the send and its echo both happen inside this call, so the result is checked
    // without running a frame.
    Send({2}, true, true);
    EXPECT_EQ(seen_at_echo, (std::vector<size_t>{1, 2}));
}

TEST_P(MatchLinkTest, SignalsBeforeConnectGiveOneWarningAndNoSend) {
    log().Clear();
    Send({1, 2, 3});
    // One warning for the whole call, not one for each of its three signals.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "Cant send signal of type TestSignalA. Because of signal send task is null!"));
    ConnectAndCreate();
    // The refused signals must not have been kept: once the room is ready, these frames would
    // bring them to the plug-in.
    Frames(3);
    EXPECT_TRUE(seen_->empty());
}

TEST_P(MatchLinkTest, SendQueueHoldsAtMost1024) {
    // Connect has to be called first, because before it signals are refused outright and not
    // queued. No frame is run, so nothing can leave the queue.
    service_->Connect(kMatchRoomPlayer, {});
    std::vector<core::ObjectPtr> many;
    for (int i = 0; i < 1030; ++i) many.push_back(std::make_shared<TestSignalA>(i));
    log().Clear();
    service_->SendNetworkSignals(true, false, many, rt::TypeOf<TestSignalA>());
    EXPECT_EQ(service_->SignalSender()->QueuedCount(), 1024u);
    // 1030 signals against 1024 places leave 6 over, and each dropped signal logs its own warning.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 6u);
}

TEST_P(MatchLinkTest, ReceivedSignalsFireByRunTimeTypeAndBadEventsAreDropped) {
    ConnectAndCreate();
    std::vector<std::int32_t> got;
    int base_calls = 0;
    links_ += bus_->SubscribeScoped<TestSignalA>(
        [&](const std::shared_ptr<TestSignalA>& s) {
            // Recorded before the throw, so 13 counts as delivered even though its subscriber
            // fails.
            got.push_back(s->Value);
            if (s->Value == 13) throw std::runtime_error("subscriber failed");
        },
        this);
    // Delivery goes by the signal's exact type, so this subscription to the base type must stay
    // silent.
    links_ += bus_->SubscribeScoped<testing::TestSignalBase>(
        [&](const std::shared_ptr<testing::TestSignalBase>&) { ++base_calls; }, this);
    log().Clear();
    // Of these five events, 7, 13 and 9 arrive. The 8 has the wrong code and the third event
    // cannot be decoded. 9 comes last to show that neither a bad event nor a throwing subscriber
    // stops the ones after it.
    FromServer(10, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(7)));
    FromServer(11, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(8)));
    FromServer(10, {0xc1, 0xff, 0x00});
    FromServer(10, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(13)));
    FromServer(10, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(9)));
    ASSERT_TRUE(FramesUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::int32_t>{7, 13, 9}));
    EXPECT_EQ(base_calls, 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Discard event because of code is: 11"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Cant decode network message"));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "subscriber failed"));

    // Code 10 from another client is dropped, the next event still arrives.
    auto other = NewClient();
    other->AuthValues().UserId = "intruder";
    other->ConnectToMaster("127.0.0.1", settings_->PhotonPort, "a", "v");
    ASSERT_TRUE(ServiceUntil(*other, [&] { return other->IsConnectedAndReady(); }));
    other->JoinRoom("match-1");
    ASSERT_TRUE(ServiceUntil(*other, [&] { return other->InRoom(); }));
    ASSERT_TRUE(other->InRoom());
    log().Clear();
    RaiseEventOptions to_all;
    // Actor 1 is the client under test, which created the room; the newcomer is actor 2, the
    // number the logged error must name.
    to_all.TargetActors = {1};
    other->RaiseEvent(10, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(66)), to_all,
                      true);
    ASSERT_TRUE(ServiceUntil(*other, [&] { return log().Contains(engine::LogType::Error, "from actor 2"); }));
    // Raised only after the error for 66 was logged, so that event had already arrived and been
    // dropped. The 10 then shows that reception goes on.
    FromServer(10, TestNetworkMessageCodec::EncodeSignal(std::make_shared<TestSignalA>(10)));
    ASSERT_TRUE(FramesUntil([&] { return got.back() == 10; }));
    EXPECT_EQ(got.back(), 10);
    EXPECT_EQ(std::count(got.begin(), got.end(), 66), 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "from actor 2"));
    other->Disconnect();
}

// Every join fails: 11 requests a second apart, then the error, the loading screen and the menu.
TEST_P(MatchLinkTest, FailingJoinsRetryTenTimesThenGoToTheMenu) {
    // The fault stays set for the whole test, so every attempt is refused.
    Server().Faults().FailJoin = ScriptedFailure{5, "no"};
    std::vector<std::string> order;
    links_ += bus_->SubscribeScoped<core::ConnectionErrorSignal>(
        [&](const core::ConnectionErrorSignal& s) {
            order.push_back("error " + std::to_string(static_cast<int>(s.ConnectionError)));
        },
        this);
    links_ += bus_->SubscribeScoped<core::ShowLoadingScreenSignal>(
        [&](const core::ShowLoadingScreenSignal&) { order.push_back("loading screen"); }, this);
    links_ += bus_->SubscribeScoped<core::StartLoadSceneSignal>(
        [&](const core::StartLoadSceneSignal& s) {
            order.push_back("load " + std::to_string(static_cast<int>(s.SceneType)));
        },
        this);
    bool connected = false;
    service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    log().Clear();
    int joined = 0;
    // Counts requests by the line the service logs for each attempt, which is why the log is
    // cleared just before the first join.
    const auto requests = [this] {
        std::size_t n = 0;
        for (const std::string& line : log().Lines())
            n += line.find("Try join to room <b>match-1</b>") != std::string::npos;
        return n;
    };
    // When each request went out.
    std::vector<double> joins;
    service_->JoinRoom("match-1", [&joined] { ++joined; });
    // JoinRoom makes its first request within the call, so its time is taken here and the loop
    // adds only the retries.
    joins.push_back(clock().MonotonicSeconds());
    // Up to 14 simulated seconds, enough for ten waits of one second plus the refusals. The loop
    // stops as soon as the first signal for the failure is seen.
    for (int i = 0; i < 60 * 14 && order.empty(); ++i) {
        Frame();
        while (joins.size() < requests()) joins.push_back(clock().MonotonicSeconds());
    }
    // The first request plus ten retries.
    ASSERT_EQ(joins.size(), 11u);
    // Each retry waits the rejoin rate, 1.0 s, after its refusal; the refusal itself comes back within
    // a few frames.
    for (std::size_t i = 1; i < joins.size(); ++i) {
        // The lower bound proves the wait, with 1e-9 for rounding; the upper one allows about six
        // frames for the refusal to come back.
        EXPECT_GE(joins[i] - joins[i - 1], 1.0 - 1e-9) << i;
        EXPECT_LE(joins[i] - joins[i - 1], 1.0 + 0.1) << i;
    }
    EXPECT_EQ(order, (std::vector<std::string>{"error 3", "loading screen", "load 1"}));
    EXPECT_EQ(joined, 0);
}

TEST_P(MatchLinkTest, CreateFailureGoesToTheMenuAtOnce) {
    Server().Faults().FailCreate = ScriptedFailure{9, "no"};
    int errors = 0;
    links_ += bus_->SubscribeScoped<core::ConnectionErrorSignal>(
        [&](const core::ConnectionErrorSignal&) { ++errors; }, this);
    bool connected = false;
    service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    service_->CreateRoom("match-1", {}, {});
    // The limit of 30 frames is half a second, shorter than the one-second rejoin wait, so an
    // error that came only after a retry would fail here.
    ASSERT_TRUE(FramesUntil([&] { return errors > 0; }, 30));
    // Long enough for several retries to show themselves if a failed create were retried like a
    // failed join.
    RunFor(3.0);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(service_->ReconnectCount(), 0);
}

// A join that fails, then succeeds: the first join's callback runs, once.
TEST_P(MatchLinkTest, JoinRetryKeepsTheFirstCallbackAndItRunsOnce) {
    bool connected = false;
    service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
    ASSERT_TRUE(FramesUntil([&] { return connected; }));
    // A second client creates the room, so that once the fault is lifted the join has something to
    // find.
    auto host = NewClient();
    host->ConnectToMaster("127.0.0.1", settings_->PhotonPort, "a", "v");
    ASSERT_TRUE(ServiceUntil(*host, [&] { return host->IsConnectedAndReady(); }));
    host->CreateRoom("match-2", {});
    ASSERT_TRUE(ServiceUntil(*host, [&] { return host->InRoom(); }));
    Server().Faults().FailJoin = ScriptedFailure{5, "not yet"};
    int joined = 0;
    service_->JoinRoom("match-2", [&joined] { ++joined; });
    // The refusal arrives within a few frames and the retry waits a full second, so after 0.5 s
    // the first attempt has failed and the second has not started. Lifting the fault here lets the
    // second succeed, and the next two seconds cover it.
    RunFor(0.5);
    Server().Faults().FailJoin.reset();
    RunFor(2.0);
    EXPECT_EQ(joined, 1);
    // Exactly one retry was needed, and it ran the callback given to the original JoinRoom call.
    EXPECT_EQ(service_->ReconnectCount(), 1);
    EXPECT_TRUE(client_->InRoom());
    host->Disconnect();
}

TEST_P(MatchLinkTest, DescriptorEndsWithThePlatformsVersion) {
    settings_->PhotonNetworkVersionAndroid = "and7";
    settings_->PhotonNetworkVersionIOS = "ios3";
    // The application object is shared beyond this test, so its platform is saved here and put
    // back below. The checks in between are EXPECTs, which carry on after a failure and so let the
    // restore run.
    const engine::RuntimePlatform was = engine::Application::Current().platform();
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(service_->PluginDescriptor(), "FoxglovePlugin:FoxglovePlugin:and7");
    engine::Application::Current().SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // Only Android has its own version here; a platform that is neither Android nor iOS, such as
    // the Linux player, gets the iOS one.
    EXPECT_EQ(service_->PluginDescriptor(), "FoxglovePlugin:FoxglovePlugin:ios3");
    engine::Application::Current().SetPlatform(was);
    const RoomOptions o = service_->MakeRoomOptions({});
    EXPECT_EQ(o.PlayerTtl, 2'147'483'647);
    EXPECT_EQ(o.EmptyRoomTtl, 60'000);
    EXPECT_FALSE(o.CleanupCacheOnLeave);
}

TEST_P(MatchLinkTest, SilentServerSendsThePlayerToTheMenuAfterTheTimeout) {
    Server().Faults().Silent = true;
    int errors = 0;
    links_ += bus_->SubscribeScoped<core::ConnectionErrorSignal>(
        [&](const core::ConnectionErrorSignal&) { ++errors; }, this);
    service_->Connect(kMatchRoomPlayer, {});
    // No error by 14.5 s and one by 15.5 s puts the timeout between the two. Steps of 0.1 s keep
    // the number of frames small.
    RunFor(14.5, 0.1);
    EXPECT_EQ(errors, 0);
    RunFor(1.0, 0.1);
    EXPECT_EQ(errors, 1);
    // The further five seconds check that the timeout is reported once and not again.
    RunFor(5.0, 0.1);
    EXPECT_EQ(errors, 1);
}

TEST_P(MatchLinkTest, ConnectionInfoAndOfflineSender) {
    // Built before the connection exists: the same object must first answer false and later true,
    // so it has to look at the current state on each call.
    auto info = std::make_shared<matchnet::ConnectionInfoContextService>();
    container().BuildUp(info);
    EXPECT_FALSE(info->IsConnected());
    ConnectAndCreate();
    EXPECT_TRUE(info->IsConnected());

    matchnet::MessageSenderStub stub;
    log().Clear();
    // The stub stands in when there is no connection; it logs the signal's type name.
    stub.SendMessage(TestSignalB{}, true);
    EXPECT_TRUE(log().Contains("can't send TestSignalB in offline mode"));
}

TEST_P(MatchLinkTest, ReliableSignalsArriveInSendOrderUnderLossAndLatency) {
    ConnectAndCreate();
    // The faults are set only after the room is joined, so they disturb the signals and not the
    // connection setup.
    Server().Faults().LossPercentage = 20;
    Server().Faults().LatencyMs = 100;
    std::vector<core::ObjectPtr> signals;
    for (int i = 0; i < 200; ++i) signals.push_back(std::make_shared<TestSignalA>(i));
    // Ten batches of 20, one a frame, so many reliable signals are under way together and losses
    // in one batch could let a later one overtake it.
    for (size_t i = 0; i < signals.size(); i += 20) {
        service_->SendNetworkSignals(true, false,
                                     {signals.begin() + static_cast<std::ptrdiff_t>(i),
                                      signals.begin() + static_cast<std::ptrdiff_t>(i + 20)},
                                     rt::TypeOf<TestSignalA>());
        Frame();
    }
    // The limit is generous, 500 simulated seconds, because resends under 20 percent loss take
    // time. On failure the number that did arrive is printed.
    ASSERT_TRUE(FramesUntil([&] { return seen_->size() == 200; }, 30000)) << seen_->size();
    std::vector<std::int32_t> expected(200);
    for (int i = 0; i < 200; ++i) expected[static_cast<size_t>(i)] = i;
    EXPECT_EQ(SeenValues(), expected);
}

TEST_P(MatchLinkTest, InitializationConnectsAndUnloadTakesTheLinkDown) {
    std::shared_ptr<matchnet::IMessageSender> created;
    // Subscribed before the task runs, because the signal is fired while the link is being set up.
    links_ += bus_->SubscribeScoped<matchnet::MessageSenderCreatedSignal>(
        [&](const matchnet::MessageSenderCreatedSignal& s) { created = s.Sender; }, this);
    testing::RegisterMatchConfigSources(container());
    // The link starts on the shipped direction set, read from the sample content whatever was in force.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    // Puts a generated set in force, so that the task has something to replace with the one read
    // from content.
    matchnet::SphereDistributionConfig::SetInstance(
        std::make_shared<const matchnet::SphereDistributionConfig>(
            matchnet::SphereDistributionConfig::Generate(5, 15)));
    // RunList returns while the task may still be waiting for the connection; frames have to run
    // until it reports completion.
    auto init = RunList({std::make_shared<matchnet::PhotonInitializationTask>()});
    ASSERT_TRUE(FramesUntil([&] { return init->completed; })) << init->error;
    EXPECT_EQ(matchnet::SphereDistributionConfig::Instance().GlobalPointArray.size(), 224u);
    auto sender = container().Resolve<matchnet::IMessageSender>();
    ASSERT_NE(sender, nullptr);
    // The sender announced on the bus and the one registered in the container must be the same
    // object.
    EXPECT_EQ(sender, created);
    EXPECT_NE(container().Resolve<matchnet::IMessageProcessor>(), nullptr);
    EXPECT_TRUE(client_->IsConnectedAndReady());

    auto unload = RunList({std::make_shared<matchnet::PhotonUnloadTask>()});
    ASSERT_TRUE(FramesUntil([&] { return unload->completed; })) << unload->error;
    // Unloading must also remove what initialization registered, down to the configs, so that a
    // later match does not resolve objects of this one.
    EXPECT_EQ(container().Resolve<matchnet::IMessageSender>(), nullptr);
    EXPECT_EQ(container().Resolve<matchnet::GameServerNetworkService>(), nullptr);
    EXPECT_EQ(container().Resolve<matchnet::IMessageProcessor>(), nullptr);
    EXPECT_FALSE(client_->IsConnected());
    EXPECT_EQ(container().Resolve<matchnet::ClientConfigsService>(), nullptr);
    EXPECT_EQ(container().Resolve<fox::matchnet::match::TimeConfig>(), nullptr);
}

// Runs each test once per transport, with a readable suffix in place of an index, for example
// `/InProcess` and `/Enet`.
INSTANTIATE_TEST_SUITE_P(Transports, MatchLinkTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Enet") : std::string("InProcess");
                         });

}  // namespace
}  // namespace fox::peers::room
