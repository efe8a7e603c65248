/*
 * Plays client matchmaking against a matchmaker server on 127.0.0.1. A Phone wires one client's
 * services into its own container; its task asks for a match, and the outcome is read back from
 * that container. The fixture holds the clock the server reads and the executor the phones share,
 * and StepUntil drives engine frames and the services of the phones listed in phones_ until a
 * condition holds. One test skips the network and checks how a match turns into match data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/di/Container.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemsService.h"
#include "match-network/matchmaking/ConnectToMatchmakerTask.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/matchmaking/MaxMMTimeService.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/tests/matchmaking/DefinitionsSource.h"
#include "peers/matchmaker/MatchmakerServer.h"
#include "runtime/Guid.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::peers::testing {
namespace {

// The client's matchmaking under test, by its own names.
using namespace matchnet;
namespace pm = peers::matchmaker;

// Time for the matchmaker that moves only when a test stores to ms, so a wait of seconds passes at
// once. The value is atomic because the server's threads can read it while the test writes.
// Clock() captures this, so the object has to outlive a server started with it.
struct ManualMatchmakerClock {
    std::atomic<std::int64_t> ms{0};
    matchnet::matchmaker::MatchmakerClock Clock() {
        return [this] { return std::chrono::milliseconds(ms.load()); };
    }
};

// One phone in the matchmaking scene, with its own profile and container.
struct Phone {
    Phone(const std::string& userId, std::uint16_t port,
          const std::shared_ptr<core::ICoroutineExecutor>& executor, int seed) {
        auto profile = shared::test::NewProfile();
        const auto id = rt::Guid::Parse(userId).ToByteArray();
        profile->UserId = rt::Bytes(id.begin(), id.end());
        logic = std::make_shared<shared::SharedLogicCore>(profile, shared::test::SampleDefinitions());
        auto items = std::make_shared<ItemsService>();
        items->Load(logic->GetModule<shared::ItemsModule>());
        auto settings = std::make_shared<core::MatchmakerConnectionSettings>();
        settings->MatchmakerAddress = "127.0.0.1";
        settings->MatchmakerPort = port;
        container->RegisterInstance<shared::ISharedLogic>(logic);
        container->RegisterInstance<core::IDataProvider<shared::Definitions>>(
            std::make_shared<test::DefinitionsSource>(shared::test::SampleDefinitions()));
        container->RegisterInstance(items);
        container->RegisterInstance(std::make_shared<ItemConfigsService>());
        container->RegisterInstance(bus);
        container->RegisterInstance(executor);
        container->RegisterInstance(settings);
        // The container resolves itself through a weak pointer. A registered shared pointer to
        // itself would form a cycle that keeps the container, and what it holds, alive for good.
        container->RegisterCustom<core::Container>(
            [weak = std::weak_ptr<core::Container>(container)] { return weak.lock(); });
        // From here on each service is built up before it is registered, in the order constructor,
        // time limit, service. The task comes last, when the other three are already in the
        // container.
        constructor = std::make_shared<ServerDataConstructorService>();
        container->BuildUp(constructor);
        constructor->SetRandom(std::make_shared<rt::Random>(seed));
        constructor->Load();
        container->RegisterInstance(constructor);
        limit = std::make_shared<MaxMMTimeService>();
        container->BuildUp(limit);
        container->RegisterInstance(limit);
        service = std::make_shared<MatchmakingService>();
        container->BuildUp(service);
        service->LoadService();
        container->RegisterInstance(service);
        task = std::make_shared<ConnectToMatchmakerTask>();
        container->BuildUp(task);
        // This handler and the one below capture this, so a Phone has to stay at the address where
        // it was built.
        task->OnComplete.Add([this](core::Task&) { done = true; });
        stats = bus->SubscribeScoped<MatchStatsUpdatedSignal>(
            [this](const MatchStatsUpdatedSignal& s) {
                lastStats = s.Stats;
                ++statsSignals;
            },
            this);
    }
    ~Phone() { service->UnloadService(); }

    std::shared_ptr<core::Container> container = std::make_shared<core::Container>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<shared::SharedLogicCore> logic;
    std::shared_ptr<ServerDataConstructorService> constructor;
    std::shared_ptr<MaxMMTimeService> limit;
    std::shared_ptr<MatchmakingService> service;
    std::shared_ptr<ConnectToMatchmakerTask> task;
    rt::ScopedSubscription stats;
    std::shared_ptr<matchnet::matchmaker::MatchmakerMatchStats> lastStats;
    int statsSignals = 0;
    bool done = false;
};

class MatchmakingServiceTest : public core::testing::CoreEngineTest {
protected:
    MatchmakingServiceTest() {
        auto* host = engine::GameObject::Create("Routines")->AddComponent<core::CoroutineExecutor>();
        // An aliasing shared_ptr with an empty owner: it points at the component but never deletes
        // it, since the component belongs to its game object. It is valid only while that object
        // lives.
        executor_ = std::shared_ptr<core::ICoroutineExecutor>(std::shared_ptr<void>(), host);
    }

    // Port 0 lets the system pick a free port, which the tests read back through Port(). Bots may
    // fill a match after 5 seconds on the manual clock. The check is EXPECT because a fatal ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<pm::MatchmakerServer> StartServer(int players) {
        pm::MatchmakerServerSettings settings;
        settings.PlayersPerMatch = players;
        settings.BotFillWait = std::chrono::seconds(5);
        std::string error;
        auto server = pm::MatchmakerServer::Start(0, settings, error, clock_.Clock());
        EXPECT_TRUE(server) << error;
        return server;
    }

    // Frames until the condition holds; the matchmaker's threads run in real time.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is 10 seconds of real time, because the manual clock stands still while the
        // server's threads work. The condition is tested before the deadline, so one that already
        // holds returns true without a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step().Step();
            for (auto* phone : phones_) phone->service->Update();
            std::this_thread::yield();
        }
        return true;
    }

    ManualMatchmakerClock clock_;
    std::shared_ptr<core::ICoroutineExecutor> executor_;
    // Plain pointers to phones that are locals of the test body, so StepUntil must not run once
    // those are gone.
    std::vector<Phone*> phones_;
};

// Six seats and two phones leave 6 - 2 = 4 seats for bots. The first answer makes one phone the
// host; the other gets its answer only after the host has reported its room.
TEST_F(MatchmakingServiceTest, AHostFillsThePeersBotsAndAJoinerTakesTheAnswer) {
    core::ScopedCaptureLog log;
    auto server = StartServer(6);
    Phone a("3f2504e0-4f89-11d3-9a0c-0305e82c3301", server->Port(), executor_, 1);
    Phone b("7c9e6679-7425-40de-944b-e07fc1f90ae7", server->Port(), executor_, 2);
    phones_ = {&a, &b};
    a.task->Run();
    // The first registration is awaited before the second phone starts, so the server sees them in
    // a known order.
    ASSERT_TRUE(StepUntil([&] { return server->RegistrationsSeen() == 1; }));
    b.task->Run();
    ASSERT_TRUE(StepUntil([&] { return server->RegistrationsSeen() == 2; }));
    ASSERT_TRUE(StepUntil([&] { return a.statsSignals > 0 && b.statsSignals > 0; }));
    // Both phones registered while the clock stood at 0, so 6000 ms is past the 5000 ms bot wait
    // and this Tick can complete the match.
    clock_.ms = 6000;
    server->Tick();
    // The host answers first; the others are told to join once its room exists.
    ASSERT_TRUE(StepUntil([&] { return a.done || b.done; })) << ::testing::PrintToString(log->Lines());
    // Either phone may become host, so the roles follow from who finished first. Had both finished
    // together, a would be taken as host and the joiner.done check below would fail.
    Phone& host = a.done ? a : b;
    Phone& joiner = a.done ? b : a;
    auto hostClient = host.container->Resolve<matchnet::matchmaker::ClientMatchData>();
    ASSERT_TRUE(hostClient);
    EXPECT_TRUE(hostClient->MasterClient);
    EXPECT_FALSE(hostClient->OfflineMode);
    // A GUID in text form is 32 hex digits and 4 dashes, 36 characters; the same text comes back
    // as the BattleId below.
    EXPECT_EQ(hostClient->RoomName.size(), 36u);
    EXPECT_EQ(hostClient->LocalPlayer, host.logic->PlayerId().ToString());
    // The host can still write after its answer, because it has yet to report the room.
    EXPECT_TRUE(host.service->CanWrite());
    EXPECT_FALSE(joiner.done);

    host.service->OnRoomCreated(true);
    ASSERT_TRUE(StepUntil([&] { return joiner.done; })) << ::testing::PrintToString(log->Lines());
    EXPECT_EQ(server->StartedMatches().size(), 1u);
    host.service->OnRoomCreated(true);
    EXPECT_FALSE(host.service->CanWrite());
    auto joinClient = joiner.container->Resolve<matchnet::matchmaker::ClientMatchData>();
    ASSERT_TRUE(joinClient);
    EXPECT_FALSE(joinClient->MasterClient);
    EXPECT_EQ(hostClient->RoomName, joinClient->RoomName);
    EXPECT_FALSE(joiner.service->CanWrite());  // disposed on the frame its answer arrived

    auto match = host.container->Resolve<matchnet::match::MatchData>();
    ASSERT_TRUE(match);
    EXPECT_EQ(match->BattleId, hostClient->RoomName);
    ASSERT_EQ(match->ClientsData->size(), 6u);
    int bots = 0;
    for (const auto& client : *match->ClientsData) {
        if (client->DriverType != shared::protocol::DriverType::Bot) continue;
        ++bots;
        ASSERT_EQ(client->UnitDatas->size(), 1u);
        EXPECT_EQ(client->UnitDatas->front()->UnitId->Id,
                  "UNIT_BOT_" + client->ClientId.ValueOr(std::string()));
        EXPECT_TRUE(client->UnitDatas->front()->ReadInventory());
        ASSERT_TRUE(client->Experience);
        // The sample profiles start at level 1: every bot is level 1.
        EXPECT_EQ(client->Experience->Level, 1);
        EXPECT_FALSE(client->Nickname.ValueOr(std::string()).empty());
    }
    EXPECT_EQ(bots, 4);
    // Random maps are off and no scene-index provider is set.
    ASSERT_TRUE(host.service->LastRequest());
    EXPECT_EQ(host.service->LastRequest()->LevelIndex, 4);
    // The joiner's match data comes from its own container, so equal battle ids show that both
    // phones were given the same match.
    auto joined = joiner.container->Resolve<matchnet::match::MatchData>();
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->BattleId, match->BattleId);
}

// Needs no engine or server, since BuildMatchData is static and works on a match built by hand.
// The teams are made with 5 and 9, yet the expected indexes are 0 and 1: the position in Teams
// counts, not those numbers. Clients come out team by team, so A and B get 0 and C gets 1.
TEST(MatchmakingMatchDataTest, TeamsGiveTeamIndexesByPositionInOrder) {
    auto match = std::make_shared<matchnet::matchmaker::MatchmakerMatch>(
        3, 2, std::make_shared<matchnet::matchmaker::LeagueConfig>(),
        std::make_shared<matchnet::matchmaker::ExperienceConfig>(), "1", 3,
        [] {
            auto modes = std::make_shared<matchnet::matchmaker::GameModesConfig>();
            modes->GameModes = {2};
            return modes;
        }(),
        false, false);
    auto player = [](const std::string& id, bool bot) {
        auto request = std::make_shared<matchnet::matchmaker::FGMatchmakerRequest>();
        request->ClientId = id;
        request->IsBot = bot;
        request->LeagueData = std::make_shared<matchnet::matchmaker::LeagueData>();
        request->LeagueData->Scores = 7;
        return request;
    };
    match->Teams = {std::make_shared<matchnet::matchmaker::MatchmakerTeam>(5),
                    std::make_shared<matchnet::matchmaker::MatchmakerTeam>(9)};
    match->Teams[0]->Players = {player("A", false), player("B", true)};
    match->Teams[1]->Players = {player("C", false)};
    auto data = MatchmakingService::BuildMatchData(*match);
    ASSERT_EQ(data->ClientsData->size(), 3u);
    const char* ids[] = {"A", "B", "C"};
    const int teams[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*data->ClientsData)[i]->ClientId, ids[i]);
        EXPECT_EQ((*data->ClientsData)[i]->TeamIndex, teams[i]);
        EXPECT_EQ((*data->ClientsData)[i]->Score, 7);
    }
    EXPECT_EQ((*data->ClientsData)[1]->DriverType, shared::protocol::DriverType::Bot);
    EXPECT_EQ(data->GameMapIndex, 3);
    EXPECT_EQ(data->GameModeIndex, 2);
    EXPECT_EQ(data->BattleId, match->Id.ToString());
}

// The service is loaded but the connect task is not run, so there is no client to write to. The
// request ends in a log line and the callback is not called, so a caller cannot count on a
// response. No frame is stepped, so the checks cover what happens inside the call itself.
TEST_F(MatchmakingServiceTest, ARequestBeforeTheConnectionSendsNothing) {
    core::ScopedCaptureLog log;
    auto server = StartServer(2);
    Phone a("3f2504e0-4f89-11d3-9a0c-0305e82c3301", server->Port(), executor_, 1);
    bool called = false;
    a.service->RequestMatchmaking("id", "nick", 0, nullptr, nullptr,
                                  [&](const MatchmakingResponse&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log->Contains("client not exists or can't write "));
    EXPECT_EQ(server->RegistrationsSeen(), 0);
}

}  // namespace
}  // namespace fox::peers::testing
