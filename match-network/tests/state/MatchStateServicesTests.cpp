/*
 * Feeds hand-made team deathmatch snapshots and signals through a signal bus and checks what the
 * battle's state, time and scene config services announce, log and send. The fixture registers
 * their dependencies, subscribes its recorders and then loads the state and time services; the
 * scene config service is loaded per test by LoadSceneConfig, since loading it already sends a
 * report. Announce turns a Phase into a snapshot update, and the services answer on the same bus
 * or through the recording sender. The scene config tests also depend on the state service, which
 * knows whether the server has confirmed the configs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/scene/ControlPointsSceneConfig.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/SpawnpointsSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/state/GameContextServerStateService.h"
#include "match-network/state/MapSpawnGroupsProvider.h"
#include "match-network/state/SceneConfigContextService.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "match-network/state/TimeContextService.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::matchnet {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;
using Updated = SnapshotUpdatedSignal<TeamDeathMatchModeSnapshot>;

// An unset field stands for a value the snapshot does not carry, which is different from false or
// zero. Designated initializers must name the fields in this order.
struct Phase {
    std::optional<bool> sceneConfigs = std::nullopt;
    std::optional<bool> loaded = std::nullopt;
    std::optional<bool> started = std::nullopt;
    std::optional<EndGame> end = std::nullopt;
    std::optional<std::int32_t> start = std::nullopt;
};

// Both records are created even when the phase is empty, so the services see records with absent
// fields and not missing records.
std::shared_ptr<TeamDeathMatchModeSnapshot> Snapshot(const Phase& p) {
    auto s = std::make_shared<TeamDeathMatchModeSnapshot>();
    s->GameStateSnapshot = std::make_shared<GameStateSnapshot>();
    s->GameStateSnapshot->SceneConfigsReceived = p.sceneConfigs;
    s->GameStateSnapshot->ClientsLoaded = p.loaded;
    s->GameStateSnapshot->GameStarted = p.started;
    s->GameStateSnapshot->EndGame = p.end;
    s->TimeSnapshot = std::make_shared<TimeSnapshot>();
    s->TimeSnapshot->GameStartTimestamp = p.start;
    return s;
}

// The battle's state, time and scene config services on one bus, as the battle's list loads them.
class MatchStateTest : public core::testing::CoreEngineTest {
protected:
    MatchStateTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<IMessageSender>(sender_);
        // The clients loaded moment is the start time minus this timeout: 50000 - 5000 = 45000.
        spawn_->SpawnTimeoutMs = 5000;
        container().RegisterInstance(spawn_);
        // The duration is in seconds while timestamps are in milliseconds, so 300 adds 300000 to a
        // start time.
        time_->GameDurationInSeconds = 300;
        container().RegisterInstance(time_);
        // The recorders subscribe before the services are loaded, so a signal fired during loading
        // would be recorded too.
        bus_->Subscribe<ClientsLoadedSignal>(
            [this](const std::shared_ptr<ClientsLoadedSignal>& s) { loaded_.push_back(s->Timestamp); }, this);
        bus_->Subscribe<GameStartedSignal>([this](const std::shared_ptr<GameStartedSignal>&) { ++started_; },
                                           this);
        bus_->Subscribe<EndGameSignal>([this](const EndGameSignal& s) { ends_.push_back(s); }, this);
        bus_->Subscribe<StartTimeDefinedSignal>(
            [this](const std::shared_ptr<StartTimeDefinedSignal>& s) {
                startTimes_.push_back(s->StartTimeStamp);
            },
            this);
        state_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameContextServerStateService>(
                container());
        clock_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<TimeContextService>(container());
    }
    // Unloading happens in the destructor body, while the bus, the logger and the recording
    // vectors that the callbacks write to still exist.
    ~MatchStateTest() override { context_->UnloadService(); }

    // A whole snapshot: the restored difference is the snapshot itself.
    void Announce(const Phase& p) {
        auto s = Snapshot(p);
        bus_->FireSignal(std::make_shared<Updated>(s, s));
    }

    // Registers the match, the spawn groups and the control points first, because the service
    // reads them while loading and sends its report at once. The spawn groups come from the map
    // file on disk; the control point ids come from the caller.
    std::shared_ptr<SceneConfigContextService> LoadSceneConfig(std::uint8_t mode, const std::string& scene,
                                                               std::vector<std::uint8_t> pointIds = {}) {
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameModeIndex = mode;
        container().RegisterInstance(match);
        auto layout = matchnet::match::MapLayout::Read(std::string(FOX_SOURCE_DIR) + "/content/maps", scene);
        container().RegisterInstance<SpawnGroupsProvider>(std::make_shared<MapSpawnGroupsProvider>(layout));
        // The map's own points are dropped, so that a test decides both the ids and their order,
        // and an empty pointIds gives a map without points.
        layout.ControlPoints.clear();
        for (std::uint8_t id : pointIds) layout.ControlPoints.push_back({id, {}, 1.0f});
        container().RegisterInstance(core::ShareEngineObject(ControlPointsSettings::Create(layout)));
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneConfigContextService>(
            container());
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<testing::RecordingLogger> logger_ = std::make_shared<testing::RecordingLogger>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<testing::RecordingMessageSender> sender_ =
        std::make_shared<testing::RecordingMessageSender>();
    std::shared_ptr<matchnet::match::SpawnConfig> spawn_ = std::make_shared<matchnet::match::SpawnConfig>();
    std::shared_ptr<matchnet::match::TimeConfig> time_ = std::make_shared<matchnet::match::TimeConfig>();
    std::shared_ptr<GameContextServerStateService> state_;
    std::shared_ptr<TimeContextService> clock_;
    std::vector<std::int32_t> loaded_;
    int started_ = 0;
    std::vector<EndGameSignal> ends_;
    std::vector<std::int32_t> startTimes_;
};

TEST_F(MatchStateTest, ClientsLoadedOnceWithTheSpawnMomentOnlyOnceTheServerHasTheSceneConfigs) {
    // The clients are reported as loaded, but without the scene config flag nothing may be
    // announced yet.
    Announce({.sceneConfigs = std::nullopt, .loaded = true, .start = 50000});
    EXPECT_TRUE(loaded_.empty());
    EXPECT_FALSE(state_->SceneConfigsReceived());

    Announce({.sceneConfigs = true, .loaded = true, .start = 50000});
    // The repeated snapshot must not announce a second time, so one entry of 45000 is expected
    // below.
    Announce({.sceneConfigs = true, .loaded = true, .start = 50000});
    EXPECT_EQ(loaded_, (std::vector<std::int32_t>{45000}));
    EXPECT_TRUE(state_->PlayersLoaded());
    // The message has to be an ordinary log entry; the next check makes sure it is not raised as
    // an error.
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "Fire players loaded with time stamp 45000"));
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Fire players loaded"));

    Announce({.sceneConfigs = false});
    EXPECT_FALSE(state_->SceneConfigsReceived());  // it follows every snapshot
}

TEST_F(MatchStateTest, ClientsLoadedWithoutAStartTimeCarriesZeroAndTheStartIsAnnouncedOnce) {
    Announce({.sceneConfigs = true, .loaded = true});
    // With no start time the signal carries 0, and the spawn timeout is not subtracted, which
    // would have given -5000.
    EXPECT_EQ(loaded_, (std::vector<std::int32_t>{0}));
    Announce({.sceneConfigs = true, .loaded = true, .started = true});
    // The flag stays set in later snapshots, so the service must react to its first appearance and
    // not to its presence.
    Announce({.sceneConfigs = true, .loaded = true, .started = true});
    EXPECT_EQ(started_, 1);
    EXPECT_TRUE(state_->GameStarted());
}

// Compares each end record with the last one: the repeated timeout is silent, while a new reason
// and winner are announced again. Four snapshots therefore give two signals.
TEST_F(MatchStateTest, EveryChangeOfTheEndRecordIsAnnounced) {
    Announce({.end = EndGame()});  // present but empty: no end
    EXPECT_TRUE(ends_.empty());
    Announce({.end = EndGame(GameEndReason::Timeout, 1)});
    Announce({.end = EndGame(GameEndReason::Timeout, 1)});
    Announce({.end = EndGame(GameEndReason::PointsWin, 0)});
    ASSERT_EQ(ends_.size(), 2u);
    EXPECT_EQ(ends_[0].EndReason, GameEndReason::Timeout);
    EXPECT_EQ(ends_[0].WinnerTeamIndex, 1);
    EXPECT_EQ(ends_[1].EndReason, GameEndReason::PointsWin);
    EXPECT_EQ(ends_[1].WinnerTeamIndex, 0);
    // The service keeps the latest record, here the win of team 0.
    EXPECT_EQ(state_->EndGame()->WinTeam, 0);
}

TEST_F(MatchStateTest, TheFirstStartTimeFixesStartAndEnd) {
    Announce({});
    EXPECT_FALSE(clock_->GameStartTimestamp());
    Announce({.start = 120000});
    // A later start time is ignored, so the end stays at 120000 + 300 * 1000 = 420000 and one
    // start signal is recorded.
    Announce({.start = 130000});
    EXPECT_EQ(clock_->GameStartTimestamp(), 120000);
    EXPECT_EQ(clock_->GameEndTimestamp(), 420000);
    EXPECT_EQ(startTimes_, (std::vector<std::int32_t>{120000}));

    // A difference that leaves the time record out changes nothing; a start near the wrap wraps.
    auto s = Snapshot({});
    bus_->FireSignal(std::make_shared<Updated>(s, std::make_shared<TeamDeathMatchModeSnapshot>()));
    // A game started signal carries its own timestamp and does move the end, unlike the second
    // snapshot above. 2147483647 + 300000 passes the 32-bit limit and comes out as -2147183649,
    // which is the minimum plus 299999.
    bus_->FireSignal(std::make_shared<GameStartedSignal>(std::numeric_limits<std::int32_t>::max()));
    EXPECT_EQ(clock_->GameEndTimestamp(), std::numeric_limits<std::int32_t>::min() + 299999);
    // Start times taken from snapshots wrote no info line, so the single entry belongs to the game
    // started signal.
    ASSERT_EQ(logger_->info.size(), 1u);
    EXPECT_EQ(logger_->info[0], "Game started at: StartTime <b>2147483647</b>. EndTime: <b>-2147183649</b>");
}

TEST_F(MatchStateTest, ATeamDeathmatchReportsItsThreeSpawnGroupsWithItsLogLine) {
    LoadSceneConfig(matchnet::match::GameModeIds::TeamDeathmatch, "Map2");
    auto sent = sender_->Of<TeamDeathMatchSceneConfigLoadedSignal>();
    ASSERT_EQ(sent.size(), 1u);
    // The report must arrive, so it goes out reliably, and it is not looped back to the sending
    // client.
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_FALSE(sender_->sent[0].localSendBack);
    const auto& groups = *sent[0]->config->SpawnPointsSceneConfig->Groups;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0]->Id, 0);
    EXPECT_EQ(groups[1]->DefaultTeam, 1);
    EXPECT_EQ(groups[2]->Id, 2);
    EXPECT_EQ(groups[2]->PointsAmount, 2);
    ASSERT_EQ(logger_->info.size(), 1u);
    // A result of 0 from rfind with start position 0 means the line begins with this text; the
    // config's content in between is left unchecked.
    EXPECT_EQ(logger_->info[0].rfind("Send scene config: {", 0), 0u) << logger_->info[0];
    EXPECT_EQ(logger_->info[0].back(), '!');
}

TEST_F(MatchStateTest, APointCaptureReportsItsControlPointIdsInViewOrder) {
    // The ids are deliberately out of order, so a service that sorted them would fail.
    LoadSceneConfig(matchnet::match::GameModeIds::PointCapture, "Lab", {2, 0, 1});
    auto sent = sender_->Of<PointCaptureSceneConfigLoadedSignal>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0]->config->ControlPointsSceneConfig->ControlPointsIds, (platform::ByteList{2, 0, 1}));
    EXPECT_EQ(sent[0]->config->SpawnpointsSceneConfig->Groups->size(), 2u);
    // Unlike team deathmatch, this mode sends its report without an info line.
    EXPECT_TRUE(logger_->info.empty());
}

TEST_F(MatchStateTest, AMapWithoutControlPointsReportsAnEmptyList) {
    LoadSceneConfig(matchnet::match::GameModeIds::PointCapture, "Lab");
    auto sent = sender_->Of<PointCaptureSceneConfigLoadedSignal>();
    ASSERT_EQ(sent.size(), 1u);
    // The list must be present and empty, not null, so the receiver can tell a map without points
    // from an absent value.
    ASSERT_TRUE(sent[0]->config->ControlPointsSceneConfig->ControlPointsIds.HasValue());
    EXPECT_TRUE(sent[0]->config->ControlPointsSceneConfig->ControlPointsIds->empty());
}

TEST_F(MatchStateTest, OtherModesSendNothing) {
    // Neither value is one of the two modes that have a report. Becoming master is tried as well,
    // because that is the other occasion on which a report could leave.
    for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{3}}) {
        LoadSceneConfig(mode, "Map2");
        bus_->FireSignal(CurrentClientMasterStateChangedSignal{true});
    }
    EXPECT_TRUE(sender_->sent.empty());
}

// The count of sent messages follows the conditions: 1 after loading, still 1 after losing the
// master role, 2 after gaining it, and still 2 once a snapshot has confirmed the configs.
TEST_F(MatchStateTest, TheReportIsSentAgainOnBecomingMasterOnlyWhileTheServerLacksIt) {
    LoadSceneConfig(matchnet::match::GameModeIds::TeamDeathmatch, "Map2");
    bus_->FireSignal(CurrentClientMasterStateChangedSignal{false});
    EXPECT_EQ(sender_->sent.size(), 1u);
    bus_->FireSignal(CurrentClientMasterStateChangedSignal{true});
    EXPECT_EQ(sender_->sent.size(), 2u);
    // The confirmation reaches the scene config service by way of the state service, so this
    // snapshot has to come before the next master signal.
    Announce({.sceneConfigs = true});
    bus_->FireSignal(CurrentClientMasterStateChangedSignal{true});
    EXPECT_EQ(sender_->sent.size(), 2u);
}

}  // namespace
}  // namespace fox::matchnet
