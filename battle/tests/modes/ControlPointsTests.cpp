/*
 * Runs the control point mode against hand-made snapshots and trigger calls, and checks the
 * sounds, signals, messages to the server, views and event log that follow. The service first
 * loads against the top widget and sets its points up only when the client-loaded signal arrives;
 * snapshots before that are ignored. From then on snapshots drive state, cues and views, while
 * trigger entries and exits feed the client's own list of units at each point. A snapshot that
 * carries a population is compared with that list, and differences for local units are reported
 * back. Team 0 is the local side throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/DevConsoleSignals.h"
#include "battle/match-flow/spawn/MapSceneBuilder.h"
#include "battle/modes/control-points/ControlPointsContextService.h"
#include "battle/tests/modes/ModesTestSupport.h"
#include "core/resources/ResourceLoaderService.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "match-network/tests/support/RecordingMessageSender.h"

namespace fox::battle::modes {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;

std::shared_ptr<IControlPointStateDescriptor> Neutral() {
    return std::make_shared<NeutralStateDescriptor>();
}
std::shared_ptr<IControlPointStateDescriptor> Owned(std::uint8_t t) {
    return std::make_shared<OwnedByTeamStateDescriptor>(t);
}
std::shared_ptr<IControlPointStateDescriptor> Captured(std::uint8_t t) {
    return std::make_shared<CapturedByTeamStateDescriptor>(t);
}
// The holder comes first and the attacker second; both are team ids, so swapped arguments would
// still compile.
std::shared_ptr<IControlPointStateDescriptor> Attacked(std::uint8_t holder, std::uint8_t attacker) {
    return std::make_shared<AttackedByTeamStateDescriptor>(holder, attacker);
}

// Sets up three points, a recording sender and listeners that note what the service announces. The
// service itself is loaded by each test, because some need another game mode or no widget.
class ControlPointsTest : public testing::ModesTest {
protected:
    ControlPointsTest() {
        RegisterDamageDataGroups();
        // Index 2 is the mode in which the points are active; the test that uses index 1 expects
        // them switched off.
        match_->GameModeIndex = 2;
        // Fill amounts are points divided by this, so 5 points give 0.05.
        config_->CapturedPointsToFullCapture = 100;
        container().RegisterInstance(config_);
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
        // Registers a prefab built in code under the path the service loads by, so no asset is
        // needed. The view component has to sit on the root object.
        engine().resources().RegisterPrefab(
            "Prefabs/UI/ControlPoints/ControlPointUiTopView",
            [](engine::GameObject& root) { root.AddComponent<ControlPointUiView>(); });
        matchnet::match::MapLayout layout;
        // Centres lie at x = 10, 20 and 30 with a radius of 3, so no two points overlap. Later
        // checks on position and radius use these numbers.
        for (std::uint8_t id : {1, 2, 3}) {
            matchnet::match::MapControlPoint p;
            p.Id = id;
            p.Centre.x = 10.0f * id;
            p.Radius = 3.0f;
            layout.ControlPoints.push_back(p);
        }
        // settings_ is a plain pointer for the tests' use; the container gets its own handle to
        // the same object on the next line.
        settings_ = matchnet::ControlPointsSettings::Create(layout);
        container().RegisterInstance(core::ShareEngineObject(settings_));
        // Subscribed before any service is loaded, so the three lists hold everything announced,
        // in firing order. Tests clear a list when they care only about what follows.
        bus_->Subscribe<ControlPointSoundSignal>(
            [this](const ControlPointSoundSignal& s) { cues_.push_back(s.Id); }, this);
        bus_->Subscribe<PointCapturedSignal>([this](const PointCapturedSignal& s) { captured_.push_back(s); },
                                             this);
        bus_->Subscribe<PrintDevConsoleSignal>(
            [this](const std::shared_ptr<PrintDevConsoleSignal>& s) { console_.push_back(s->Data); }, this);
    }

    // The widget has to exist before the service loads, or the load throws. The signal at the end
    // makes the service create its state for each point, without which snapshot entries are
    // skipped.
    std::shared_ptr<ControlPointsContextService> Load(int discs = 3) {
        AddTopWidget(discs);
        auto service =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<ControlPointsContextService>(
                container());
        bus_->FireSignal(std::make_shared<ClientLoadedSignal>());
        return service;
    }
    // Sends a snapshot with a single entry. The same object is passed for both snapshot arguments,
    // so a change between two calls can be noticed only through what the service remembered
    // itself.
    void Snap(std::uint8_t id, float points, std::shared_ptr<IControlPointStateDescriptor> d,
              std::optional<std::vector<std::int32_t>> population = std::nullopt) {
        auto entry = std::make_shared<ControlPointSnapshot>();
        entry->Id = id;
        entry->CurrentCapturePoints = points;
        entry->ControlPointStateDescriptor = std::move(d);
        // Leaving the population out means "no news", while an empty list means "changed, and
        // nobody is there". The second makes the service check its own list.
        if (population) {
            entry->CPPopulationChanged = true;
            entry->ControlPointPopulation = *population;
        }
        auto snapshot = std::make_shared<PointCaptureModeSnapshot>();
        snapshot->ControlPoints = std::vector<std::shared_ptr<ControlPointSnapshot>>{entry};
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>>(snapshot, snapshot));
    }
    // Returns null for an id that has no view. Enter and Exit use the result directly, so they may
    // be called only with ids from the layout.
    engine::GameObject* Trigger(std::uint8_t id) {
        for (auto* v : settings_->ControlPointsLevelViews())
            if (v->Id == id) return v->gameObject();
        return nullptr;
    }
    // Calls the trigger's callback directly, so no physics step or real overlap is needed.
    void Enter(std::uint8_t id, const testing::ModeUnit& u) {
        Trigger(id)->GetComponent<TriggerView>()->OnEnter(u.root);
    }
    void Exit(std::uint8_t id, const testing::ModeUnit& u) {
        Trigger(id)->GetComponent<TriggerView>()->OnExit(u.root);
    }
    // Lists the messages of one type as pairs of point id and unit id, in the order they were
    // sent.
    template <class T>
    std::vector<std::pair<int, int>> Sent() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& s : sender_->Of<T>()) out.emplace_back(s->ControlPointId, s->UnitId->Id);
        return out;
    }
    // Counts only state changes in the point's log, which also holds other kinds of event. A point
    // without a log counts as zero.
    int StateChanges(const ControlPointsContextService& s, std::uint8_t id) const {
        int n = 0;
        if (const auto* events = s.EventsOf(id))
            for (const auto& e : *events) n += dynamic_cast<const CPStateChanged*>(e.get()) != nullptr;
        return n;
    }

    std::shared_ptr<matchnet::match::ControlPointsConfig> config_ =
        std::make_shared<matchnet::match::ControlPointsConfig>();
    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    matchnet::ControlPointsSettings* settings_ = nullptr;
    std::vector<std::string> cues_;
    std::vector<PointCapturedSignal> captured_;
    std::vector<std::string> console_;
};

TEST_F(ControlPointsTest, ACaptureRunCuesStartAndPauseOnceEach) {
    auto service = Load();
    Snap(1, 10, Owned(0));
    EXPECT_EQ(StateChanges(*service, 1), 1);
    EXPECT_EQ(cues_, (std::vector<std::string>{"ControlPoint_CaptureStart"}));
    // Equal points are not rising, so the capture pauses. The drop to 5 afterwards is silent
    // because the run is already paused: a cue marks a change of direction, not each snapshot.
    Snap(1, 10, Owned(0));
    EXPECT_EQ(cues_.back(), "ControlPoint_CapturePause");
    Snap(1, 5, Owned(0));
    EXPECT_EQ(cues_.size(), 2u);
    const PointCaptureState& s = service->GetControlPointStatusInfo().at(1);
    // A paused capture keeps the same state and team; only the points and the fill follow the
    // snapshot.
    EXPECT_EQ(s.State, PointState::InCapture);
    EXPECT_EQ(s.Team, std::optional<std::uint8_t>(0));
    EXPECT_FLOAT_EQ(s.Points, 5);
    EXPECT_FLOAT_EQ(service->ViewDataOf(1)->ControlPointsFillAmount, 0.05f);
    // Points rising again start a new run.
    Snap(1, 20, Owned(0));
    EXPECT_EQ(cues_.back(), "ControlPoint_CaptureStart");
}

// An attack wears the holder's points down, so the cues are the reverse of a plain capture: points
// that do not rise mean progress, and rising points mean a pause. Going from 100 to 100 therefore
// starts the run, and 110 pauses it.
TEST_F(ControlPointsTest, AttackedRecordsTheAttackerAndEqualPointsCountAsNotRising) {
    auto service = Load();
    Snap(2, 100, Captured(0));
    cues_.clear();
    Snap(2, 100, Attacked(0, 1));
    EXPECT_EQ(cues_, (std::vector<std::string>{"ControlPoint_CaptureStart"}));
    // The team recorded is the attacker, 1, and not the holder, 0, who still owns the points.
    EXPECT_EQ(service->GetControlPointStatusInfo().at(2).Team, std::optional<std::uint8_t>(1));
    Snap(2, 110, Attacked(0, 1));
    EXPECT_EQ(cues_.back(), "ControlPoint_CapturePause");
}

TEST_F(ControlPointsTest, TheFinishCueSoundsOnceWhileTheSignalFiresForEveryEntry) {
    auto service = Load();
    Snap(1, 100, Captured(1));
    ASSERT_EQ(captured_.size(), 1u);
    EXPECT_EQ(captured_[0].newOwner, std::optional<std::int32_t>(1));
    EXPECT_EQ(captured_[0].Index, 1);
    EXPECT_EQ(cues_, (std::vector<std::string>{"ControlPoint_CaptureFinish_Enemies"}));
    // The same holder again, now with a population: the signal fires a second time, but the sound
    // does not repeat. Listeners to the signal must therefore cope with duplicates.
    Snap(1, 100, Captured(1), std::vector<std::int32_t>{});
    EXPECT_EQ(captured_.size(), 2u);
    EXPECT_EQ(cues_.size(), 1u);
    // A change of holder is a new capture.
    Snap(1, 100, Captured(0));
    EXPECT_EQ(cues_.back(), "ControlPoint_CaptureFinish_Allies");
}

TEST_F(ControlPointsTest, NeutralCuesFollowWhoseRunEnded) {
    struct Case {
        std::shared_ptr<IControlPointStateDescriptor> before;
        std::vector<std::string> cues;
    };
    // The suffix names the side that gains when a point falls back to neutral. With team 1
    // capturing or holding, the local side gains and the cue is Allies; with team 0 it is Enemies.
    // A jump straight from Captured, or from Neutral, has no run to end and stays silent.
    const Case cases[] = {
        {Owned(1), {"ControlPoint_BecomesNeutral_Allies"}},
        {Owned(0), {"ControlPoint_BecomesNeutral_Enemies"}},
        {Attacked(1, 0), {"ControlPoint_BecomesNeutral_Allies"}},
        {Attacked(0, 1), {"ControlPoint_BecomesNeutral_Enemies"}},
        {Captured(0), {}},
        {Neutral(), {}},
    };
    auto service = Load();
    std::uint8_t id = 1;
    for (const Case& c : cases) {
        Snap(id, 50, c.before);
        // Drops the cues and signals of the preparing snapshot, so that only the turn to neutral
        // is judged.
        cues_.clear();
        captured_.clear();
        Snap(id, 0, Neutral());
        EXPECT_EQ(cues_, c.cues) << dynamic_cast<const rt::Object&>(*c.before).ToString();
        // The signal is sent even in the silent cases, with an empty owner to say that nobody
        // holds the point.
        ASSERT_EQ(captured_.size(), 1u);
        EXPECT_FALSE(captured_[0].newOwner.has_value());
        // Steps through 1, 2, 3 and back to 1, since 3 % 3 + 1 = 1. Six cases share three points,
        // and each reused point was left neutral by its earlier case.
        id = static_cast<std::uint8_t>(id % 3 + 1);
    }
}

TEST_F(ControlPointsTest, OnlyLocalUnitsAreReportedAndARepeatedEnterSendsNothing) {
    auto service = Load();
    testing::ModeUnit mine(10, 0, true), remote(20, 1, false);
    Create(mine);
    Create(remote);
    std::vector<std::int32_t> notified;
    // Records -1 for a signal without data, so an unexpected one would show up in the list instead
    // of being missed.
    bus_->Subscribe<ControlPointProgressSignal>(
        [&](const ControlPointProgressSignal& s) { notified.push_back(s.Data ? s.Data->Id : -1); }, this);
    Enter(1, mine);
    // The unit is already listed at the point, so neither a message nor a progress signal follows.
    // The remote unit and the crate, which is no unit at all, are ignored as well.
    Enter(1, mine);
    Enter(1, remote);
    Trigger(1)->GetComponent<TriggerView>()->OnEnter(engine::GameObject::Create("Crate"));
    EXPECT_EQ(Sent<UnitControlPointEnterSignal>(), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(*service->PlayersAt(1), (std::vector<std::int32_t>{10}));
    Exit(1, mine);
    EXPECT_EQ(Sent<UnitControlPointExitSignal>(), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_TRUE(service->PlayersAt(1)->empty());
    // One notice for the entry and one for the exit, both naming unit 10.
    EXPECT_EQ(notified, (std::vector<std::int32_t>{10, 10}));
    // Entries and exits must arrive, so they go out as reliable, and they are not looped back to
    // this client.
    for (const auto& s : sender_->sent) {
        EXPECT_TRUE(s.reliable);
        EXPECT_FALSE(s.localSendBack);
    }
}

TEST_F(ControlPointsTest, ADeathClearsTheUnitFromEveryPointThatListsIt) {
    auto service = Load();
    testing::ModeUnit mine(10, 0, true), other(11, 0, true);
    Create(mine);
    Create(other);
    Enter(1, mine);
    Enter(2, mine);
    Enter(3, other);
    // Forgets the entry messages, leaving only what the death causes.
    sender_->sent.clear();
    // No exit trigger is called for the dead unit, so the service itself must go through its
    // lists. It sends one exit per point that held unit 10, and point 3 with unit 11 stays as it
    // was.
    bus_->FireSignal(DeathLocalSignal{std::make_shared<IdIntData>(10), nullptr, nullptr});
    EXPECT_EQ(Sent<UnitControlPointExitSignal>(), (std::vector<std::pair<int, int>>{{1, 10}, {2, 10}}));
    EXPECT_TRUE(service->PlayersAt(1)->empty());
    EXPECT_TRUE(service->PlayersAt(2)->empty());
    EXPECT_EQ(*service->PlayersAt(3), (std::vector<std::int32_t>{11}));
    // Once the mode unloads its points' triggers report to nobody.
    service->UnloadService();
    sender_->sent.clear();
    Enter(1, other);
    EXPECT_TRUE(sender_->sent.empty());
    // No stale entry is left to be re-told later.
    mine.death->IsDead = false;
    Snap(2, 0, Neutral(), std::vector<std::int32_t>{});
    EXPECT_TRUE(Sent<UnitControlPointEnterSignal>().empty());
}

// The snapshot claims units 10 and 20, while the client has 11 and 12 inside. Local unit 10 is not
// there, so an exit is sent; 11 is there but missing from the snapshot, so an enter is sent. Unit
// 20 is remote and not this client's to correct.
TEST_F(ControlPointsTest, ThePopulationIsCorrectedFromTheClientsOwnView) {
    auto service = Load();
    testing::ModeUnit outside(10, 0, true), inside(11, 0, true), dead(12, 0, true), remote(20, 1, false);
    for (auto* u : {&outside, &inside, &dead, &remote}) Create(*u);
    Enter(1, inside);
    Enter(1, dead);
    // Only the flag is set and no death signal is fired, so unit 12 stays listed at the point. It
    // is skipped when entries are re-told, yet still appears in PlayersAt.
    dead.death->IsDead = true;
    sender_->sent.clear();
    Snap(1, 0, Neutral(), std::vector<std::int32_t>{10, 20});
    EXPECT_EQ(Sent<UnitControlPointExitSignal>(), (std::vector<std::pair<int, int>>{{1, 10}}));
    EXPECT_EQ(Sent<UnitControlPointEnterSignal>(), (std::vector<std::pair<int, int>>{{1, 11}}));
    EXPECT_EQ(*service->PlayersAt(1), (std::vector<std::int32_t>{11, 12}));
    // The correction is the newest entry in the log and holds just the ids that were reported,
    // without the dead or the remote unit.
    const auto* correction = dynamic_cast<const CPPopulationCorrected*>(service->EventsOf(1)->back().get());
    ASSERT_NE(correction, nullptr);
    EXPECT_EQ(correction->RemovedIds, (std::vector<std::int32_t>{10}));
    EXPECT_EQ(correction->AddedIds, (std::vector<std::int32_t>{11}));
}

// Points are named by letter, A for id 1 onwards. The report prints one block per logged event,
// oldest first: the neutral start without players, unit 10 entering, then the capture with that
// unit still present.
TEST_F(ControlPointsTest, TheConsoleReportsAPointsLogAndListsTheNamesOfUnknownOnes) {
    auto service = Load();
    testing::ModeUnit mine(10, 0, true);
    Create(mine);
    Enter(1, mine);
    Snap(1, 10, Owned(0));
    bus_->FireSignal(std::make_shared<DevDropCPLogsSignal>("Z"));
    bus_->FireSignal(std::make_shared<DevDropCPLogsSignal>("A"));
    ASSERT_EQ(console_.size(), 2u);
    EXPECT_EQ(console_[0], "No such point, point names are A B C");
    EXPECT_EQ(console_[1],
              "Point status report: Point A \nPoint status: Neutral without any players\n \n"
              "Point status: Neutral\n with players from team 0: 10\n \n"
              "Point status: InCapture\n with players from team 0: 10\n \n");
}

TEST_F(ControlPointsTest, ViewsFollowTheSnapshotsAndTheMarkerStandsAboveThePoint) {
    auto service = Load();
    auto* disc = root_->ControlPointUiViews[0].get();
    EXPECT_FLOAT_EQ(disc->Color().a, 0.0f);
    EXPECT_FLOAT_EQ(disc->Progress(), 0.0f);
    EXPECT_EQ(disc->_Text->text(), "A");
    auto* level = settings_->ControlPointsLevelViews()[0];
    Snap(1, 50, Owned(0));
    // An unfinished capture does not move the level view, even at half the points; only a finished
    // one does. It goes to -1 for the enemy team, 1 for the local team and back to 0 for neutral.
    EXPECT_FLOAT_EQ(level->NormalizedState(), 0.0f);
    step().StepFrames(5, 0.1);  // half of the fill
    // Arrives while the first fill is still running, so the two animations would compete if the
    // older one were not given up. The 2 s that follow are enough for the new fill to finish.
    Snap(1, 100, Captured(1));
    step().StepFrames(20, 0.1);
    // The new fill took over: the disc ends where the last snapshot says, not the first.
    EXPECT_FLOAT_EQ(disc->Progress(), 1.0f);
    EXPECT_FLOAT_EQ(level->NormalizedState(), -1.0f);
    Snap(1, 100, Captured(0));
    EXPECT_FLOAT_EQ(level->NormalizedState(), 1.0f);
    Snap(1, 0, Neutral());
    EXPECT_FLOAT_EQ(level->NormalizedState(), 0.0f);

    auto* marker = engine::GameObject::Find("MarkerProvider for CP 3");
    ASSERT_NE(marker, nullptr);
    // Point 3 has its centre at x = 3 * 10, and the marker is raised to y = 4.
    EXPECT_FLOAT_EQ(marker->transform()->position().x, 30.0f);
    EXPECT_FLOAT_EQ(marker->transform()->position().y, 4.0f);
    // Compares pointers: the marker must hold the service's own view data, not a copy, to follow
    // its later changes.
    EXPECT_EQ(marker->GetComponent<ControlPointMarkerProvider>()->ControlledData, service->ViewDataOf(3));
    EXPECT_FLOAT_EQ(service->ViewDataOf(3)->ControlPointRadius, 3.0f);
}

TEST_F(ControlPointsTest, WithoutTheWidgetTheLoadFailsAndOtherModesSwitchThePointsOff) {
    // AddTopWidget has not been called, so the load has no panel to find. It logs one error and
    // throws.
    EXPECT_THROW(
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ControlPointsContextService>(
            container()),
        std::runtime_error);
    EXPECT_EQ(logger_->errors, (std::vector<std::string>{"Cant find control point panel"}));

    // In a mode without control points the load succeeds but hides the listed scene objects and
    // the top widget. No point state is created, even though Load fires the client-loaded signal.
    match_->GameModeIndex = 1;
    // A lamp the point lists (the scene's own list; the children's markers are taken when it wakes).
    auto* lamp = engine::GameObject::Create("Lamp", settings_->ControlPointsLevelViews()[0]->transform());
    settings_->ControlPointsLevelViews()[0]->_ViewsToDisable.emplace_back(lamp);
    auto service = Load();
    EXPECT_FALSE(lamp->activeSelf());
    EXPECT_FALSE(root_->gameObject()->activeSelf());
    EXPECT_TRUE(service->GetControlPointStatusInfo().empty());
}

TEST_F(ControlPointsTest, TheMapsPointsGetCapsuleTriggersOfTheirRadius) {
    matchnet::match::MapLayout layout;
    matchnet::match::MapControlPoint p;
    p.Id = 7;
    p.Radius = 6.0f;
    layout.ControlPoints.push_back(p);
    // Builds the scene from the layout alone, without the fixture's settings, so the id and radius
    // can come only from this one point.
    MapScene scene = MapSceneBuilder::Build(layout);
    ASSERT_TRUE(scene.ControlPoints);
    ASSERT_EQ(scene.ControlPoints->ControlPointsLevelViews().size(), 1u);
    auto* view = scene.ControlPoints->ControlPointsLevelViews()[0];
    auto* trigger = view->GetComponent<TriggerView>();
    ASSERT_NE(trigger, nullptr);
    auto* capsule = dynamic_cast<engine::CapsuleCollider*>(trigger->Collider.get());
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->isTrigger());
    auto data = std::make_shared<ControlPointViewData>(7, "A");
    // Constructing the controller is the step under test: it copies the point's radius into the
    // view data, which was made with just an id and a name. 6 is the layout's radius.
    ControlPointMarkerController marker(data, view, 0);
    EXPECT_FLOAT_EQ(data->ControlPointRadius, 6.0f);
}

TEST_F(ControlPointsTest, EntriesBeforeSetUpAndOfUnknownPointsAreSkipped) {
    // Repeats the steps of Load without its final signal, to catch the service after loading but
    // before its points are set up.
    AddTopWidget(3);
    auto service =
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<ControlPointsContextService>(
            container());
    Snap(1, 10, Owned(0));
    EXPECT_TRUE(service->GetControlPointStatusInfo().empty());
    int loaded = 0;
    // Subscribed before the signal is fired, because the announcement is made while that signal is
    // being handled.
    bus_->Subscribe<ControlPointsLoaded>([&](const ControlPointsLoaded&) { ++loaded; }, this);
    bus_->FireSignal(std::make_shared<ClientLoadedSignal>());
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(service->GetControlPointStatusInfo().size(), 3u);
    // The layout has no point 9. Its entry must not create state or sound a cue, although the same
    // snapshot for a known point would do both.
    Snap(9, 10, Owned(0));
    EXPECT_TRUE(cues_.empty());
    // The kills view shares the top widget with the points and is hidden in this mode.
    EXPECT_FALSE(widget_->GetView<KillsToWinView>()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fox::battle::modes
