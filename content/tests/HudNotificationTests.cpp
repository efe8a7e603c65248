/*
 * Drives the notification panel, its progress bars and the achievement banners with signals on one
 * shared bus, then reads the result back from the views' text, alpha and position. The base
 * fixture builds the services, loads the canvas and announces a single local unit, at which point
 * the panel's controller exists. A test then either fires a signal or writes to the unit's data
 * objects, which the fixture and the unit share, and steps the clock frame by frame. Nothing on
 * screen moves between steps, so the order of write, step and check matters throughout. Two
 * derived fixtures add a control point and the achievement service to the same base.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/common/modes/ControlPointModel.h"
#include "battle/common/signals/BattleSignals.h"
#include "battle/common/signals/ControlPointSignals.h"
#include "battle/common/signals/DeathSignals.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/ReloadLogic.h"
#include "battle/hud/notifications/AchievementContextService.h"
#include "battle/hud/notifications/NotificationPanelUiContextService.h"
#include "content/prefabs/BattlePrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/DataListeningContextService.h"
#include "core/tests/CoreEngineTest.h"
#include "core/ui/PanelsContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/prewarm/processors/AchievementPreWarmProcessor.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/controlpoints/AttackedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/signals/AchievementNetworkSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/MaxHealthData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/UnitData.h"

// The battle's notification panel, its subscribers and bars, and the achievement banners, on the
// shipped canvas and templates and the stepped clock.
namespace fox::content {
namespace {

using namespace battle::hud;
using shared::protocol::PointType;
// Id of the one unit the fixture creates. Signals must carry it to reach the controller; tests use
// kLocal + 10, so 17, for a unit that must be ignored.
constexpr std::int32_t kLocal = 7;
// Seconds in one step: 30 steps make a second, so a time given to RunFor or Watch is exact to
// about one frame. The checks keep a few frames' distance from the moments they test.
constexpr double kNotificationFrame = 1.0 / 30.0;

// A notification with its own text, layer and duration.
class NamedNote final : public NotificationData {
public:
    NamedNote(std::string name, float duration, LayerType layer = LayerType::Bottom)
        : NotificationData({}), name_(std::move(name)), layer_(layer) {
        set_Duration(duration);
    }
    LayerType Layer() const override { return layer_; }
    // The given name comes out as the text on screen, so tests compare BottomText with the very
    // string they passed in.
    std::string NotificationNamePath() const override { return name_; }

private:
    std::string name_;
    LayerType layer_;
};

// Reload logic that reports a length and does nothing else. Its hooks are empty, so it neither
// refills the clip nor ends the reload; a test has to move the state machine on by itself.
class ReloadForSeconds final : public rt::Object, public battle::weapons::IReloadLogic {
    FOX_INLINE_CLASS(ReloadForSeconds, "Tests.ReloadForSeconds", rt::Object, battle::weapons::IReloadLogic)
public:
    explicit ReloadForSeconds(float seconds) : seconds_(seconds) {}
    void OnEnter() override {}
    void Execute() override {}
    void ExecuteLate() override {}
    void ExecuteFixed() override {}
    void OnExit() override {}
    float Duration() const override { return seconds_; }

private:
    float seconds_;
};

// Base fixture. googletest builds a new one for each test, so the queue, the unit and the bus
// start fresh. The constructor fills the container, and SetUp loads the services that draw on it,
// so a new dependency belongs in the constructor or ahead of the Load calls.
class NotificationHudTest : public core::testing::CoreEngineTest {
protected:
    // The members used here are declared further down with initialisers, and those run before this
    // body, so bus_, logger_ and the rest already exist when they are registered.
    NotificationHudTest() {
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterBattlePrefabs(engine().resources());
        auto& c = *game_;
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(bus_);
        c.RegisterInstance(context_);
        c.RegisterInstance<core::ILogger>(logger_);
        c.RegisterInstance(ui_);
        c.RegisterInstance<core::IResourceLoaderService>(loader_);
        match_->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>{
            std::make_shared<matchnet::match::ClientData>()};
        c.RegisterInstance(match_);
        // One scene object carries both the coroutine executor and the event provider.
        // AddComponent gives a raw pointer, which ShareEngineObject wraps for registration.
        auto* host = engine::GameObject::Create("Routines");
        c.RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(host->AddComponent<core::CoroutineExecutor>()));
        c.RegisterInstance(core::ShareEngineObject(host->AddComponent<core::UnityEventProvider>()));
        // The link goes both ways: game_ gets the base fixture's container as its parent, and that
        // container can in turn hand out game_.
        game_->ParentContainer = container_;
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(game_);
    }
    ~NotificationHudTest() override {
        // The time scale is static engine state and not part of the fixture. Resetting it here
        // covers a test that changed it, even one that returned early from a failed assertion.
        engine::Time::set_timeScale(1.0f);
        // The destructor body runs before the fixture's members are destroyed, so the bus, the
        // panels and the unit still exist while the services unload.
        context_->UnloadService();
    }

    // The order counts: panels first, then the two services, then the unit's data, and last the
    // signal that announces the unit. A fatal assertion failing here keeps googletest from running
    // the test body.
    void SetUp() override {
        auto* canvas = loader_->LoadResourceOnScene<core::PanelsContainer>("Prefabs/UI/Builds/GameCanvas",
                                                                           nullptr, false);
        ASSERT_NE(canvas, nullptr);
        for (const auto& panel : canvas->Views)
            if (panel) ui_->AddPanel(panel.get());
        Load(std::make_shared<core::DataListeningContextService>());
        Load(service_);
        auto gun = std::make_shared<shared::protocol::GunGamePlayData>();
        // ammo_ points at the gun's own ammunition object, so a later write such as InClip = 3
        // changes the equipped weapon directly. The full clip of 30 keeps the low ammo warning
        // quiet until a test lowers it.
        ammo_ = gun->Ammunition;
        ammo_->ClipSize = 30;
        ammo_->InClip = 30;
        auto weapon = std::make_shared<matchnet::protocol::WeaponConstructData>(
            std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{gun}),
            matchnet::protocol::ItemList{});
        equipment_->SetActiveItem(weapon);
        // Low ammo is reported while idle or running, so idling from the start lets a test trigger
        // it by changing the clip alone.
        machine_->ChangeState<battle::weapons::IdleState>();
        auto state = std::make_shared<shared::protocol::StateData>();
        // The getter holds its own shared reference to the machine and does not depend on the
        // fixture pointer. It returns the same machine each time, so a ChangeState in a test is
        // visible through the unit.
        state->SetDataMachine([machine = machine_] { return std::shared_ptr<rt::Object>(machine); });
        shared::protocol::MaxHealthEquipmentMapData::MapType max;
        // Maximum health is 100, the figure SetLowHealth reckons with; change both together.
        max.Add(0, std::make_shared<shared::protocol::MaxHealthData>(100.0f, 0.0f));
        unit_ = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
            std::make_shared<shared::protocol::IdIntData>(kLocal),
            std::make_shared<shared::protocol::CurrentClientData>(true), state, health_,
            std::make_shared<shared::protocol::MaxHealthEquipmentMapData>(std::move(max), 0), death_,
            equipment_});
        // The signal makes the panel service create its controller within the call itself: the
        // check below runs without a frame in between.
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit_));
        ASSERT_NE(service_->Controller(), nullptr);
    }

    template <class S>
    void Load(std::shared_ptr<S> service) {
        // S is deduced from the pointer's static type, so a service is registered under its
        // concrete class.
        core::ServiceInitializationExtensions::RegisterAndLoadService<S>(*game_, service);
    }
    // Needs a live controller, which SetUp has asserted. The view is looked up anew on each call,
    // so callers read its current state.
    const NotificationViewData& Layer(NotificationLayerType layer) const {
        return *service_->Controller()->ViewOf(layer);
    }
    std::string BottomText() const { return Layer(NotificationLayerType::Bottom).TextView->_Text->text(); }
    // Half alpha is the dividing line: a fading panel counts as shown until it is more than
    // halfway out, so one fade gives one change and not a string of intermediate states.
    bool Shown(NotificationLayerType layer) const {
        return Layer(layer).CanvasGroupView->CanvasGroup()->alpha() > 0.5f;
    }
    // The optional check is stored with the record and asked when its turn comes, so whatever it
    // captures by reference must outlive the stepping. Leaving it empty means no condition.
    void Notify(const std::shared_ptr<NotificationData>& record, std::function<bool()> check = {}) {
        bus_->FireSignal(NotificationGamePlaySignal{std::make_shared<shared::protocol::IdIntData>(kLocal),
                                                    record, std::move(check)});
    }
    // Steps `seconds` of unscaled time and returns the bottom layer's texts as they showed, in order.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> seen;
        for (double t = 0; t < seconds; t += kNotificationFrame) {
            step().Step(kNotificationFrame);
            const std::string text = Shown(NotificationLayerType::Bottom) ? BottomText() : "-";
            // Equal neighbours collapse: frames reading A, A, -, -, B are returned as A, -, B. The
            // sample follows the step, so the state before the first step is not recorded, and the
            // list tells the order of texts but not how long each lasted.
            if (seen.empty() || seen.back() != text) seen.push_back(text);
        }
        return seen;
    }
    // Takes the share of health left and stores the damage: 0.3 gives 100 * 0.7 = 70 damage, and
    // 1.0 gives none, a full recovery.
    void SetLowHealth(float share) { health_->HealthDamage = 100.0f * (1.0f - share); }

    std::shared_ptr<core::GameContainer> game_ = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<battle::GameUiService> ui_ = std::make_shared<battle::GameUiService>();
    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<NotificationPanelUiContextService> service_ =
        std::make_shared<NotificationPanelUiContextService>();
    std::shared_ptr<battle::weapons::ActionStateMachine> machine_ =
        std::make_shared<battle::weapons::ActionStateMachine>();
    std::shared_ptr<shared::protocol::HealthData> health_ = std::make_shared<shared::protocol::HealthData>();
    std::shared_ptr<shared::protocol::DeathData> death_ = std::make_shared<shared::protocol::DeathData>();
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        equipment_ = std::make_shared<matchnet::protocol::ItemEquipmentData<
            std::shared_ptr<matchnet::protocol::WeaponConstructData>>>();
    // Null until SetUp points it at the gun's ammunition.
    std::shared_ptr<shared::protocol::Ammunition> ammo_;
    // Kept so that a derived fixture can announce the same unit again to a service it loads later.
    std::shared_ptr<shared::protocol::UnitData> unit_;
};

TEST_F(NotificationHudTest, NotificationsOfOneFrameShowInTurnWithASecondBetweenAtAnyTimeScale) {
    for (float scale : {1.0f, 0.5f}) {
        // Three one-second texts with two one-second pauses take 5 s and fit into the 6 s watched.
        // Were the timing scaled, a factor of 0.5 would stretch that to 10 s and C would be
        // missing.
        engine::Time::set_timeScale(scale);
        Notify(std::make_shared<NamedNote>("A", 1.0f));
        Notify(std::make_shared<NamedNote>("B", 1.0f));
        Notify(std::make_shared<NamedNote>("C", 1.0f));
        // The count is taken before any frame has run: all three wait in the queue, the one about
        // to show included.
        EXPECT_EQ(service_->Controller()->QueueSize(), 3u);
        // A for 1 s, the fade and the pause (the text reads "N/A" once faded), B, then C.
        // The first frame is the fade's first.
        const auto seen = Watch(6.0);
        EXPECT_EQ(seen, (std::vector<std::string>{"-", "A", "-", "B", "-", "C", "-"}))
            << "time scale " << scale;
        EXPECT_EQ(BottomText(), "N/A");
        // The second pass reuses the same controller, so the queue has to be empty again before
        // the loop goes round.
        EXPECT_EQ(service_->Controller()->QueueSize(), 0u);
    }
}

// The expected timeline is A from 0 to 1 s, a pause to 2 s, then B from 2 to 4 s. The samples fall
// at 0.9, 1.9, 2.2, 3.8 and 4.3 s, on either side of each change.
TEST_F(NotificationHudTest, TheGapsFallWhereTheDurationsEnd) {
    Notify(std::make_shared<NamedNote>("A", 1.0f));
    Notify(std::make_shared<NamedNote>("B", 2.0f));
    step().RunFor(0.9, kNotificationFrame);
    EXPECT_TRUE(Shown(NotificationLayerType::Bottom));
    EXPECT_EQ(BottomText(), "A");
    step().RunFor(1.0, kNotificationFrame);  // 1.9 s: in the pause
    EXPECT_FALSE(Shown(NotificationLayerType::Bottom));
    EXPECT_EQ(BottomText(), "N/A");
    step().RunFor(0.3, kNotificationFrame);  // 2.2 s: B
    EXPECT_EQ(BottomText(), "B");
    step().RunFor(1.6, kNotificationFrame);  // 3.8 s: B still
    EXPECT_TRUE(Shown(NotificationLayerType::Bottom));
    step().RunFor(0.5, kNotificationFrame);
    EXPECT_FALSE(Shown(NotificationLayerType::Bottom));
}

TEST_F(NotificationHudTest, ANotificationWhoseConditionLapsedIsSkippedAndTheNextFollowsASecondLater) {
    bool holds = true;
    Notify(std::make_shared<NamedNote>("A", 1.0f));
    Notify(std::make_shared<NamedNote>("B", 1.0f), [&holds] { return holds; });
    Notify(std::make_shared<NamedNote>("C", 1.0f));
    // B was queued while its condition held, and the condition lapses before its turn. The skipped
    // turn still costs a pause, so C comes at 3 s; the samples at 2.5 and 3.2 s lie on both sides
    // of that.
    holds = false;
    step().RunFor(2.5, kNotificationFrame);
    EXPECT_EQ(BottomText(), "N/A");  // B's turn came at 2 s and passed
    step().RunFor(0.7, kNotificationFrame);
    EXPECT_EQ(BottomText(), "C");
}

TEST_F(NotificationHudTest, AHideEndsTheShownNotificationOnceAndLeavesTheNextItsTime) {
    auto held = std::make_shared<NamedNote>("HELD", 2.0f);
    Notify(held);
    Notify(std::make_shared<NamedNote>("NEXT", 2.0f));
    step().RunFor(0.5, kNotificationFrame);
    // A hide of a record not on screen changes nothing.
    bus_->FireSignal(HideNotificationGamePlaySignal{std::make_shared<shared::protocol::IdIntData>(kLocal),
                                                    std::make_shared<NamedNote>("OTHER", 1.0f)});
    // A shown record keeps its place in the queue until it ends, so HELD and NEXT make two.
    EXPECT_EQ(service_->Controller()->QueueSize(), 2u);
    bus_->FireSignal(
        HideNotificationGamePlaySignal{std::make_shared<shared::protocol::IdIntData>(kLocal), held});
    // It fades; the next shows a second later and keeps its two seconds: the hidden one's timer is gone.
    const auto seen = Watch(4.0);
    // HELD comes first because the first frame of its fade is still above half alpha. Its own end
    // would have fallen at 2 s, while NEXT is on screen.
    EXPECT_EQ(seen, (std::vector<std::string>{"HELD", "-", "NEXT", "-"}));
    EXPECT_EQ(service_->Controller()->QueueSize(), 0u);
}

TEST_F(NotificationHudTest, ANotificationOfAnotherUnitReachesNoController) {
    bus_->FireSignal(NotificationGamePlaySignal{std::make_shared<shared::protocol::IdIntData>(kLocal + 10),
                                                std::make_shared<NamedNote>("X", 1.0f),
                                                {}});
    // No step is needed: a signal for the local unit would have raised the count at once, as the
    // first test shows.
    EXPECT_EQ(service_->Controller()->QueueSize(), 0u);
}

// --- the subscribers --------------------------------------------------------------------------------

TEST_F(NotificationHudTest, LowAmmoFiresAtFortyPercentOfTheClipWhileIdleOrRunning) {
    struct Case {
        std::int32_t clip, left;
        bool running, dead, fires;
    };
    // Forty percent of 30 is 12, so 13 stays quiet and 12 fires: the limit itself counts as low.
    // An empty clip of size 0 must not fire although 0 is no more than 40 percent of 0, and a dead
    // unit gets no warning even with nothing left.
    const Case cases[] = {
        {30, 13, false, false, false}, {30, 12, false, false, true}, {30, 12, true, false, true},
        {0, 0, false, false, false},   {30, 0, false, true, false},
    };
    for (const Case& c : cases) {
        ammo_->ClipSize = c.clip;
        ammo_->InClip = c.left;
        death_->IsDead = c.dead;
        if (c.running) {
            machine_->ChangeState(std::make_shared<battle::weapons::RunState>(nullptr, nullptr, nullptr));
        } else {
            machine_->ChangeState<battle::weapons::IdleState>();
        }
        const auto seen = Watch(0.5);
        const bool fired = std::find(seen.begin(), seen.end(), "LOW AMMO") != seen.end();
        EXPECT_EQ(fired, c.fires) << c.left << " of " << c.clip << (c.dead ? ", dead" : "");
        // Past the refresh and the shown one, before the next case.
        ammo_->InClip = ammo_->ClipSize;
        Watch(6.0);
    }
}

// Seven seconds at 30 health fall short of the eight required, so recovery leaves nothing to show.
// At exactly 40 of 100 the warning appears within 8.5 s, so that limit is inclusive too. The last
// part waits 9 s at 10 health, long enough for a living unit.
TEST_F(NotificationHudTest, LowHealthShowsOnlyAfterEightSecondsOfLowHealthAndNeverForTheDead) {
    SetLowHealth(0.3f);
    step().RunFor(7.0, kNotificationFrame);
    SetLowHealth(1.0f);
    EXPECT_EQ(Watch(3.0), (std::vector<std::string>{"-"}));
    SetLowHealth(0.4f);
    const auto seen = Watch(8.5);
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "LOW HP"}));
    SetLowHealth(1.0f);
    // Lets the warning on screen run out, so it can't appear in the dead unit's list.
    Watch(3.0);
    SetLowHealth(0.1f);
    death_->IsDead = true;
    EXPECT_EQ(Watch(9.0), (std::vector<std::string>{"-"}));
}

TEST_F(NotificationHudTest, AQueuedLowAmmoWhoseClipWasRefilledIsSkipped) {
    Notify(std::make_shared<NamedNote>("FIRST", 1.0f));
    ammo_->InClip = 3;
    step().RunFor(0.2, kNotificationFrame);
    // FIRST is still showing and the low ammo record waits behind it, which makes two.
    EXPECT_EQ(service_->Controller()->QueueSize(), 2u);
    ammo_->InClip = 30;
    // The watch runs from 0.2 to 3.2 s and so covers the low ammo record's turn at about 2 s. Its
    // condition is asked then, finds 30 of 30 and drops it.
    EXPECT_EQ(Watch(3.0), (std::vector<std::string>{"FIRST", "-"}));
}

TEST_F(NotificationHudTest, AReloadShowsReloadingForItsLengthThenLowAmmoFollows) {
    // Two rounds of 30 are low from the start, yet no warning comes ahead of the reload text,
    // because the machine is neither idle nor running.
    ammo_->InClip = 2;
    ammo_->FreeAmmo = 0;
    machine_->ChangeState(std::make_shared<battle::weapons::ReloadState>(
        std::make_shared<ReloadForSeconds>(1.5f), bus_,
        std::make_shared<shared::protocol::IdIntData>(kLocal)));
    step().RunFor(1.5, kNotificationFrame);
    EXPECT_EQ(BottomText(), "RELOADING");
    machine_->ChangeState<battle::weapons::IdleState>();
    const auto seen = Watch(3.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"RELOADING", "-", "LOW AMMO", "-"}));
}

// --- the bars ---------------------------------------------------------------------------------------

class ProgressBarHudTest : public NotificationHudTest {
protected:
    // The signal carries this same object, so the bar picks up later changes to its descriptor and
    // fill on the next frame without another signal. The name ends up in the bar's text, as in
    // "Capturing A".
    std::shared_ptr<battle::modes::ControlPointViewData> point_ =
        std::make_shared<battle::modes::ControlPointViewData>(std::uint8_t{1}, "A");
    // Bars are looked up by the type of the data they follow.
    ProgressBarNotificationController* PointBar() const {
        return service_->Controller()->BarOf(rt::TypeOf<battle::modes::ControlPointViewData>());
    }
    // One signal serves both ways, showing a hidden bar and hiding a shown one, so the result
    // depends on the bar's state before the call. The step lets the bar's frame update run.
    void Toggle() {
        bus_->FireSignal(battle::modes::ControlPointProgressSignal(point_, kLocal));
        step().Step(kNotificationFrame);
    }
    std::string ProgressText() const {
        return Layer(NotificationLayerType::Progress).TextView->_Text->text();
    }
};

TEST_F(ProgressBarHudTest, EachPointSignalTogglesTheBarWhenThePointNeedsIt) {
    using namespace matchnet::protocol;
    point_->AllyTeamId = 0;
    point_->Descriptor = std::make_shared<CapturedByTeamStateDescriptor>(std::uint8_t{0});
    Toggle();
    // A toggle that finds no need for the bar leaves it off, so the next one switches it on rather
    // than off.
    EXPECT_FALSE(PointBar()->IsActive);  // the allies hold it
    point_->Descriptor = nullptr;
    Toggle();
    EXPECT_TRUE(PointBar()->IsActive);
    EXPECT_EQ(ProgressText(), "Capturing A");
    // The cast is unchecked and relies on the bar for ControlPointViewData being this controller.
    // The pointer is used again after two more toggles, so the bar has to outlive being hidden.
    auto* bar = static_cast<ControlPointProgressController*>(PointBar());
    EXPECT_EQ(bar->GetPointState(), NotificationPointState::Ally);
    Toggle();
    EXPECT_FALSE(PointBar()->IsActive);
    point_->Descriptor = std::make_shared<AttackedByTeamStateDescriptor>(std::uint8_t{1}, std::uint8_t{0});
    Toggle();
    EXPECT_TRUE(PointBar()->IsActive);
    EXPECT_EQ(ProgressText(), "Releasing A");
    EXPECT_EQ(bar->GetPointState(), NotificationPointState::Enemy);
}

TEST_F(ProgressBarHudTest, TheBarHidesItselfWhenTheAlliesCompleteTheCaptureAndShowsAgainOnLeaving) {
    Toggle();
    ASSERT_TRUE(PointBar()->IsActive);
    // No signal goes out here: the bar's own frame update sees the allied capture and hides it.
    // That also leaves it switched off, so the single toggle below shows it again.
    point_->Descriptor = std::make_shared<matchnet::protocol::CapturedByTeamStateDescriptor>(std::uint8_t{0});
    step().Step(kNotificationFrame);
    EXPECT_FALSE(PointBar()->IsActive);
    // Leaving: a toggle; a point that needs the bar shows it again.
    point_->Descriptor = nullptr;
    Toggle();
    EXPECT_TRUE(PointBar()->IsActive);
}

TEST_F(ProgressBarHudTest, AFillJumpRestartsTheSmoothingAndATinyChangeDoesNot) {
    Toggle();
    step().StepFrames(10, kNotificationFrame);
    auto* bar = static_cast<ControlPointProgressController*>(PointBar());
    // A jump from the default fill to 0.5 sets a new target and starts the smoothing over. The
    // later move of 0.0005 keeps the target at 0.5 and lets the smoothing run on, so small steady
    // gains don't hold it at its beginning.
    point_->ControlPointsFillAmount = 0.5f;
    step().Step(kNotificationFrame);
    EXPECT_FLOAT_EQ(bar->TargetFill(), 0.5f);
    const float restarted = bar->SmoothingT();
    EXPECT_LT(restarted, 0.02f);
    point_->ControlPointsFillAmount = 0.5005f;
    step().Step(kNotificationFrame);
    EXPECT_FLOAT_EQ(bar->TargetFill(), 0.5f);
    EXPECT_GT(bar->SmoothingT(), restarted);
    const float progress = Layer(NotificationLayerType::Progress).ProgressLine->Progress().Value;
    // The line is still on its way to the target, so it lies strictly between 0 and 0.5.
    EXPECT_GT(progress, 0.0f);
    EXPECT_LT(progress, 0.5f);
}

TEST_F(ProgressBarHudTest, TheImmortalityBarFollowsTheTimeLeftAndHidesAtZero) {
    auto left = std::make_shared<battle::ImmortalityTimeWrapper>();
    bus_->FireSignal(
        battle::ProgressBarNotificationGamePlaySignal<battle::ImmortalityTimeWrapper>(left, kLocal));
    auto* bar = service_->Controller()->BarOf(rt::TypeOf<battle::ImmortalityTimeWrapper>());
    step().Step(kNotificationFrame);
    EXPECT_TRUE(bar->IsActive);
    EXPECT_EQ(ProgressText(), "Immortality");
    left->NormalizedTime = 0.25f;
    step().Step(kNotificationFrame);
    // Unlike the point bar, this one takes the value over unsmoothed: 0.25 is on the line after a
    // single frame.
    EXPECT_FLOAT_EQ(Layer(NotificationLayerType::Progress).ProgressLine->Progress().Value, 0.25f);
    left->NormalizedTime = 0.0f;
    step().Step(kNotificationFrame);
    EXPECT_FALSE(bar->IsActive);
}

TEST_F(ProgressBarHudTest, TheEndOfTheMatchStopsTheBars) {
    Toggle();
    bus_->FireSignal(matchnet::protocol::EndGameSignal{});
    // An allied capture hides a running bar within one frame, as an earlier test shows, so three
    // frames without effect mean the update has stopped.
    point_->Descriptor = std::make_shared<matchnet::protocol::CapturedByTeamStateDescriptor>(std::uint8_t{0});
    step().StepFrames(3, kNotificationFrame);
    // Stopped, not ended by its own condition: the routine no longer runs.
    EXPECT_TRUE(PointBar()->IsActive);
}

// --- the achievements -------------------------------------------------------------------------------

class AchievementHudTest : public NotificationHudTest {
protected:
    // The point values and the loaded banner prefabs have to be in place before the achievement
    // service loads. That service missed the first announcement of the unit, hence the second one
    // at the end.
    void SetUp() override {
        NotificationHudTest::SetUp();
        // Both numbers rise in the same order, HeadShot, Berserk, FirstBlood, which is the order
        // the banners are expected in.
        matchnet::match::PointsValuesConfig::ValuesMap values;
        values.Add(PointType::FirstBlood, matchnet::match::PointData(30, 3));
        values.Add(PointType::HeadShot, matchnet::match::PointData(15, 1));
        values.Add(PointType::Berserk, matchnet::match::PointData(20, 2));
        game_->RegisterInstance(std::make_shared<matchnet::match::PointsValuesConfig>(std::move(values)));
        prewarm_.LoadAll();
        achievements_->UsePreWarm(&prewarm_);
        Load(achievements_);
        bus_->Subscribe<AchievementLocalSignal>(
            [this](const AchievementLocalSignal& s) { local_.push_back(s.AchievementType); }, this);
        bus_->FireSignal(std::make_shared<battle::DataCreatedSignal>(unit_));
    }
    // Puts all grants into one signal, so the list order is the order the service receives them
    // in. The kind is narrowed to one byte, so a made-up kind must stay below 256.
    void Grant(std::vector<std::pair<std::int32_t, PointType>> grants) {
        std::vector<std::shared_ptr<matchnet::protocol::AchievementData>> list;
        for (auto [unit, type] : grants)
            list.push_back(std::make_shared<matchnet::protocol::AchievementData>(
                std::make_shared<shared::protocol::IdIntData>(unit), static_cast<std::uint8_t>(type), 0));
        bus_->FireSignal(std::make_shared<matchnet::protocol::AchievementNetworkSignal>(std::move(list)));
    }
    // The banner titles as they start, stepping `seconds`.
    std::vector<std::string> Banners(double seconds) {
        std::vector<std::string> titles;
        core::AchievementView* last = nullptr;
        for (double t = 0; t < seconds; t += kNotificationFrame) {
            // Looks before stepping, so a banner that is already up when the call starts is listed
            // too. A title is added when the current view differs from the last one; a gap without
            // a banner resets that, so the same view counts again afterwards.
            auto* current = achievements_->CurrentAchievement();
            if (current && current != last) titles.push_back(current->AchievementText->text());
            last = current;
            step().Step(kNotificationFrame);
        }
        return titles;
    }

    // Uses loader_ from the base fixture, which is constructed before the members of this class.
    matchnet::AchievementPreWarmProcessor prewarm_{loader_};
    std::shared_ptr<AchievementContextService> achievements_ = std::make_shared<AchievementContextService>();
    std::vector<std::string> local_;
};

TEST_F(AchievementHudTest, OwnAchievementsShowByPriorityAndAreRepublishedInSignalOrder) {
    Grant({{kLocal, PointType::FirstBlood},
           {kLocal + 10, PointType::Assist},
           {kLocal, PointType::HeadShot},
           {kLocal, PointType::Berserk}});
    // Republishing happens while the signal is handled, before any frame and in the order granted;
    // the grant to unit 17 is left out.
    EXPECT_EQ(local_, (std::vector<std::string>{"FirstBlood", "HeadShot", "Berserk"}));
    EXPECT_EQ(Banners(6.0),
              (std::vector<std::string>{"Common/Achievement/HeadShot", "Common/Achievement/Berserk",
                                        "Common/Achievement/FirstBlood"}));
    EXPECT_EQ(achievements_->Waiting(), 0u);
}

TEST_F(AchievementHudTest, OthersAchievementsAndUnknownKindsShowNothing) {
    Grant({{kLocal + 10, PointType::FirstBlood}});
    // The kind 200 has no entry in the values registered in SetUp, so it is neither republished
    // nor shown, even for the local unit.
    Grant({{kLocal, static_cast<PointType>(200)}});
    EXPECT_TRUE(local_.empty());
    EXPECT_TRUE(Banners(1.0).empty());
}

TEST_F(AchievementHudTest, OnlyTheFirstBannerOfABatchIsAFirstTake) {
    Grant({{kLocal, PointType::HeadShot}, {kLocal, PointType::Berserk}});
    // The first banner is up as soon as the batch arrives, without a step.
    auto* first = achievements_->CurrentAchievement();
    ASSERT_NE(first, nullptr);
    // A first take stays centred through its first half.
    step().RunFor(0.2, kNotificationFrame);
    EXPECT_FLOAT_EQ(first->MyRect->anchoredPosition().x, 0.0f);
    // The next starts 0.5 s after the first slid in, off centre as it slides.
    const auto titles = Banners(0.7);
    auto* second = achievements_->CurrentAchievement();
    ASSERT_NE(second, first);
    // About 0.9 s have passed since the grant, which puts the second banner some 0.4 s into its
    // run. A first take would still be at 0 early on; this one has an offset.
    EXPECT_NE(second->MyRect->anchoredPosition().x, 0.0f);
    EXPECT_EQ(titles.back(), "Common/Achievement/Berserk");
}

}  // namespace
}  // namespace fox::content
