/*
 * Follows snapshots and end-of-battle signals through the kill feed, the player statistics, the
 * final ranking and the team results screen. The fixtures build on each other: the first loads the
 * statistics service and sends snapshots, the next spawns units into the context and loads the
 * rating service on top of the statistics, and the last counts the updates handed on when a battle
 * closes. The order matters in the rating tests: units are spawned, services loaded, snapshots
 * sent, then the end signal settles result and ranking, and the stand-up signal releases the
 * league and statistic updates. Signals sent in another order are cases of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/signals/LeaveSignals.h"
#include "battle/match-flow/spawn/UnitCompositeData.h"
#include "battle/modes/rating/RatingGameContextService.h"
#include "battle/modes/rating/TeamResultsUIGameContextService.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "battle/tests/modes/ModesTestSupport.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/utils/PlayerNameText.h"
#include "engine/ui/RectTransform.h"
#include "match-network/protocol/events/DefaultEvent.h"
#include "match-network/protocol/events/SuicideEvent.h"
#include "match-network/protocol/events/WeaponKillEvent.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/state/SnapshotUpdatedSignal.h"
#include "shared-logic/signals/EndGamePlayerStatisticSharedLogicSignal.h"
#include "shared-logic/signals/UpdateLeagueScoresSharedLogicSignal.h"
#include "ui/views/UserNameView.h"

namespace fox::battle::modes {
namespace {

using namespace shared::protocol;
using namespace matchnet::protocol;

std::shared_ptr<IdIntData> Id(int id) {
    return std::make_shared<IdIntData>(id);
}

class StatisticsTest : public testing::ModesTest {
protected:
    StatisticsTest() {
        // The executor is a scene component, so it needs an object to live on, and it is wrapped
        // as a shared pointer because the container takes one.
        auto* host = engine::GameObject::Create("Routines");
        container().RegisterInstance<core::ICoroutineExecutor>(
            core::ShareEngineObject(host->AddComponent<core::CoroutineExecutor>()));
        auto* panel = AddPanel<EventPanel>();
        panel->_RootArea = engine::Ref<engine::Transform>(panel->transform());
        // The line template: 30 high.
        engine().resources().RegisterPrefab("Prefabs/UI/Log/EventLog", [](engine::GameObject& root) {
            // The height feeds the layout check in the stacking test, where the older of two lines
            // sits at -(30 + 8) = -38.
            root.AddComponent<engine::RectTransform>()->set_sizeDelta(engine::Vector2(200, 30));
            root.AddComponent<core::EventLogView>();
        });
        container().RegisterInstance<core::IResourceLoaderService>(
            std::make_shared<core::ResourceLoaderService>());
    }
    std::shared_ptr<PlayerStatisticContextService> LoadStatistics() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            PlayerStatisticContextService>(container());
    }
    // An empty argument leaves its field at the default, so the snapshot carries nothing of that
    // kind, which differs from carrying an empty list. This lets a test send ratings alone without
    // touching the feed or the statistics.
    void Snap(std::vector<std::shared_ptr<IEventData>> events,
              std::vector<std::shared_ptr<StatisticsDataSnapshot>> stats = {},
              std::vector<std::shared_ptr<RatingDataSnapshot>> ratings = {}) {
        auto s = std::make_shared<PointCaptureModeSnapshot>();
        if (!events.empty()) {
            // The field must be given a vector first, because the push_back below reaches through
            // it.
            s->EventSnapshot = std::vector<std::shared_ptr<EventSnapshotData>>();
            for (auto& e : events) s->EventSnapshot->push_back(std::make_shared<EventSnapshotData>(e));
        }
        if (!stats.empty()) s->StatisticsSnapshot = stats;
        if (!ratings.empty()) s->RatingDataSnapshots = ratings;
        bus_->FireSignal(std::make_shared<matchnet::SnapshotUpdatedSignal<PointCaptureModeSnapshot>>(s, s));
    }
    static std::shared_ptr<StatisticsDataSnapshot> Stat(int id, int k, int d, int a) {
        auto s = std::make_shared<StatisticsDataSnapshot>();
        s->Id = Id(id);
        s->Kills = k;
        s->Deaths = d;
        s->Assists = a;
        return s;
    }
    static std::shared_ptr<IEventData> Kill(int author, int victim) {
        // The event takes the victim before the author, the reverse of this helper's parameters.
        // Kill(10, 20) means that 10 killed 20.
        return std::make_shared<WeaponKillEvent>(1, Id(victim), Id(author), false);
    }
};

TEST_F(StatisticsTest, KillsStackNewestOnTopAndGoAfterFourSeconds) {
    auto service = LoadStatistics();
    testing::ModeUnit me(10, 0, true, true, "Me"), foe(20, 1, false, false, "<b>Foe", false);
    // The service is already loaded here, so it learns both names from these signals before any
    // kill refers to them.
    Create(me);
    Create(foe);
    // An event that is neither a kill nor a suicide adds no line to the feed.
    Snap({std::make_shared<DefaultEvent>()});
    EXPECT_TRUE(service->Feed()->EventLines().empty());
    // Lines are stored in order of arrival, so index 0 is the kill by 10 and index 1 the newer
    // kill by 20.
    Snap({Kill(10, 20), Kill(20, 10)});
    const auto& lines = service->Feed()->EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Data.AuthorString, "Me");
    // A name cannot open rich-text tags in the feed.
    EXPECT_EQ(lines[0].Data.VictimString, core::PlayerNameText("<b>Foe"));
    EXPECT_NE(lines[0].Data.VictimString, "<b>Foe");
    EXPECT_TRUE(lines[0].Data.AuthorContainer && lines[0].Data.VictimContainer);
    auto y = [](const EventProcessor::Line& l) {
        return l.View->GetComponent<engine::RectTransform>()->anchoredPosition().y;
    };
    // The newest line takes the top at 0 and pushes the older one down by one line height of 30
    // plus a gap of 8.
    EXPECT_FLOAT_EQ(y(lines[1]), 0.0f);
    EXPECT_FLOAT_EQ(y(lines[0]), -(30.0f + 8.0f));
    // 41 frames of 0.1 seconds make 4.1 seconds, just past the four seconds a line lives.
    step().StepFrames(41, 0.1);
    EXPECT_TRUE(service->Feed()->EventLines().empty());
}

TEST_F(StatisticsTest, UnknownAuthorsAreEpicErrorsAndSuicidesNameTheAuthorTwice) {
    auto service = LoadStatistics();
    // No unit was created, so ids 30 and 40 are unknown. The kill still gets a line, with a
    // placeholder name in opaque black, and is not dropped.
    Snap({Kill(30, 40), std::make_shared<SuicideEvent>(Id(30))});
    const auto& lines = service->Feed()->EventLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Data.AuthorString, "EPIC_ERROR");
    EXPECT_EQ(lines[0].Data.AuthorColor, engine::Color(0, 0, 0, 1));
    // A suicide event carries a single id, which fills both sides of the line.
    EXPECT_EQ(lines[1].Data.AuthorString, lines[1].Data.VictimString);
}

TEST_F(StatisticsTest, StatisticsAreOverwrittenNotSummedAndARepeatedUnitIsAnError) {
    auto service = LoadStatistics();
    testing::ModeUnit me(10, 0, true, true, "Me");
    Create(me);
    // Creating the local unit is not enough: the result is null until a snapshot brings statistics
    // for it, so callers must check.
    EXPECT_EQ(service->GetLocalStatistic(), nullptr);
    Snap({}, {Stat(10, 1, 2, 3)});
    // Snapshots carry totals, not increments. After 1 and then 4 kills the entry reads 4, not 5,
    // and after 3 and then 6 assists it reads 6, not 9.
    Snap({}, {Stat(10, 4, 5, 6)});
    const PlayerPerfomanceEntry* mine = service->GetLocalStatistic();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Kills, 4);
    EXPECT_EQ(mine->Assists, 6);
    EXPECT_EQ(service->Data()->Entries.size(), 1u);
    // Another unit with id 10. Ids have to be unique, and the repeat is logged once as an error
    // instead of being thrown.
    testing::ModeUnit again(10, 0, true, true, "Again");
    Create(again);
    EXPECT_EQ(logger_->errors.size(), 1u);
}

// The host lists the units in one order each time, but a unit may join or the order may change:
// every unit keeps its own latest values.
TEST_F(StatisticsTest, EachUnitKeepsItsOwnValuesWhenTheSnapshotOrderChanges) {
    auto service = LoadStatistics();
    // Entries are made from the snapshot ids alone, as no unit has been created here.
    Snap({}, {Stat(10, 1, 0, 0), Stat(20, 2, 0, 0)});
    // Unit 20 now comes first and 30 sits before 10. Matching by position would give the 3 kills
    // of unit 20 to unit 10; matching by id leaves 10 with 5 and 20 with 3.
    Snap({}, {Stat(20, 3, 0, 0), Stat(30, 4, 0, 0), Stat(10, 5, 0, 0)});
    // Units missing from a snapshot keep their last values, so 10 and 20 are unchanged while 30
    // moves to 6 kills and 1 death.
    Snap({}, {Stat(30, 6, 1, 0)});
    const auto& entries = service->Data()->Entries;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at(10)->Kills, 5);
    EXPECT_EQ(entries.at(20)->Kills, 3);
    EXPECT_EQ(entries.at(30)->Kills, 6);
    EXPECT_EQ(entries.at(30)->Deaths, 1);
}

// Ten units in spawn order: ids 10, 20, ... with allies on team 0.
class RatingTest : public StatisticsTest {
protected:
    // Index i becomes id (i + 1) * 10 and name "U" plus i, with even indices as allies. Spawn(10,
    // 4) makes unit 50, named U4, the local player; an index of -1 matches no unit, so nobody is
    // local.
    void Spawn(int count, int localIndex) {
        for (int i = 0; i < count; ++i) {
            const bool ally = i % 2 == 0;
            units_.push_back(std::make_unique<testing::ModeUnit>(
                (i + 1) * 10, ally ? 0 : 1, i == localIndex, i == localIndex, "U" + std::to_string(i), ally));
        }
        DataGroupGetter::Register<SpawnDataGroup>();
        std::vector<std::shared_ptr<core::ICompositeData>> datas;
        // Units arrive through the context here and not by the creation signal. The order of this
        // list is the spawn order, which decides between units with equal points.
        for (auto& u : units_) datas.push_back(std::make_shared<UnitCompositeData>(u->unit));
        context_->AddData(datas);
    }
    std::shared_ptr<RatingGameContextService> LoadRating() {
        // The statistics service is loaded and registered first, because the rating service draws
        // the player performance from it.
        statistics_ = LoadStatistics();
        container().RegisterInstance<core::IDataProvider<PlayerPerformanceMap>>(statistics_);
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<RatingGameContextService>(
            container());
    }
    static std::shared_ptr<RatingDataSnapshot> Points(int id, std::optional<int> points) {
        auto r = std::make_shared<RatingDataSnapshot>();
        r->Id = Id(id);
        // No value stands for a unit whose points are absent from the snapshot, and the ranking
        // then counts it as 0.
        r->Points = points;
        return r;
    }

    std::vector<std::unique_ptr<testing::ModeUnit>> units_;
    std::shared_ptr<PlayerStatisticContextService> statistics_;
};

TEST_F(RatingTest, EqualPointsKeepSpawnOrderAndShareAPosition) {
    Spawn(10, 0);
    auto rating = LoadRating();
    // Units 20 and 30 tie at 7, 10 follows with 5, and the others stand at 0 in spawn order,
    // starting with 40. Six of the ten units are not listed at all and are ranked all the same.
    Snap({}, {}, {Points(10, 5), Points(20, 7), Points(30, 7), Points(40, std::nullopt)});
    bus_->FireSignal(EndGameSignal(std::nullopt, std::nullopt));
    const auto& r = rating->Data()->Ratings;
    ASSERT_EQ(r.size(), 10u);
    const auto& ids = rating->Data()->Ids;
    EXPECT_EQ(ids[0], 20);
    EXPECT_EQ(ids[1], 30);
    EXPECT_EQ(ids[2], 10);
    // Place is the row in the sorted list, while GetPosition lets equal points share a number.
    // Units 20 and 30 are both at position 1, and 10 comes at 3 because the tie uses up position
    // 2.
    EXPECT_EQ(r[2].Place, 3);
    EXPECT_EQ(rating->GetPosition(20), 1);
    EXPECT_EQ(rating->GetPosition(30), 1);
    EXPECT_EQ(rating->GetPosition(10), 3);
    // Units without points are ranked with 0.
    EXPECT_EQ(ids[3], 40);
    EXPECT_EQ(r[3].Points, 0);
    // An end signal without a winning team counts as a draw.
    EXPECT_EQ(rating->MatchResult(), shared::MatchResult::Draw);
    // Ten units raise no complaint about the number spawned, unlike the tests that spawn three or
    // five.
    EXPECT_TRUE(logger_->errors.empty());
}

TEST_F(RatingTest, EachUnitKeepsItsOwnPointsWhenTheSnapshotOrderChanges) {
    Spawn(4, 0);
    auto rating = LoadRating();
    Snap({}, {}, {Points(10, 1), Points(20, 2)});
    Snap({}, {}, {Points(20, 3), Points(30, 4), Points(10, 5)});
    // A listed unit without points is reset, so 30 drops from 4 to 0. Units 10 and 20 are not
    // listed and keep 5 and 3; unit 40 never had points and reads 0.
    Snap({}, {}, {Points(30, std::nullopt)});
    EXPECT_EQ(rating->GetPoints(10), 5);
    EXPECT_EQ(rating->GetPoints(20), 3);
    EXPECT_EQ(rating->GetPoints(30), 0);
    EXPECT_EQ(rating->GetPoints(40), 0);
}

TEST_F(RatingTest, TheResultFollowsTheWinnerAndThePlaceCountsAlliesOnly) {
    Spawn(10, 4);  // allies are 10, 30, 50, 70, 90; the local player is 50
    auto rating = LoadRating();
    // Over all units the order is 20, 10, 30, 50, which puts the local player fourth. Unit 20 is
    // an enemy and is skipped, so among allies 10, 30, 50 the place is 3.
    Snap({}, {Stat(50, 7, 1, 2)},
         {Points(10, 90), Points(20, 95), Points(30, 80), Points(50, 70), Points(70, 60), Points(90, 50)});
    // Starts at a value no place can have, so the later check proves that the signal arrived.
    int league = -1;
    std::shared_ptr<shared::MatchStatistic> statistic;
    bus_->Subscribe<shared::UpdateLeagueScoresSharedLogicSignal>(
        [&](const std::shared_ptr<shared::UpdateLeagueScoresSharedLogicSignal>& s) { league = s->Place; },
        this);
    bus_->Subscribe<shared::EndGamePlayerStatisticSharedLogicSignal>(
        [&](const std::shared_ptr<shared::EndGamePlayerStatisticSharedLogicSignal>& s) {
            statistic = s->MatchStatistic;
        },
        this);
    // The first argument is the winning team. The local player is on team 0, so 0 gives a win and
    // the later signal with 1 gives a loss.
    bus_->FireSignal(EndGameSignal(0, std::nullopt));
    EXPECT_EQ(rating->MatchResult(), shared::MatchResult::Win);
    EXPECT_EQ(rating->TeamPlace(), 3);
    // The stand-up hands on both updates: the league gets the allied place, and the statistic
    // carries the 7 kills from the snapshot together with the result.
    bus_->FireSignal(StandUpSignal{});
    EXPECT_EQ(league, 3);
    ASSERT_NE(statistic, nullptr);
    EXPECT_EQ(statistic->Kills, 7);
    EXPECT_EQ(statistic->Result, shared::MatchResult::Win);
    bus_->FireSignal(EndGameSignal(1, std::nullopt));
    EXPECT_EQ(rating->MatchResult(), shared::MatchResult::Lose);
}

// The rules hear of a battle's league and statistics once, at the stand-up; nothing when the player
// left before the end, or after a match without a host.
class BattleEndTest : public RatingTest {
protected:
    // SetUp runs after the fixture constructors, so the match data registered here replaces the
    // instance from the base fixture. The services see map 3 and mode 2, and changes to match_
    // would no longer reach them.
    void SetUp() override {
        Spawn(10, 4);
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameMapIndex = 3;
        match->GameModeIndex = 2;
        container().RegisterInstance(match);
        for (const char* name : {"league", "statistic"}) fired[name] = 0;
        // The counters are in place before a test loads its services, so an update sent too early
        // would be counted too.
        bus_->Subscribe<shared::UpdateLeagueScoresSharedLogicSignal>(
            [this](const std::shared_ptr<shared::UpdateLeagueScoresSharedLogicSignal>&) {
                ++fired["league"];
            },
            this);
        bus_->Subscribe<shared::EndGamePlayerStatisticSharedLogicSignal>(
            [this](const std::shared_ptr<shared::EndGamePlayerStatisticSharedLogicSignal>& s) {
                ++fired["statistic"];
                statistic = s->MatchStatistic;
            },
            this);
    }
    std::map<std::string, int> fired;
    std::shared_ptr<shared::MatchStatistic> statistic;
};

TEST_F(BattleEndTest, TheUpdatesGoOnceWithTheStandUp) {
    LoadRating();
    bus_->FireSignal(EndGameSignal(1, std::nullopt));
    // The end of the match settles the result but sends neither update yet.
    EXPECT_EQ(fired["league"] + fired["statistic"], 0);
    bus_->FireSignal(StandUpSignal{});
    // A second stand-up and a late leave click must not send the updates again, so both counters
    // stay at 1.
    bus_->FireSignal(StandUpSignal{});
    bus_->FireSignal(ForceLeaveClickSignal{});
    EXPECT_EQ(fired["league"], 1);
    EXPECT_EQ(fired["statistic"], 1);
    ASSERT_NE(statistic, nullptr);
    EXPECT_EQ(statistic->Result, shared::MatchResult::Lose);
    // Map and match type are copied from the indices of the match data registered in SetUp.
    EXPECT_EQ(statistic->Map, 3);
    EXPECT_EQ(statistic->MatchType, 2);
}

TEST_F(BattleEndTest, ALeaveBeforeTheEndHandsOnNoUpdates) {
    LoadRating();
    // The leave comes before the end signal. From then on neither the end nor the stand-up may
    // release the updates, even though they arrive in their usual order.
    bus_->FireSignal(ForceLeaveClickSignal{});
    bus_->FireSignal(EndGameSignal(1, std::nullopt));
    bus_->FireSignal(StandUpSignal{});
    EXPECT_EQ(fired["league"] + fired["statistic"], 0);
}

TEST_F(BattleEndTest, AMatchWithoutAHostHandsTheRulesNothing) {
    // Registered before the load, so the rating service already finds it when it starts.
    container().RegisterInstance(
        std::make_shared<matchnet::matchmaker::ClientMatchData>("player", "offline room", true, true));
    LoadRating();
    std::optional<EndGameRatingsSignal> announced;
    bus_->Subscribe<EndGameRatingsSignal>([&](const EndGameRatingsSignal& s) { announced = s; }, this);
    bus_->FireSignal(EndGameSignal(0, std::nullopt));
    bus_->FireSignal(StandUpSignal{});
    EXPECT_EQ(fired["league"] + fired["statistic"], 0);
    // The end screens still get the ranking.
    EXPECT_TRUE(announced.has_value());
}

TEST_F(RatingTest, WithoutALocalRatingOnlyTheRatingsAreAnnounced) {
    Spawn(3, -1);
    auto rating = LoadRating();
    // One counter serves both update signals, as neither may arrive. The variable may share its
    // name with the namespace, because lookup of a name before :: considers only namespaces and
    // types.
    int shared = 0;
    std::optional<EndGameRatingsSignal> announced;
    bus_->Subscribe<shared::UpdateLeagueScoresSharedLogicSignal>(
        [&](const std::shared_ptr<shared::UpdateLeagueScoresSharedLogicSignal>&) { ++shared; }, this);
    bus_->Subscribe<shared::EndGamePlayerStatisticSharedLogicSignal>(
        [&](const std::shared_ptr<shared::EndGamePlayerStatisticSharedLogicSignal>&) { ++shared; }, this);
    bus_->Subscribe<EndGameRatingsSignal>([&](const EndGameRatingsSignal& s) { announced = s; }, this);
    bus_->FireSignal(EndGameSignal(0, std::nullopt));
    // The whole list is compared, so both the texts and their order count: the low number of units
    // is logged first, then the missing local rating.
    EXPECT_EQ(logger_->errors, (std::vector<std::string>{"By some reasons only 3 units spawned.",
                                                         "Local player rating is null!"}));
    bus_->FireSignal(StandUpSignal{});
    EXPECT_EQ(shared, 0);
    ASSERT_TRUE(announced.has_value());
    // Team 0 won, but with no local player there is no side to judge by, so the result is Leave
    // and not Win. The signal carries it as an integer, hence the cast.
    EXPECT_EQ(announced->MatchResult, static_cast<std::int32_t>(shared::MatchResult::Leave));
    EXPECT_EQ(announced->Ratings.size(), 3u);
    // -1 means that there is no local player to place.
    EXPECT_EQ(rating->TeamPlace(), -1);
}

TEST_F(RatingTest, TheTeamResultsPutTheLocalPlayerInItsSidesLowestWidget) {
    auto* panel = AddPanel<TeamResultsPanel>();
    // Filled side by side: entries 0 to 2 have team index 1 and widget indices 0 to 2, and entries
    // 3 to 5 have team index 2. The name checks below rely on this order.
    std::vector<ui::UserWidgetView*> widgets;
    // Three widgets a side; the enemy side has only two ratings for them.
    for (int side : {1, 2})
        for (int index = 0; index < 3; ++index) {
            auto* w = Child<ui::UserWidgetView>(panel->gameObject(), "Widget");
            auto* i = Child<IndexView>(w->gameObject(), "Index");
            i->Index = index;
            auto* t = Child<TeamIndexView>(w->gameObject(), "Team");
            t->Index = side;
            auto* name = Child<ui::UserNameView>(w->gameObject(), "Name");
            name->_Text = engine::Ref<engine::Text>(name->gameObject()->AddComponent<engine::Text>());
            auto* frame = Child<SelectFrameView>(w->gameObject(), "Frame");
            w->AddView(i);
            w->AddView(t);
            w->AddView(name);
            w->AddView(frame);
            widgets.push_back(w);
        }
    Spawn(5, 2);  // allies 10, 30 (local), 50; enemies 20, 40
    auto rating = LoadRating();
    // The results service reads the ranking through this interface, so the rating service has to
    // be registered before it is loaded.
    container().RegisterInstance<core::IDataProvider<UnitRatings>>(rating);
    core::ServiceInitializationExtensions::RegisterAndLoadNewService<TeamResultsUIGameContextService>(
        container());
    // The allies rank as 30 with 90, 10 with 50 and 50 with 10. Their names are U2, U0 and U4,
    // which is the order expected in widgets 0, 1 and 2.
    Snap({}, {}, {Points(10, 50), Points(30, 90), Points(50, 10)});
    bus_->FireSignal(EndGameSignal(0, std::nullopt));
    bus_->FireSignal(StandUpSignal{});
    auto name = [&](int w) {
        return widgets[static_cast<std::size_t>(w)]->GetView<ui::UserNameView>()->Text();
    };
    EXPECT_EQ(name(0), "U2");  // index 0 of the local side
    EXPECT_EQ(name(2), "U4");  // the worst-placed ally in the highest index
    EXPECT_EQ(name(1), "U0");
    // The select frame marks the local player's widget and stays hidden on the neighbouring
    // ally's.
    EXPECT_TRUE(widgets[0]->GetView<SelectFrameView>()->Shown());
    EXPECT_FALSE(widgets[1]->GetView<SelectFrameView>()->Shown());
    ASSERT_EQ(logger_->errors.size(), 2u);  // five units spawned, and one enemy widget left empty
    // The enemy side has units 20 and 40 for three widgets, so indices 0 and 1 are filled and
    // index 2 has no rating. Searching backwards from position 0 can match only at the start, so
    // this compares the beginning of the message and allows more text after it.
    EXPECT_EQ(logger_->errors[1].rfind(
                  "RATING WIDGET FILL ERROR: teamDatas.Units.Length is: 2. All ratings count is: 5."
                  " Cant fill widget for rating place: 2",
                  0),
              0u);
}

}  // namespace
}  // namespace fox::battle::modes
