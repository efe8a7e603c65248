/*
 * Builds a fixture that runs one real match connection against an in-process room server, all in
 * one thread of control and on a clock that moves only when a test steps it. The constructor fills
 * the container and then builds the network service from it, so derived fixtures find a working
 * service, client and signal bus. Tests advance in frames and wait on conditions with a frame
 * budget instead of sleeping. The second client stays empty until a test brings it in.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/di/ContainerExtensions.h"
#include "core/signals/SignalBus.h"
#include "core/tests/startup/StartUpTestSupport.h"
#include "match-network/connection/GameServerNetworkService.h"
#include "match-network/connection/PhotonConnectionSettings.h"
#include "match-network/connection/PhotonEventsProvider.h"
#include "peers/room/InProcessRoomNetwork.h"
#include "peers/tests/room/RoomTestSupport.h"
#include "peers/tests/room/TestNetworkMessage.h"
#include "platform/room/IRoomClient.h"
#include "runtime/ScopedSubscription.h"

namespace fox::peers::room::testing {

inline constexpr const char* kMatchRoomDescriptor = "FoxglovePlugin:FoxglovePlugin:v1";
inline constexpr const char* kMatchRoomPlayer = "0f8fad5b-d9cb-469f-a165-70867728950e";
inline constexpr const char* kMatchRoom = "match-1";

// One client's match link on the stepped clock against the in-process room server, with a second
// client of the same server driven by hand.
class MatchRoomTest : public core::testing::StartUpTest {
protected:
    // The server reads its time through this callback, so its deadlines follow the same stepped
    // clock as the client's.
    MatchRoomTest() : network_([this] { return Ms(); }) {
        OpenScene("Loading");
        auto outcome = RunList(core::InitializationParameters::BaseTasks());
        // EXPECT_ is used because the ASSERT_ macros return from the function and cannot stand in
        // a constructor.
        EXPECT_TRUE(outcome->completed) << outcome->error;
        network_.Server().RegisterPlugin(
            kMatchRoomDescriptor, [this] { return std::make_unique<RecordingPlugin>(seen_, nullptr); });
        client_ = std::shared_ptr<platform::room::IRoomClient>(network_.CreateClient());
        container().RegisterInstance<platform::room::IRoomClient>(client_);
        settings_ = std::make_shared<matchnet::PhotonConnectionSettings>();
        settings_->UpdateSettings();
        container().RegisterInstance(settings_);
        container().RegisterInstance<matchnet::INetworkMessageCodec>(
            std::make_shared<TestNetworkMessageCodec>());
        core::ContainerExtensions::RegisterUnitySingleton<matchnet::PhotonEventsProvider>(container());
        // Resolved for the effect of creating it; the result is not needed here.
        container().Resolve<matchnet::PhotonEventsProvider>();
        service_ = std::make_shared<matchnet::GameServerNetworkService>();
        // BuildUp draws on the container, so the client, settings and codec are registered before
        // it.
        container().BuildUp(service_);
        container().RegisterInstance(service_);
        bus_ = container().Resolve<core::SignalBus>();
    }
    ~MatchRoomTest() override {
        service_->Disconnect();
        service_->Dispose();
        client_->Disconnect();
        if (other_) other_->Disconnect();
    }

    // Fractions are cut off: one frame of 1/60 s reads as 16 ms, three read as 50.
    std::int64_t Ms() { return static_cast<std::int64_t>(clock().MonotonicSeconds() * 1000.0); }
    void Frame() {
        step().Step(1.0 / 60.0);
        if (other_) other_->Service();
    }
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame and one met by the last frame still counts. It can run again after it
    // was true, so keep it free of side effects. The default of 600 frames is 10 s of stepped
    // time.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Connect() {
        bool connected = false;
        service_->Connect(kMatchRoomPlayer, [&connected] { connected = true; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void ConnectAndCreate() {
        Connect();
        service_->CreateRoom(kMatchRoom, {}, {});
        ASSERT_TRUE(FramesUntil([&] { return client_->InRoom(); }));
        Frame();
    }
    // A second player in the room.
    void OtherJoins() {
        // Assigned before the waits below, since Frame services this client only once other_ is
        // set. The room must already exist, so call ConnectAndCreate first.
        other_ = std::shared_ptr<platform::room::IRoomClient>(network_.CreateClient());
        other_->AuthValues() = platform::room::AuthenticationValues{"other-player"};
        ASSERT_TRUE(other_->ConnectToMaster(settings_->PhotonAddress, settings_->PhotonPort,
                                            settings_->PhotonAppId, settings_->PhotonGameVersion));
        ASSERT_TRUE(FramesUntil([&] { return other_->IsConnectedAndReady(); }));
        ASSERT_TRUE(other_->JoinRoom(kMatchRoom));
        ASSERT_TRUE(FramesUntil([&] { return other_->InRoom(); }));
    }

    InProcessRoomNetwork network_;
    std::shared_ptr<std::vector<SeenEvent>> seen_ = std::make_shared<std::vector<SeenEvent>>();
    std::shared_ptr<platform::room::IRoomClient> client_;
    std::shared_ptr<platform::room::IRoomClient> other_;
    std::shared_ptr<matchnet::PhotonConnectionSettings> settings_;
    std::shared_ptr<matchnet::GameServerNetworkService> service_;
    std::shared_ptr<core::SignalBus> bus_;
    // Declared last and so destroyed first, while bus_ is still held.
    rt::ScopedSubscriptions links_;
};

}  // namespace fox::peers::room::testing
