/*
 * Drives the play-state machine purely by firing signals and checks two things after each: the
 * state of the machine and the UI state it selected. The fixture loads the server-state service
 * and then the play-state service, and adds three units that differ in locality, driver and
 * ownership. Tests name units by id: 10 is the local player, 11 a bot run by this client and 20 a
 * remote player. The usual path runs from the spawn screen through preparation to live play, with
 * side trips for death and equipment selection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/match-flow/play-states/GameContextPlayUiStatesService.h"
#include "battle/match-flow/spawn/UnitCompositeData.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"

namespace fox::battle {
namespace {

using shared::protocol::DriverType;

class PlayStatesTest : public core::testing::CoreEngineTest {
protected:
    PlayStatesTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance(ui_);
        auto spawn = std::make_shared<matchnet::match::SpawnConfig>();
        container().RegisterInstance(spawn);
        // Loaded first so that it is already in the container when the play-state service is
        // created.
        state_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            matchnet::GameContextServerStateService>(container());
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameContextPlayUiStatesService>(
                container());
        // The units go straight into the context and the machine still has no state afterwards. A
        // test that needs the creation event fires DataCreatedSignal itself.
        player_ = AddUnit(10, true, DriverType::User, true);
        localBot_ = AddUnit(11, true, DriverType::Bot, false);
        remote_ = AddUnit(20, false, DriverType::User, false);
    }
    ~PlayStatesTest() override { context_->UnloadService(); }

    // The two flags are independent: local means the unit runs on this client, current means it
    // belongs to this player. Bot 11 is local but not current, which lets a test tell the two
    // apart.
    std::shared_ptr<shared::protocol::UnitData> AddUnit(std::int32_t id, bool local, DriverType driver,
                                                        bool current) {
        auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(id),
            std::make_shared<shared::protocol::LocalData>([local] { return local; }),
            std::make_shared<shared::protocol::DriverData>(100, driver),
            std::make_shared<shared::protocol::CurrentClientData>(current)});
        context_->AddData({std::make_shared<UnitCompositeData>(unit)});
        return unit;
    }

    std::string State() const {
        const auto& s = service_->GamePlayStateMachine().CurrentState();
        return s ? s->GetType().Name() : "none";
    }
    std::string Ui() const { return ui_->CurrentState() ? ui_->CurrentState()->GetType().Name() : "none"; }

    // Announces a started match. The same snapshot fills both arguments of the signal, so the
    // start shows only in the flag itself and not as a difference between the two.
    void Start() {
        auto s = std::make_shared<matchnet::protocol::TeamDeathMatchModeSnapshot>();
        s->GameStateSnapshot = std::make_shared<matchnet::protocol::GameStateSnapshot>();
        s->GameStateSnapshot->GameStarted = true;
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>>(
                s, s));
    }
    static std::shared_ptr<shared::protocol::IdIntData> Id(std::int32_t id) {
        return std::make_shared<shared::protocol::IdIntData>(id);
    }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<GameUiService> ui_ = std::make_shared<GameUiService>();
    std::shared_ptr<matchnet::GameContextServerStateService> state_;
    std::shared_ptr<GameContextPlayUiStatesService> service_;
    std::shared_ptr<shared::protocol::UnitData> player_, localBot_, remote_;
};

TEST_F(PlayStatesTest, TheLocalPlayerGoesFromSpawnScreenToPrepareToLive) {
    int intents = 0;
    // The play-state service is what raises these intents, in answer to a created unit. The remote
    // unit leaves the count at 0 and the player's unit brings it to 1.
    bus_->Subscribe<SpawnIntentSignal>([&](const SpawnIntentSignal&) { ++intents; }, this);
    EXPECT_EQ(State(), "none");
    bus_->FireSignal(std::make_shared<DataCreatedSignal>(remote_));
    EXPECT_EQ(intents, 0);
    bus_->FireSignal(std::make_shared<DataCreatedSignal>(player_));
    EXPECT_EQ(intents, 1);
    EXPECT_EQ(State(), "WaitForLocalSpawnClickState");
    EXPECT_EQ(Ui(), "SpawningState");

    // The match has not started yet, so gaining a driver leads to preparation; the start signal
    // then moves the machine on to live play.
    bus_->FireSignal(ChangeDriverSignal{player_});
    EXPECT_EQ(State(), "LocalUnitPrepareState");
    EXPECT_EQ(Ui(), "PrepareMatchState");
    Start();
    EXPECT_EQ(State(), "LocalUnitAliveState");
    EXPECT_EQ(Ui(), "LiveState");
    // Once started, a new driver goes straight to the live panels.
    bus_->FireSignal(SpawnIntentSignal{});
    bus_->FireSignal(ChangeDriverSignal{player_});
    EXPECT_EQ(State(), "LocalUnitAliveState");
}

// A start moves the machine on from preparation, but a player who has not yet spawned must keep
// the spawn screen.
TEST_F(PlayStatesTest, TheStartLeavesTheSpawnScreenInPlace) {
    bus_->FireSignal(SpawnIntentSignal{});
    Start();
    EXPECT_EQ(State(), "WaitForLocalSpawnClickState");
    EXPECT_EQ(Ui(), "SpawningState");
}

TEST_F(PlayStatesTest, DeathShowsTheKilledOrDeadPanelForTheLocalPlayerOnly) {
    struct Case {
        std::int32_t receiver;
        bool killer;
        std::string ui;
    };
    // Unit 10 gets KilledState when a killer is named and DeadState when none is. Bot 11 is local
    // but not current, so its death must not change the panels; neither may that of remote unit 20
    // or of id 99, which does not exist.
    for (const Case& c :
         {Case{10, true, "KilledState"}, Case{10, false, "DeadState"}, Case{11, true, "LiveState"},
          Case{20, false, "LiveState"}, Case{99, false, "LiveState"}}) {
        // Puts the player back to live play, so each case starts from the same state whatever the
        // one before it did.
        bus_->FireSignal(ResurrectSignal{Id(10)});
        ASSERT_EQ(Ui(), "LiveState");
        bus_->FireSignal(DeathLocalSignal{Id(c.receiver), c.killer ? Id(20) : nullptr, nullptr});
        EXPECT_EQ(Ui(), c.ui) << c.receiver << " " << c.killer;
    }
    // Other units' resurrections change nothing.
    bus_->FireSignal(DeathLocalSignal{Id(10), nullptr, nullptr});
    // The player is dead at this point, and only a resurrection carrying id 10 may end that.
    bus_->FireSignal(ResurrectSignal{Id(11)});
    bus_->FireSignal(ResurrectSignal{Id(20)});
    EXPECT_EQ(State(), "LocalUnitIsDiedState");
}

TEST_F(PlayStatesTest, AcceptingTheEquipmentReturnsToTheExactStateBefore) {
    bus_->FireSignal(SpawnIntentSignal{});
    // Keeps the state object itself, so the later comparison checks for the same instance and not
    // merely the same type.
    const auto before = service_->GamePlayStateMachine().CurrentState();
    bus_->FireSignal(EquipmentSelectionIntentSignal{});
    EXPECT_EQ(State(), "InBattleEquipmentSelectionState");
    EXPECT_EQ(Ui(), "SelectEquipmentState");
    // The whole list is compared, so any other info message since the fixture was built would fail
    // here too.
    EXPECT_EQ(logger_->info, std::vector<std::string>{"EquipmentSelectionIntentSignal received"});
    bus_->FireSignal(AcceptEquipmentClickSignal{});
    EXPECT_EQ(service_->GamePlayStateMachine().CurrentState(), before);
    EXPECT_EQ(Ui(), "SpawningState");

    // Accepting with the selection closed is an error that names the state.
    bus_->FireSignal(AcceptEquipmentClickSignal{});
    EXPECT_EQ(logger_->errors,
              std::vector<std::string>{"_GamePlayStateMachine.CurrentState is WaitForLocalSpawnClickState"});
}

TEST_F(PlayStatesTest, NothingMovesThePanelsAfterTheEnd) {
    // Gives the machine a live state to hold on to; without it the final check would compare
    // against no state.
    bus_->FireSignal(ResurrectSignal{Id(10)});
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    // Read after the end signal, so a switch made by the end itself would not count against the
    // four signals below.
    const int switches = ui_->Switches();
    bus_->FireSignal(DeathLocalSignal{Id(10), Id(20), nullptr});
    bus_->FireSignal(SpawnIntentSignal{});
    bus_->FireSignal(ResurrectSignal{Id(10)});
    bus_->FireSignal(EquipmentSelectionIntentSignal{});
    // Counting switches also catches a panel that changed and then changed back, which a
    // comparison of names would miss.
    EXPECT_EQ(ui_->Switches(), switches);
    EXPECT_EQ(State(), "LocalUnitAliveState");
}

}  // namespace
}  // namespace fox::battle
