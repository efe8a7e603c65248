/*
 * Runs the battle analytics service against a real set of sample rules and a stepped clock, and
 * checks the records it fires back onto the bus. A test edits the match data, starts its recorders
 * with Record, calls LoadBattle and then fires shots, a match start, a leave or an end. Recorders
 * have to come before LoadBattle, because the battle's start is reported during the load. The
 * fixture passes the start and end signals on to the rules, whose battle count decides what later
 * battles send and measure. The tests at the end check frame-rate measurement and the load time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/common/signals/LeaveSignals.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/weapons/shoot/ShootAnalyticsSignal.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/scenes/LoadingScreenHideSignal.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "services/analytics/BattleAnalyticEventsDataAggregatorService.h"
#include "services/analytics/BattleAnalyticsUpdatableHandler.h"
#include "services/analytics/LoadTimeEvent.h"
#include "shared-logic/data/ExperienceData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/modules/progression/ProgressionModule.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"
#include "shared-logic/tests/modules/inventory/InventoryTestGame.h"

namespace fox::services::analytics::testing {
namespace {

// Hands out the same object on each call, so a test can replace the points in place and the
// service reads the new ones.
class FixedTeamPoints final : public rt::Object, public core::IDataProvider<battle::modes::TeamPointsData> {
    FOX_INLINE_CLASS(FixedTeamPoints, "Services.Tests.FixedTeamPoints", rt::Object,
                     core::IDataProvider<battle::modes::TeamPointsData>)
public:
    std::shared_ptr<battle::modes::TeamPointsData> points = std::make_shared<battle::modes::TeamPointsData>();
    std::shared_ptr<battle::modes::TeamPointsData> Data() const override { return points; }
};

// A battle scope on the sample game's rules: the rules hear the battle's start and end as the client's
// signal router hands them on; no rating, statistics or time service (their values read 0 or Leave).
class BattleAnalyticsTest : public core::testing::CoreEngineTest {
protected:
    BattleAnalyticsTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus);
        container().RegisterInstance<core::GameContext>(context);
        // The engine is a member of the game, so this pointer shares the game's ownership while
        // pointing at the engine. As long as the container holds it, the whole game stays alive.
        container().RegisterInstance<shared::ISharedLogic>(
            std::shared_ptr<shared::ISharedLogic>(game, &game->engine));
        // The start record shows these two indices by name: map 5 as "TimesSquare" and mode 2 as
        // "PointCapture".
        match->GameMapIndex = 5;
        match->GameModeIndex = 2;
        match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>{};
        // One user and two bots, which the start record reports as BotsInMatch 2.
        for (auto driver : {shared::protocol::DriverType::User, shared::protocol::DriverType::Bot,
                            shared::protocol::DriverType::Bot}) {
            auto client = std::make_shared<matchnet::match::ClientData>();
            client->DriverType = driver;
            match->ClientsData->push_back(client);
        }
        container().RegisterInstance(match);
        client->ExperienceData = std::make_shared<shared::protocol::ExperienceData>();
        client->ExperienceData->Level = 3;
        container().RegisterInstance(client);
        // Side 0 comes out as the player's team with 40 points, side 1 as the enemy with 25.
        teamPoints->points->Points = {{0, 40}, {1, 25}};
        container().RegisterInstance<core::IDataProvider<battle::modes::TeamPointsData>>(teamPoints);
        auto* executor = engine::GameObject::Create("Executor")->AddComponent<core::CoroutineExecutor>();
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject<core::ICoroutineExecutor>(executor));
        auto* events = engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        container().RegisterInstance<core::UnityEventProvider>(core::ShareEngineObject(events));
        // Without this relay the rules would not hear of a battle's start and their battle number
        // would not move, so the limits on the first battles could not be tested.
        links_ += bus->SubscribeScoped<shared::BattleStartedSharedLogicSignal>(
            [this](const std::shared_ptr<shared::BattleStartedSharedLogicSignal>& s) { game->Send(s); },
            this);
        links_ += bus->SubscribeScoped<shared::EndBattleSharedLogicSignal>(
            [this](const std::shared_ptr<shared::EndBattleSharedLogicSignal>& s) {
                // The data is noted before the rules get the signal. The size of this list is how
                // the tests count the battle ends reported to the rules.
                ends.push_back(s->BattleEndData);
                game->Send(s);
            },
            this);
    }
    // The service is unloaded first, while the bus links and the context still work. The links go
    // next because their callbacks hold this fixture's address, and all of it happens before the
    // members are destroyed.
    ~BattleAnalyticsTest() override {
        if (service) service->UnloadService();
        links_.Reset();
        context->UnloadService();
    }

    // Call it before LoadBattle, so that the match data is in the container when the service is
    // built.
    void Offline() {
        container().RegisterInstance(
            std::make_shared<matchnet::matchmaker::ClientMatchData>("player", "offline room", true, true));
    }
    void LoadBattle() {
        // The previous battle's service is unloaded before a new one loads, so only one answers
        // the bus at a time. A test plays several battles by calling this repeatedly; the rules
        // keep their counts in between.
        if (service) service->UnloadService();
        service = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            BattleAnalyticEventsDataAggregatorService>(container());
    }
    // Every record of type T fired from now on.
    template <class T>
    std::shared_ptr<std::vector<std::shared_ptr<T>>> Record() {
        // The list is shared between the callback and the test, so it stays valid whichever lets
        // go first. The subscription lasts until the fixture's destructor resets the links.
        auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
        links_ += bus->SubscribeScoped<T>([out](const std::shared_ptr<T>& e) { out->push_back(e); }, this);
        return out;
    }
    std::shared_ptr<shared::ProgressionModule> Progression() {
        return game->engine.GetModule<shared::ProgressionModule>();
    }
    // Fires one shot with one damage entry per pair. A false first value gives an entry with no
    // receiver, meaning that nothing was hit; the other entries all name the same receiver, 7.
    void Shot(const std::vector<std::pair<bool, matchnet::protocol::DamageTarget>>& hits) {
        std::vector<std::shared_ptr<matchnet::protocol::DamageData>> damages;
        for (const auto& [receiver, target] : hits)
            damages.push_back(std::make_shared<matchnet::protocol::DamageData>(
                receiver ? std::make_shared<shared::protocol::IdIntData>(7) : nullptr, 10.0f, 5.0f, 1.0f,
                1.0f, target));
        bus->FireSignal(std::make_shared<battle::weapons::ShootAnalyticsSignal>(damages));
    }
    // Needs a loaded battle and expects the measuring handler to be the last entry. If another
    // type stood there, the cast to a reference would throw std::bad_cast instead of returning
    // null.
    BattleAnalyticsUpdatableHandler& Handler() {
        return dynamic_cast<BattleAnalyticsUpdatableHandler&>(*service->EventsData().back());
    }

    std::shared_ptr<shared::test::InventoryTestGame> game =
        std::make_shared<shared::test::InventoryTestGame>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::match::MatchData> match = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<matchnet::ClientContextDataGroup> client =
        std::make_shared<matchnet::ClientContextDataGroup>();
    std::shared_ptr<FixedTeamPoints> teamPoints = std::make_shared<FixedTeamPoints>();
    std::shared_ptr<BattleAnalyticEventsDataAggregatorService> service;
    std::vector<std::shared_ptr<shared::BattleEndData>> ends;
    rt::ScopedSubscriptions links_;
};

// Each load counts as a start, so four battles give four start and equipment records and the
// number 4. The tech record stops after battle 3.
TEST_F(BattleAnalyticsTest, TheRulesCountEachStartAndOnlyTheFirstThreeBattlesSendTheirTech) {
    // The three recorders are set up once and collect across all four battles, since their links
    // belong to the fixture and not to the service that is swapped in each round.
    auto starts = Record<BattleStartEventSignal>();
    auto techs = Record<BattleRookieEndTechEventSignal>();
    auto equipment = Record<BattleStartEquipmentEventSignal>();
    for (int battle = 1; battle <= 4; ++battle) {
        LoadBattle();
        bus->FireSignal(matchnet::protocol::EndGameSignal());
    }
    ASSERT_EQ(starts->size(), 4u);
    const BattleStartEventSignal& first = *starts->front();
    EXPECT_EQ(first.BattleNumber, 1);
    EXPECT_EQ(first.MatchNumberDay, 1);
    EXPECT_EQ(first.MapId, rt::Nullable<std::string>("TimesSquare"));
    EXPECT_EQ(first.GameMode, rt::Nullable<std::string>("PointCapture"));
    EXPECT_EQ(first.BotsInMatch, 2);
    EXPECT_EQ(first.PlayerLevel, 3);
    EXPECT_EQ(starts->back()->BattleNumber, 4);
    EXPECT_EQ(equipment->size(), 4u);
    ASSERT_EQ(techs->size(), 3u);
    EXPECT_EQ(techs->back()->BattleNumber, 3);
    EXPECT_EQ(Progression()->BattleNumber(), 4);
    // Without a rating the end is a leave: four battles ended, none finished.
    EXPECT_EQ(ends.size(), 4u);
    // BattleNumber counts starts and BattleTotal counts finished battles, which is why one reads 4
    // and the other 0.
    EXPECT_EQ(Progression()->BattleTotal(), 0);
}

// The end runs once: a leave and then the match's end, or two ends, make one battle end and one set of
// records. A leave sends no "RewardReceived".
TEST_F(BattleAnalyticsTest, ALeaveEndsTheBattleOnceWithTheEndRecordsAndNoReward) {
    auto ended = Record<BattleEndEventSignal>();
    auto performance = Record<BattleEndPerformanceEventSignal>();
    auto team = Record<BattleEndTeamPerformanceEventSignal>();
    auto rewards = Record<BattleRewardReceivedEventSignal>();
    LoadBattle();
    // The leave comes first and decides the result. The match end and the second leave find the
    // battle already ended and add nothing, so the lists below hold one entry each.
    bus->FireSignal(battle::ForceLeaveClickSignal{});
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    bus->FireSignal(battle::ForceLeaveClickSignal{});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->MatchResult, static_cast<std::int32_t>(shared::MatchResult::Leave));
    EXPECT_EQ(ends[0]->MapIndex, 5);
    EXPECT_EQ(ends[0]->ModeIndex, 2);
    EXPECT_EQ(ends[0]->Amount, 1);
    ASSERT_EQ(ended->size(), 1u);
    EXPECT_EQ(ended->front()->MatchResult, rt::Nullable<std::string>("Leave"));
    EXPECT_EQ(performance->size(), 1u);
    ASSERT_EQ(team->size(), 1u);
    EXPECT_EQ(team->front()->TeamPoints, 40);
    EXPECT_EQ(team->front()->EnemyPoints, 25);
    auto keys = game->engine.GetModule<shared::KeysModule>();
    auto experience = game->engine.GetModule<shared::ExperienceModule>();
    // Both credits that would complete a reward are scheduled and then run by OnExecuteScheduled.
    // The list still stays empty, so it is the leave that holds the reward back, not a missing
    // credit.
    keys->KeysAdded->Schedule({}, 4, 1);
    experience->ExperienceUpdated->Schedule(30);
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_TRUE(rewards->empty());
}

// The analytics records go out as in an ordinary match, but the end signal to the rules does not,
// and the fixture's list of ends stays empty.
TEST_F(BattleAnalyticsTest, AMatchWithoutAHostSendsTheRecordsButNoBattleEndToTheRules) {
    Offline();
    auto starts = Record<BattleStartEventSignal>();
    auto ended = Record<BattleEndEventSignal>();
    LoadBattle();
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    EXPECT_EQ(starts->size(), 1u);
    EXPECT_EQ(ended->size(), 1u);
    EXPECT_TRUE(ends.empty());
}

// Keys and experience come in either order; the record goes out at the second with both, and keeps the
// level the battle loaded with.
TEST_F(BattleAnalyticsTest, TheRewardGoesOutAtTheSecondCreditWithTheLoadTimeLevel) {
    // Compare the leave test, which schedules the same two credits and gets no reward; here the
    // match ends normally.
    auto rewards = Record<BattleRewardReceivedEventSignal>();
    auto ended = Record<BattleEndEventSignal>();
    LoadBattle();
    client->ExperienceData->Level = 4;  // a level-up during the battle
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    auto keys = game->engine.GetModule<shared::KeysModule>();
    auto experience = game->engine.GetModule<shared::ExperienceModule>();
    experience->ExperienceUpdated->Schedule(30);
    // Scheduling alone delivers nothing; this call runs what is queued. With experience as the
    // only credit so far, the record has to wait.
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_TRUE(rewards->empty());
    keys->KeysAdded->Schedule({}, 4, 1);
    game->engine.OnExecuteScheduled().Invoke();
    ASSERT_EQ(rewards->size(), 1u);
    const BattleRewardReceivedEventSignal& reward = *rewards->front();
    // The two amounts scheduled with the keys, 4 and 1, add up to 5.
    EXPECT_EQ(reward.SoftGained, 5);
    EXPECT_EQ(reward.XPGained, 30);
    // The client's level is 4 by now; 3 is the value taken at load. The end record below keeps 3
    // as well.
    EXPECT_EQ(reward.PlayerLevel, 3);
    EXPECT_EQ(reward.MatchNumberDay, 1);
    EXPECT_EQ(reward.RatingGained, 0);
    ASSERT_EQ(ended->size(), 1u);
    EXPECT_EQ(ended->front()->PlayerLevel, 3);
    // Later credits send nothing more.
    keys->KeysAdded->Schedule({}, 1, 0);
    game->engine.OnExecuteScheduled().Invoke();
    EXPECT_EQ(rewards->size(), 1u);
}

TEST_F(BattleAnalyticsTest, HitsCountPerDamagedUnitAndHeadHitsGiveTheHeadshotFraction) {
    using matchnet::protocol::DamageTarget;
    auto performance = Record<BattleEndPerformanceEventSignal>();
    LoadBattle();
    // Four body shots and one head shot with two hits each give a head share of 0.2, whether
    // counted by shot (1 of 5) or by hit (2 of 10). The entries without a receiver must stay out:
    // counted by hit they would make it 3 of 12, or 0.25.
    for (int i = 0; i < 4; ++i) Shot({{true, DamageTarget::Body}, {true, DamageTarget::Body}});
    Shot({{true, DamageTarget::HeadShot}, {true, DamageTarget::HeadShot}});
    // Nothing hit: no receiver, no hit.
    Shot({{false, DamageTarget::HeadShot}, {false, DamageTarget::Body}});
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    ASSERT_EQ(performance->size(), 1u);
    EXPECT_FLOAT_EQ(performance->front()->HeadshotPercent, 0.2f);
}

// A mode index without a name leaves GameMode without a value, and the start record is still sent.
// The missing enemy points stop only the team record; the performance record and the end for the
// rules still go out.
TEST_F(BattleAnalyticsTest, AModeWithoutANameAndAMissingSideAreSaidAsTheirRecordsAllow) {
    // Both changes come before LoadBattle, since the start record with the mode is made during the
    // load.
    match->GameModeIndex = 5;
    teamPoints->points->Points = {{0, 40}};
    auto starts = Record<BattleStartEventSignal>();
    auto performance = Record<BattleEndPerformanceEventSignal>();
    auto team = Record<BattleEndTeamPerformanceEventSignal>();
    LoadBattle();
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_FALSE(starts->front()->GameMode.HasValue());
    // The hostile side's points are missing: the team record and the rest of the step are skipped.
    EXPECT_EQ(performance->size(), 1u);
    EXPECT_TRUE(team->empty());
    EXPECT_EQ(ends.size(), 1u);
}

TEST(BattleMatchLength, TheServerStampsAreSubtractedAcrossTheirWrap) {
    // The stamps are 32-bit milliseconds that may run past the largest value and go on from the
    // smallest. In the first row 648 ms remain up to the wrap and 352 follow it, so 1000 ms or 1
    // second. In the second, 60,999 ms is cut to 60 seconds, not rounded to 61.
    const struct {
        std::int32_t start, now, seconds;
    } cases[] = {
        {2'147'483'000, -2'147'483'296, 1},
        {1'000, 61'999, 60},
        {-5'000, -1'000, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BattleAnalyticEventsDataAggregatorService::MatchSeconds(c.start, c.now), c.seconds)
            << c.start << " " << c.now;
}

// The measurement, on the stepped clock: frames of the rates given from the match start on.
class PerformanceTest : public BattleAnalyticsTest {
protected:
    // Steps the clock through the given time in frames of 1 / perSecond, so 60 gives frames of
    // about 16.7 ms and 8 gives frames of 125 ms.
    void Frames(double seconds, double perSecond) { step().RunFor(seconds, 1.0 / perSecond); }
    // Loading a battle does not start the measurement; this signal does. Frames stepped before it
    // are not counted.
    void StartMatch() { bus->FireSignal(std::make_shared<matchnet::GameStartedSignal>()); }
};

TEST_F(PerformanceTest, ASteadySixtyFramesGiveSixtyAndNoDrop) {
    LoadBattle();
    StartMatch();
    Frames(10.0, 60.0);
    EXPECT_EQ(Handler().AverageFPS(), 60);
    EXPECT_EQ(Handler().CriticalFPSCount(), 0);
    EXPECT_EQ(Handler().CriticalFPSETime(), 0.0f);
}

TEST_F(PerformanceTest, EightFramesFromTenToThirteenSecondsIsOneDropOfAboutThreeSeconds) {
    LoadBattle();
    StartMatch();
    // The clock may already have moved during setup, so only the time left until second 10 is run.
    // The slow stretch then begins at 10 and ends at 13.
    Frames(10.0 - engine::Time::realtimeSinceStartup(), 30.0);
    Frames(3.0, 8.0);
    // The return to 30 frames closes the drop. Without these seconds it would still be open and
    // would not be counted.
    Frames(5.0, 30.0);
    EXPECT_EQ(Handler().CriticalFPSCount(), 1);
    // The wide tolerance allows for the drop being noticed and closed a little after the frame
    // rate really changes.
    EXPECT_NEAR(Handler().CriticalFPSETime(), 3.0f, 0.75f);
}

// The match ends in the middle of the slow stretch, so the drop never closes and both its count
// and its time stay 0. The slow frames do not prevent an average from being reported.
TEST_F(PerformanceTest, ADropStillOpenAtTheEndCountsNowhere) {
    auto techs = Record<BattleRookieEndTechEventSignal>();
    LoadBattle();
    StartMatch();
    Frames(3.0, 30.0);
    Frames(3.0, 8.0);
    bus->FireSignal(matchnet::protocol::EndGameSignal());
    ASSERT_EQ(techs->size(), 1u);
    EXPECT_EQ(techs->front()->CriticalFPSCount, 0);
    // This field's name has the Cyrillic Ie of its key, while the handler's method is spelled with
    // a Latin E. Typing the Latin letter here would not compile.
    EXPECT_EQ(techs->front()->CriticalFPSЕTime, 0.0f);
    EXPECT_GT(techs->front()->AverageFPS, 0);
}

// Covers two separate reasons for not measuring: no match start in the first battle, and too many
// battles already counted in the fifth.
TEST_F(PerformanceTest, WithoutAMatchStartOrFromTheFourthBattleNothingIsMeasured) {
    LoadBattle();
    Frames(3.0, 60.0);
    EXPECT_EQ(Handler().AverageFPS(), 0);
    EXPECT_EQ(Handler().AveragePing(), 0);
    EXPECT_FALSE(Handler().Measuring());
    // The fourth battle is measured (3 counted before its start), the fifth not.
    for (int battle = 2; battle <= 5; ++battle) LoadBattle();
    // Only the fifth battle's service is loaded by now, so this start reaches a battle past the
    // limit and Measuring stays false.
    StartMatch();
    Frames(3.0, 60.0);
    EXPECT_FALSE(Handler().Measuring());
    EXPECT_EQ(Handler().AverageFPS(), 0);
}

// The second start must not add a second measurement next to the first; the average remains 60 for
// frames run at 60.
TEST_F(PerformanceTest, ASecondMatchStartStartsNoSecondMeasurement) {
    LoadBattle();
    StartMatch();
    StartMatch();
    Frames(5.0, 60.0);
    EXPECT_EQ(Handler().AverageFPS(), 60);
}

// Uses no battle: the event object listens on the bus by itself from its construction on.
TEST_F(BattleAnalyticsTest, OnlyTheFirstLoadingScreenHideSendsTheLoadTime) {
    auto times = Record<TimeToLoadEventSignal>();
    LoadTimeEvent event(bus);
    step().RunFor(2.5);
    bus->FireSignal(core::LoadingScreenHideSignal{});
    step().RunFor(1.0);
    bus->FireSignal(core::LoadingScreenHideSignal{});
    ASSERT_EQ(times->size(), 1u);
    // The time sent is the clock since startup at the first hide, not the time since the event
    // object was made. One more second has run since then, so it is taken off the current reading.
    EXPECT_NEAR(times->front()->Time, engine::Time::realtimeSinceStartup() - 1.0f, 0.05f);
}

}  // namespace
}  // namespace fox::services::analytics::testing
