/*
 * Supplies the shared fixture for match-flow tests: a container filled with collaborators, on
 * which a derived test calls Load to create the service it examines. Tests then talk to that
 * service through the bus and read results from the logger, room and UI objects, which the fixture
 * keeps as members.
 */
#pragma once

#include <memory>

#include "battle/common/ui/GameUiService.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "match-network/tests/views/FakeRoomClient.h"

namespace fox::battle::testing {

// A battle scope with a bus, a logger, a room, the battle UI, routines and the frame hub, and a
// two-team match in which the local player ("me") plays for team 1.
class MatchFlowTest : public core::testing::CoreEngineTest {
protected:
    MatchFlowTest() {
        // Only part of what a service may ask for is registered here, so unresolved dependencies
        // have to be tolerated.
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<platform::room::IRoomClient>(room_);
        container().RegisterInstance(ui_);
        auto* host = engine::GameObject::Create("Routines");
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject(host->AddComponent<core::CoroutineExecutor>()));
        container().RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        match_->GameModeIndex = 2;
        match_->GameMapIndex = 3;
        // The local player comes second, so both its index and its team are 1 and differ from a
        // zero default.
        match_->ClientsData =
            std::vector<std::shared_ptr<matchnet::match::ClientData>>{Client("other", 0), Client("me", 1)};
        container().RegisterInstance(match_);
        // The id must equal a ClientId in the list above, or the local player cannot be found in
        // the match.
        container().RegisterInstance(
            std::make_shared<matchnet::matchmaker::ClientMatchData>("me", "room", true, false));
    }
    // The members are still alive while this body runs, so services can use the bus and the room
    // as they unload.
    ~MatchFlowTest() override { context_->UnloadService(); }

    static std::shared_ptr<matchnet::match::ClientData> Client(const char* id, std::uint8_t team) {
        auto client = std::make_shared<matchnet::match::ClientData>();
        client->ClientId = std::string(id);
        client->TeamIndex = team;
        return client;
    }

    // Whatever the service needs has to be registered before this call, since it is created and
    // loaded in one step.
    template <class S>
    std::shared_ptr<S> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<S>(container());
    }

    // These initialisers run before the constructor body, which hands the objects to the
    // container.
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<matchnet::testing::FakeRoomClient> room_ =
        std::make_shared<matchnet::testing::FakeRoomClient>();
    // Created directly rather than through Load; a fixture that wants a loaded one unregisters it
    // first.
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
};

}  // namespace fox::battle::testing
