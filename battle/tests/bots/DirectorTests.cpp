/*
 * Runs the whole bot director on real graph data and drives it as a match would, through signals
 * on the bus and calls to Tick. A test sets its options first, then calls Load, then announces
 * units, because the director takes its settings at Load and hears of units only by signal. The
 * results are read from the roster, the task pools, the blackboards and the logger. Covered are
 * loading with and without data, a match from start to end, the shooting range, and headless play.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/bots/director/AIDirectorContextService.h"
#include "battle/common/bots/Trajectories.h"
#include "battle/common/containers/RandomUtils.h"
#include "battle/common/navigation/PathFidingAlgorithms.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/common/signals/InteractableSignals.h"
#include "battle/tests/bots/BotTestSupport.h"
#include "cmake/TestPaths.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::ai {
namespace {

// Compares whole lines, so an expected text must match the logged one exactly, markup included.
bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The director on the sample content's "Lab" graph, in a match of four client slots.
class DirectorTest : public core::testing::CoreEngineTest {
protected:
    DirectorTest() {
        // The shuffle generator is shared by the whole process. A fixed seed keeps a test from
        // depending on those that ran before it.
        RandomUtils::Seed(5);
        RegisterBotDataGroups();
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance(context);
        container().RegisterInstance<core::ILogger>(logger);
        // Four slots with null entries: the number of clients is set, but no client data is behind
        // them.
        match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>(4);
        container().RegisterInstance(match);
    }
    ~DirectorTest() override {
        // The service is unloaded while the bus and the other members still exist. The
        // path-finding graph is reached through static calls and would outlast the director, so it
        // is cleared separately, or the next test would start with this one's nodes.
        context->UnloadService();
        Nodes::PathFidingAlgorithms::Reset();
    }

    // Copies the fixture's settings into the director before it is registered, so a test must
    // replace overrideSettings, trajectories or spawnConfig before this call. The first two stay
    // null unless a test sets them.
    void Load(const std::string& scene = "Lab") {
        director = std::make_shared<AIDirectorContextService>();
        director->SceneName = scene;
        director->_AIDirectorOverrideSettings = overrideSettings;
        director->_TrajectoryHolder = trajectories;
        director->_SpawnConfig = spawnConfig;
        core::ServiceInitializationExtensions::RegisterAndLoadService(container(), director);
    }

    // A unit announced as built: its records, a body at `x` and whether this client runs it.
    std::shared_ptr<shared::protocol::UnitData> Unit(std::int32_t id, std::uint8_t team,
                                                     shared::protocol::DriverType driver, bool local = true,
                                                     bool current = false, float x = 0) {
        auto g = testing::MakeBot(id, team);
        g->DriverData->DriverType = driver;
        // Must come before the list is built: ViewData is null until GiveBody sets it.
        testing::GiveBody(*g, engine::Vector3{x, 0, 0}, engine::Vector3{0, 0, 1});
        auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            g->IdData, g->DriverData, g->MoveData, g->DeathData, g->NavigationData, g->LookRotationData,
            g->TeamData, g->BotData, g->BotItems, g->HealthData, g->ShootData, g->EnemyDetectionData,
            g->BotSelectedConfigData, g->ViewData,
            std::make_shared<shared::protocol::LocalData>([local] { return local; }),
            std::make_shared<shared::protocol::CurrentClientData>(current)});
        bus->FireSignal(std::make_shared<DataCreatedSignal>(unit));
        return unit;
    }

    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<matchnet::match::MatchData> match = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<AIDirectorOverrideSettings> overrideSettings;
    std::shared_ptr<TrajectorySettings> trajectories;
    std::shared_ptr<matchnet::match::SpawnConfig> spawnConfig =
        std::make_shared<matchnet::match::SpawnConfig>();
    std::shared_ptr<AIDirectorContextService> director;
};

TEST_F(DirectorTest, ASceneWithoutAGraphLeavesTheDirectorInert) {
    // No graph exists under this name, so loading ends with a warning and not an error. A bot
    // announced afterwards gets no brain, and neither task pools nor player positions are set up.
    Load("Nowhere");
    EXPECT_TRUE(Has(logger->warnings, "No NodeData found for scene Nowhere"));
    EXPECT_EQ(director->Navigation(), AIDirectorContextService::NavigationState::NoNodeData);
    Unit(10, 0, shared::protocol::DriverType::Bot);
    EXPECT_EQ(director->Roster()->Brain(10), nullptr);
    EXPECT_TRUE(director->TaskPools()->Pools().empty());
    EXPECT_TRUE(director->PublicBlackBoard()->IsEmpty(AIBlackboardValue::PLAYER_POSITIONS));
}

TEST_F(DirectorTest, WithoutInterestPointsTwentyNodesOfTheGraphServe) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's directory.
    const auto root = std::filesystem::temp_directory_path() / ("fox-director-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Nodes");
    // The scene name is the start of the file name, so Lab's graph copied as BareNodeData gives a
    // scene named Bare that has nodes but no interest points.
    std::filesystem::copy_file(std::string(FOX_SOURCE_DIR) + "/content/Nodes/LabNodeData.bytes",
                               root / "Nodes" / "BareNodeData.bytes",
                               std::filesystem::copy_options::overwrite_existing);
    engine().resources().set_root(root);
    Load("Bare");
    // The files are needed only during Load; the checks below work on what is already in memory.
    std::filesystem::remove_all(root);
    EXPECT_TRUE(Has(logger->warnings, "Fake InterestPointsData based on NodeData"));
    const auto& points = director->InterestPoints();
    ASSERT_TRUE(points.Position && points.Range && points.Teams);
    // Makes sure that the graph can supply twenty nodes at all, as the count of points below
    // depends on it.
    ASSERT_GE(Nodes::PathFidingAlgorithms::NodeCount(), 20u);
    EXPECT_EQ(points.Position->size(), 20u);
    EXPECT_TRUE(std::all_of(points.Range->begin(), points.Range->end(), [](float r) { return r == 1.0f; }));
    EXPECT_TRUE(
        std::all_of(points.Teams->begin(), points.Teams->end(), [](const auto& t) { return t.empty(); }));
    // Every mode has the nemesis tasks' list of targets, not only the point-capture mode.
    EXPECT_NE(
        director->PublicBlackBoard()->GetClass<std::vector<std::int32_t>>(AIBlackboardValue::NEMESIS_TARGETS),
        nullptr);
}

TEST_F(DirectorTest, BotsGetBrainsAndTasksPerTeamAndTheEndDropsThem) {
    match->GameModeIndex = 1;
    Load();
    EXPECT_FALSE(Has(logger->warnings, "Fake InterestPointsData based on NodeData"));
    Unit(0, 1, shared::protocol::DriverType::User);
    Unit(10, 0, shared::protocol::DriverType::Bot);
    Unit(20, 0, shared::protocol::DriverType::Bot);
    // A bot that another device runs: it gets a brain, but is not among the active bots.
    Unit(30, 1, shared::protocol::DriverType::Bot, false);
    EXPECT_EQ(director->Roster()->ActiveBots(), (std::vector<std::int32_t>{10, 20}));
    EXPECT_NE(director->Roster()->Brain(30), nullptr);
    EXPECT_EQ(director->Roster()->Brain(0), nullptr);
    // Team 0 has the two bots 10 and 20, and its pool holds two tasks of each kind that is in use
    // here. No point-capture tasks are made in this mode.
    auto pool = director->TaskPools()->Find(0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->CountOf(ITaskEnum::NemesisMoveToPlayerTask), 2u);
    EXPECT_EQ(pool->CountOf(ITaskEnum::MoveToRandomTask), 2u);
    EXPECT_EQ(pool->CountOf(ITaskEnum::CapturePointTask), 0u);
    EXPECT_EQ(director->PublicBlackBoard()
                  ->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS)
                  ->Value.size(),
              4u);
    EXPECT_EQ(director->Submodules().size(), 2u);

    bus->FireSignal(std::make_shared<matchnet::GameStartedSignal>());
    EXPECT_TRUE(Has(logger->info, "<color=red>AI get game start signal</color>"));
    for (int i = 0; i < 5; ++i) director->Tick(0.05f);
    bus->FireSignal(matchnet::protocol::EndGameSignal{});
    EXPECT_TRUE(director->Roster()->ActiveBots().empty());
    EXPECT_EQ(director->Roster()->Brain(10), nullptr);
    // The end empties the list but leaves the entry on the board, so readers that look it up still
    // find a value.
    EXPECT_TRUE(director->PublicBlackBoard()
                    ->GetClass<PlayerPositions>(AIBlackboardValue::PLAYER_POSITIONS)
                    ->Value.empty());
}

TEST_F(DirectorTest, ARangeResetSendsTheActiveBotsOnTheButtonsPathsAndTheTouchingTeamHome) {
    // The range settings and the path have to exist before Load. Group 0 holds a single path, so
    // only one bot can be sent along one.
    auto* settings = engine::GameObject::Create("Range");
    overrideSettings = core::ShareEngineObject(settings->AddComponent<AIDirectorOverrideSettings>());
    overrideSettings->ThisOverrideType = OverrideType::ShootingRange;
    trajectories = core::ShareEngineObject(settings->AddComponent<TrajectorySettings>());
    auto* path = engine::GameObject::Create("Path")->AddComponent<BotTrajectoryView>();
    trajectories->TrajectoryGroups = {{engine::Ref<BotTrajectoryView>(path)}};
    Load();
    // The range override leaves out the two submodules that a normal match has.
    EXPECT_TRUE(director->Submodules().empty());
    // The x positions are 1 to 4, which is id / 10 for each bot, so the home check below can work
    // out the expected place from the id.
    auto a = Unit(10, 0, shared::protocol::DriverType::Bot, true, false, 1);
    auto b = Unit(20, 1, shared::protocol::DriverType::Bot, true, false, 2);
    auto c = Unit(30, 1, shared::protocol::DriverType::Bot, true, false, 3);
    Unit(40, 1, shared::protocol::DriverType::Bot, false, false, 4);
    EXPECT_FALSE(a->GetData<shared::protocol::BotData>()->ShootAllowed);

    // The first value is the trajectory group, the second the team that touched the button. Group
    // 7 does not exist, and the request is refused before any home is written.
    bus->FireSignal(ResetRangeSignal{7, 0});
    EXPECT_TRUE(
        Has(logger->warnings, "ResetRangeSignal: no trajectory group 7 on this map; nothing is reset"));
    EXPECT_TRUE(director->Roster()->Brain(10)->BlackBoard->IsEmpty(AIBlackboardValue::HOME));

    bus->FireSignal(ResetRangeSignal{0, 0});
    auto board = [&](std::int32_t id) { return director->Roster()->Brain(id)->BlackBoard; };
    for (std::int32_t id : {10, 20, 30, 40})
        EXPECT_EQ(board(id)->GetStruct<engine::Vector3>(AIBlackboardValue::HOME)->x,
                  static_cast<float>(id / 10));
    // Each bot gets a home, but only one gets a path. Bot 10 is of the touching team 0. Bot 20 is
    // the first active bot of the other team and takes the only path. Nothing is left for bot 30,
    // and bot 40 is not run by this device.
    EXPECT_TRUE(board(10)->IsEmpty(AIBlackboardValue::TRAJECTORY));
    ASSERT_NE(board(20)->GetClass<engine::Ref<BotTrajectoryView>>(AIBlackboardValue::TRAJECTORY), nullptr);
    EXPECT_EQ(board(20)->GetClass<engine::Ref<BotTrajectoryView>>(AIBlackboardValue::TRAJECTORY)->Value.get(),
              path);
    EXPECT_TRUE(board(30)->IsEmpty(AIBlackboardValue::TRAJECTORY));
    EXPECT_TRUE(board(40)->IsEmpty(AIBlackboardValue::TRAJECTORY));
}

TEST_F(DirectorTest, UnderHeadlessPlayTheDeadLocalUnitAsksToSpawnAfterTheSpawnTimeout) {
    // The timeout is in milliseconds and Tick takes seconds, so the unit is due after 2 s.
    spawnConfig->SpawnTimeoutMs = 2000;
    Load();
    int intents = 0;
    bus->Subscribe<SpawnIntentSignal>([&](const SpawnIntentSignal&) { ++intents; }, this);
    // Both units have the Bot driver. It is the last argument, which marks the current client's
    // unit, that sets this one apart.
    auto local = Unit(0, 0, shared::protocol::DriverType::Bot, true, true);
    auto bot = Unit(10, 0, shared::protocol::DriverType::Bot);
    auto id = [](const std::shared_ptr<shared::protocol::UnitData>& u) {
        return u->GetData<shared::protocol::IdIntData>();
    };
    bus->FireSignal(DeathLocalSignal{id(local), nullptr, nullptr});
    director->Tick(3);
    EXPECT_EQ(intents, 0) << "off unless headless play is on";

    // The death from before the switch is not made up for: the next three seconds still bring no
    // intent.
    BattleSettings::AutoplayLocalUnit = true;
    bus->FireSignal(DeathLocalSignal{id(bot), nullptr, nullptr});
    director->Tick(3);
    EXPECT_EQ(intents, 0) << "a bot is the spawn requester's";
    bus->FireSignal(DeathLocalSignal{id(local), nullptr, nullptr});
    // 1.5 s is short of the 2 s, and the next tick makes 2.5 s and asks. The third tick shows that
    // one death leads to one intent and not to one on each later tick.
    director->Tick(1.5f);
    EXPECT_EQ(intents, 0);
    director->Tick(1.0f);
    director->Tick(1.0f);
    EXPECT_EQ(intents, 1);
    // Here the unit dies and the match ends before the timeout, so the waiting intent has to be
    // dropped and the count stays at 1.
    bus->FireSignal(DeathLocalSignal{id(local), nullptr, nullptr});
    bus->FireSignal(matchnet::protocol::EndGameSignal{});
    director->Tick(3);
    // This switch is static and would carry over into other tests. It is turned off before the
    // last check, and the checks above are EXPECTs, which do not leave the test early.
    BattleSettings::AutoplayLocalUnit = false;
    EXPECT_EQ(intents, 1) << "none after the end";
}

}  // namespace
}  // namespace fox::battle::ai
