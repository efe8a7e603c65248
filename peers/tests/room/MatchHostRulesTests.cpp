/*
 * Runs the match host's rules through real clients: a test starts the host, lets users A and B
 * enter and load, sends signals, steps the shared clock and reads the result from the plugin, its
 * newest snapshot and what the clients received. The room properties built here carry the match
 * set-up, with round numbers so that captures, awards and cool-downs can be worked out by hand.
 * Start has to come before Play, and Play before spawning or sending. Refusals are a running total
 * on the plugin, so later checks in a test include the earlier ones. Most tests use the in-process
 * network; the two whole matches at the end use ENet.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/logging/ConsoleLog.h"
#include "engine/log/CaptureLogSink.h"
#include "match-network/protocol/configs/ControlPointsConfig.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/controlpoints/CapturedByTeamStateDescriptor.h"
#include "match-network/protocol/controlpoints/NeutralStateDescriptor.h"
#include "match-network/protocol/controlpoints/OwnedByTeamStateDescriptor.h"
#include "match-network/protocol/data/UnitServerData.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/ForceEndGameSignal.h"
#include "match-network/protocol/signals/GameEndSignal.h"
#include "match-network/protocol/signals/InfiniteConsSignal.h"
#include "match-network/protocol/signals/LookForAUnitSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PlayForeverSignal.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/UnitControlPointEnterSignal.h"
#include "match-network/protocol/signals/UnitControlPointExitSignal.h"
#include "match-network/protocol/snapshots/PointCaptureModeSnapshot.h"
#include "match-network/protocol/snapshots/TeamDeathMatchModeSnapshot.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace rules_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;
using room::RoomServerSettings;

using testing::HostClient;
using testing::kUserA;
using testing::kUserB;
// Client 0 is user A (team 0), client 1 user B (team 1), client 2 the bot (team 1); one unit each.
constexpr std::int32_t kUnitA = 0;
// Ids go up by ten per client, with the unit's index within the client added. So 1 would be a
// second unit of client 0 and 30 a unit of client 3; tests below use both as ids the match does
// not have.
constexpr std::int32_t kUnitB = 10;
constexpr std::int32_t kBot = 20;
constexpr std::int32_t kSpawnTimeoutMs = 1000;
// Loops that wait a number of ticks divide by 16, taking a round as 16 ms: one tick is about 31
// rounds.
constexpr std::int32_t kTickMs = 500;

// What a test may vary in a match. The default 600 seconds leaves room for a match to end by
// points first, and 50 points are five awards of the 10 set in Properties.
struct Rules {
    std::int32_t durationSeconds = 600;
    std::int32_t maxPoints = 50;
};

// Builds the room properties user A enters with: each config is serialized on its own and stored
// under its own ConfigKey. A config left out of the map would not reach the host through these
// properties.
RoomProperties Properties(std::uint8_t mode, Rules rules = {}) {
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->GameModeIndex = mode;
    match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
    // The order sets the client index, and through it the unit ids: A is 0, B 10, the bot 20. The
    // bot has an empty client id and shares team 1 with B, so that team has two units.
    for (auto [id, team, driver] :
         {std::tuple{kUserA, 0, DriverType::User}, std::tuple{kUserB, 1, DriverType::User},
          std::tuple{"", 1, DriverType::Bot}}) {
        auto client = std::make_shared<matchnet::match::ClientData>();
        client->ClientId = std::string(id);
        client->TeamIndex = static_cast<std::uint8_t>(team);
        client->DriverType = driver;
        // One unit each, with default data and so no inventory; the weapon test counts on that for
        // its last refusal.
        client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{
            std::make_shared<matchnet::match::UnitServerData>()};
        match->ClientsData->push_back(client);
    }
    matchnet::match::TimeConfig time;
    time.GameDurationInSeconds = rules.durationSeconds;
    matchnet::match::SpawnConfig spawn;
    spawn.SpawnTimeoutMs = kSpawnTimeoutMs;
    matchnet::match::ControlPointsConfig capture;
    // With 50 points a tick and 100 for a full capture, a lone unit needs two ticks, which leaves
    // a half-way state at 50 for a test to catch.
    capture.PointsPerTick = 50;
    capture.CapturedPointsToFullCapture = 100;
    capture.TickMs = kTickMs;
    capture.CoolDawnPointsPerTick = 10;
    // The cool-down stops after three ticks: 50 goes to 40, 30 and 20, then stays, as 30 is the
    // most it takes back.
    capture.CoolDawnPointsMax = 30;
    capture.TeamPointsAwardPerTick = 10;
    // One unit captures at the plain rate.
    capture.Equation = std::make_shared<matchnet::match::Equation>();
    capture.Equation->A1 = 1.0f;
    capture.Equation->Mod = 1.0f;
    capture.Equation->Div = 1.0f;
    matchnet::match::PointsConfigAllMods points;
    points.PointCaptureConfig = std::make_shared<matchnet::match::PointsConfig>();
    // The limit applies to point capture alone; the deathmatch config below keeps its defaults, so
    // changing maxPoints does nothing to a deathmatch.
    points.PointCaptureConfig->MaxPointsAmount = rules.maxPoints;
    points.TeamDeathMatchConfig = std::make_shared<matchnet::match::PointsConfig>();

    RoomProperties properties;
    using platform::LZ4MessagePackSerializer;
    properties[matchnet::match::MatchData::ConfigKey] = LZ4MessagePackSerializer::Serialize(*match);
    properties[matchnet::match::TimeConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(time);
    properties[matchnet::match::SpawnConfig::ConfigKey] = LZ4MessagePackSerializer::Serialize(spawn);
    properties[matchnet::match::ControlPointsConfig::ConfigKey] =
        LZ4MessagePackSerializer::Serialize(capture);
    properties[matchnet::match::PointsConfigAllMods::ConfigKey] = LZ4MessagePackSerializer::Serialize(points);
    return properties;
}

// Lets tests compare descriptors by content, since comparing the pointers would compare identity.
// A null descriptor gives an empty string; one that is no rt::Object makes the reference cast
// throw.
std::string Text(const std::shared_ptr<IControlPointStateDescriptor>& d) {
    return d ? dynamic_cast<const rt::Object&>(*d).ToString() : std::string();
}

// A unit's view as the movement processor writes it: velocity, position, yaw, running. The position
// wobbles a little so that every serialization carries something new.
class StreamedUnit final : public IRoomObserved {
public:
    // Public, so that a test can move the unit while it streams: the next serialization sends the
    // new place.
    matchnet::match::MapPoint at;
    // The reader takes the values by position, so order and types have to stay as the movement
    // processor writes them. The flag flips first, so calls alternate between x + 0.01 and x, a
    // shift far smaller than the distances the tests use.
    void OnSerializeView(RoomStream& stream, const ViewMessageInfo&) override {
        wobble_ = !wobble_;
        stream.SendNext(StreamVector3{0, 0, 0});
        stream.SendNext(StreamVector3{at.x + (wobble_ ? 0.01f : 0.0f), at.y, at.z});
        // The cast makes the yaw a 16-bit value; a bare 0 would be an int.
        stream.SendNext(static_cast<std::int16_t>(0));
        stream.SendNext(false);
    }

private:
    bool wobble_ = false;
};

// Collects copies of the end signals in the order received. Tests check the size too, because a
// client has to hear of the end once, not merely at least once.
std::vector<GameEndSignal> Ends(const HostClient& c) {
    std::vector<GameEndSignal> out;
    for (const auto& s : c.received)
        if (auto end = std::dynamic_pointer_cast<GameEndSignal>(s)) out.push_back(*end);
    return out;
}

// The host with clients on the in-process network or the ENet host, all on one stepped clock.
class MatchHostRulesTest : public testing::MatchHostTestBase {
protected:
    // Sets up the host only; the clients come with Play. The enet flag picks the transport, and
    // developer decides whether the host honours the signals that DeveloperSignalsTest sends.
    void Start(bool enet, bool developer = false) {
        RoomServerSettings settings;
        settings.Developer = developer;
        StartHost(
            settings, [](MatchHostSettings& s) { s.LoadingLimitMs = 5000; }, enet);
    }

    // User A as master and user B, both loaded.
    void Play(std::uint8_t mode, Rules rules = {}) {
        // A enters first and brings the properties, which makes it actor 1 and master; B enters
        // second without any and becomes actor 2. The owners and view ids expected below rest on
        // this order.
        const RoomProperties properties = Properties(mode, rules);
        a_ = &Enter(kUserA, &properties);
        ASSERT_NE(plugin_, nullptr);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        b_ = &Enter(kUserB, nullptr);
        // Both clients have to report before the wait can succeed, so a test that calls Play
        // starts with loading behind it.
        Send(*a_, std::make_shared<ClientLoadedSignal>());
        Send(*b_, std::make_shared<ClientLoadedSignal>());
        ASSERT_TRUE(Until([&] { return plugin_->ClientsLoaded(); }));
    }

    // Sends raw bytes to the server actor under the client event code without encoding a signal
    // first, so a test can deliver content that no signal object would produce.
    static void SendBytes(HostClient& c, const std::vector<std::uint8_t>& bytes) {
        RaiseEventOptions options;
        options.TargetActors = {kServerActor};
        c.room->RaiseEvent(MatchHostPlugin::kClientEventCode, bytes, options, true);
    }
    // Spawns the unit and streams its view from the client at that place.
    void SpawnAt(HostClient& c, std::int32_t unit, std::int32_t view, matchnet::match::MapPoint at,
                 bool bot = false) {
        Send(c, SpawnRequest(unit, view, bot));
        auto streamed = std::make_unique<StreamedUnit>();
        streamed->at = at;
        EXPECT_TRUE(c.room->ClaimView(view));
        // The room gets a plain pointer, so the unit has to live as long as it is registered.
        // Moving the unique_ptr into the client's views below keeps the object at the same
        // address.
        EXPECT_TRUE(c.room->RegisterView(view, streamed.get()));
        // Units are appended in the order of the SpawnAt calls: the first one spawned for a client
        // is views[0], which the cool-down test uses to move it.
        c.views.push_back(std::move(streamed));
    }
    // Lets what was sent arrive.
    void Settle() { MatchHostTestBase::Settle(10); }

    // The newest snapshot as T, or null if there is none or it belongs to another mode. The cast
    // picks no older snapshot instead, so callers check the result before they read it.
    template <class T>
    std::shared_ptr<T> Last() const {
        return std::dynamic_pointer_cast<T>(plugin_->Snapshot(plugin_->LastSnapshotNumber()));
    }
    // Finds the point by its id, not by its place in the list. Null covers a missing snapshot, a
    // snapshot of another mode, a missing list and an unknown id, which lets wait conditions poll
    // it from the start.
    std::shared_ptr<ControlPointSnapshot> Point(std::uint8_t id) const {
        auto s = Last<PointCaptureModeSnapshot>();
        if (!s || !s->ControlPoints) return nullptr;
        for (const auto& p : *s->ControlPoints)
            if (p->Id == id) return p;
        return nullptr;
    }
};

TEST_F(MatchHostRulesTest, ListsUnitsNotSpawnedYetWithTheirOwnerUntilTheirSpawn) {
    Start(false);
    Play(matchnet::match::GameModeIds::TeamDeathmatch);
    Settle();
    auto before = Last<TeamDeathMatchModeSnapshot>();
    ASSERT_TRUE(before && before->SpawnableSnapshots);
    // Owners: A is actor 1 and master (so also the bot's), B actor 2; the views come from the top of
    // the owner's block, clear of what its phone allocates.
    const struct {
        // The expected views fit owner * 1000 + 999 - unit: for B that is 2000 + 999 - 10 = 2989,
        // and for the bot, owned by actor 1, 1000 + 999 - 20 = 1979.
        std::int32_t unit, client, owner, view;
    } pending[] = {{kUnitA, 0, 1, 1999}, {kUnitB, 1, 2, 2989}, {kBot, 2, 1, 1979}};
    ASSERT_EQ(before->SpawnableSnapshots->size(), std::size(pending));
    for (size_t i = 0; i < std::size(pending); ++i) {
        const auto& s = *(*before->SpawnableSnapshots)[i];
        ASSERT_TRUE(s.UnitId);
        EXPECT_EQ(s.UnitId->Id, pending[i].unit);
        EXPECT_EQ(s.ClientDataId, pending[i].client);
        EXPECT_EQ(s.Spawned, false);
        EXPECT_EQ(s.OwnerId, pending[i].owner);
        EXPECT_EQ(s.NetworkOwnerId, pending[i].owner);
        EXPECT_EQ(s.NetworkViewId, pending[i].view);
        EXPECT_EQ(s.DriverType, DriverType::None) << "the spawn gives the driver";
        EXPECT_FALSE(s.SpawnGroup);
    }

    // A spawns with the very view the snapshot announced for its unit.
    Send(*a_, SpawnRequest(kUnitA, 1999));
    Settle();
    auto after = Last<TeamDeathMatchModeSnapshot>();
    ASSERT_TRUE(after && after->SpawnableSnapshots);
    // A spawn changes the unit's entry in place: the list still has three entries in client order,
    // and the two other units stay pending.
    ASSERT_EQ(after->SpawnableSnapshots->size(), 3u);
    const auto& spawned = *(*after->SpawnableSnapshots)[0];
    EXPECT_EQ(spawned.UnitId->Id, kUnitA);
    EXPECT_EQ(spawned.Spawned, true);
    EXPECT_EQ(spawned.DriverType, DriverType::User);
    EXPECT_EQ(spawned.NetworkViewId, 1999);
    EXPECT_EQ((*after->SpawnableSnapshots)[1]->Spawned, false);
    EXPECT_EQ((*after->SpawnableSnapshots)[2]->Spawned, false);
}

TEST_F(MatchHostRulesTest, SpawnsCountOnlyForTheSendersUnitsOrTheMastersBots) {
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    struct Refused {
        HostClient* from;
        std::int32_t unit;
        std::int32_t view;
        bool bot;
    };
    // Each row breaks one rule and has to add one refusal. The expected number comes from the
    // array's size, so a new row needs no other change.
    const Refused refused[] = {
        {b_, kUnitA, 900, false},                          // another client's unit
        {b_, kBot, 901, true},                             // a bot, but B is not the master
        {a_, 1, 902, false},                               // A has one unit
        {a_, 30, 903, false},                              // no client 3
        {a_, -4, 904, false},     {a_, kBot, 905, false},  // a bot spawned as a user's unit
        {a_, kUnitA, 0, false},                            // no view
    };
    for (const Refused& r : refused) Send(*r.from, SpawnRequest(r.unit, r.view, r.bot));
    Settle();
    EXPECT_EQ(plugin_->Refused(), static_cast<std::int32_t>(std::size(refused)));
    EXPECT_EQ(plugin_->SpawnedUnits(), 0u);

    // The refused requests must leave nothing behind: the same units now spawn with proper
    // requests.
    Send(*a_, SpawnRequest(kUnitA, 101));
    Send(*a_, SpawnRequest(kBot, 301, true));
    Send(*b_, SpawnRequest(kUnitB, 201));
    Send(*b_, SpawnRequest(kUnitB, 202));                      // twice
    Send(*a_, std::make_shared<ClientsSpawnRequestSignal>());  // no unit
    Settle();
    // The second spawn of B's unit and the request without a unit add one each, 7 + 2 = 9. The
    // snapshot below still shows view 201 for B, so the refused repeat did not replace the first
    // spawn.
    EXPECT_EQ(plugin_->Refused(), static_cast<std::int32_t>(std::size(refused)) + 2);

    auto last = Last<PointCaptureModeSnapshot>();
    ASSERT_TRUE(last && last->SpawnableSnapshots);
    ASSERT_EQ(last->SpawnableSnapshots->size(), 3u);
    // Reads the layout of the same mode from the source tree, so that the group and point indices
    // in the snapshot can be checked against the map: the group has to be one of the unit's team,
    // the point one of that group.
    auto layout = matchnet::match::MapLayout::Read(
        std::string(FOX_SOURCE_DIR) + "/content/maps",
        matchnet::match::MapLayout::SceneForMode(matchnet::match::GameModeIds::PointCapture));
    const struct {
        std::int32_t unit, client, view, owner, team;
        DriverType driver;
    } expected[] = {{kUnitA, 0, 101, 1, 0, DriverType::User},
                    {kUnitB, 1, 201, 2, 1, DriverType::User},
                    {kBot, 2, 301, 1, 1, DriverType::Bot}};
    // Filled by B's unit and then the bot, the two units of team 1.
    std::vector<std::int32_t> team1Points;
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& s = *(*last->SpawnableSnapshots)[i];
        const auto& e = expected[i];
        ASSERT_TRUE(s.UnitId);
        EXPECT_EQ(s.UnitId->Id, e.unit);
        EXPECT_EQ(s.ClientDataId, e.client);
        EXPECT_EQ(s.Spawned, true);
        EXPECT_EQ(s.NetworkViewId, e.view);
        EXPECT_EQ(s.OwnerId, e.owner);
        EXPECT_EQ(s.NetworkOwnerId, e.owner);
        EXPECT_EQ(s.DriverType, e.driver);
        ASSERT_TRUE(s.SpawnGroup && s.SpawnPoint);
        ASSERT_LT(*s.SpawnGroup, static_cast<std::int32_t>(layout.SpawnGroups.size()));
        const auto& group = layout.SpawnGroups[*s.SpawnGroup];
        EXPECT_EQ(group.DefaultTeam, e.team);
        EXPECT_GE(*s.SpawnPoint, 0);
        EXPECT_LT(*s.SpawnPoint, static_cast<std::int32_t>(group.Points.size()));
        if (e.team == 1) team1Points.push_back(*s.SpawnPoint);
    }
    EXPECT_NE(team1Points[0], team1Points[1]);  // two units of a team on two points
}

TEST_F(MatchHostRulesTest, OnlyTheUnitsOwnerChoosesItsWeapon) {
    Start(false);
    Play(matchnet::match::GameModeIds::TeamDeathmatch);
    Send(*a_, SpawnRequest(kUnitA, 101));
    Settle();
    // Wrong both ways round: B chooses for A's spawned unit, then A for B's unit. Neither may
    // leave an entry in the equipment snapshot.
    Send(*b_, std::make_shared<SelectWeaponNetworkSignal>(std::make_shared<IdIntData>(kUnitA), 1, 7, 3, 1));
    Send(*a_, std::make_shared<SelectWeaponNetworkSignal>(std::make_shared<IdIntData>(kUnitB), 1, 7, 3, 1));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 2);
    auto last = Last<TeamDeathMatchModeSnapshot>();
    ASSERT_TRUE(last && last->EquipmentSnapshot);
    EXPECT_TRUE(last->EquipmentSnapshot->empty());

    // Its own unit, but a set its inventory (none here) does not have: MatchHostWeaponTests has the rest.
    Send(*a_, std::make_shared<SelectWeaponNetworkSignal>(std::make_shared<IdIntData>(kUnitA), 4, 9, 8, 2));
    Settle();
    EXPECT_EQ(plugin_->Refused(), 3);
    last = Last<TeamDeathMatchModeSnapshot>();
    EXPECT_TRUE(last->EquipmentSnapshot->empty());
}

TEST_F(MatchHostRulesTest, BadInputIsRefusedAndTheRoomGoesOn) {
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    SendBytes(*a_, std::vector<std::uint8_t>(64 * 1024, 0x90));  // oversize
    SendBytes(*a_, {0xc1, 0x00, 0x13});                          // no signal
    // Two bad reports: a point the match does not have, then a unit that is not the sender's.
    Send(*a_, std::make_shared<UnitControlPointEnterSignal>(9, std::make_shared<IdIntData>(kUnitA)));
    Send(*a_, std::make_shared<UnitControlPointEnterSignal>(1, std::make_shared<IdIntData>(kUnitB)));
    Send(*a_, ShootNetworkSignal::FoxBlank());  // a shot of no unit
    Settle();
    // One refusal for each of the five messages; one more or less would mean that a message was
    // counted twice or slipped through.
    EXPECT_EQ(plugin_->Refused(), 5);
    EXPECT_FALSE(plugin_->Failed());
    // A growing snapshot number shows that the host still ticks after the bad input, which
    // Failed() alone would not prove.
    const std::int32_t before = plugin_->LastSnapshotNumber();
    Settle();
    EXPECT_GT(plugin_->LastSnapshotNumber(), before);
}

// A's unit stands on point 1 alone: the point goes through capture to captured, scores for team 0 on
// every tick and team 0 wins by points.
TEST_F(MatchHostRulesTest, AUnitOnAPointCapturesItAndItsTeamWinsByPoints) {
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    SpawnAt(*a_, kUnitA, 1101, {0, 0, 0});
    SpawnAt(*b_, kUnitB, 2201, {40, 0, 0});
    // B's unit claims point 1 from far away: ignored.
    Send(*b_, std::make_shared<UnitControlPointEnterSignal>(1, std::make_shared<IdIntData>(kUnitB)));
    Settle();
    // The far-away claim is ignored but not refused: B reports its own unit on an existing point,
    // and the streamed position simply outweighs the report.
    EXPECT_EQ(plugin_->Refused(), 0);

    std::vector<std::string> states;
    std::vector<std::int32_t> points;
    std::vector<bool> changed;
    std::int32_t seen = plugin_->LastSnapshotNumber();
    ASSERT_TRUE(Until([&] {
        // Point(1) reads the newest snapshot, while seen merely counts up to it. The comparisons
        // with back() drop repeats, so states and points hold the changes in order however many
        // snapshots one step brings.
        for (; seen < plugin_->LastSnapshotNumber(); ++seen) {
            auto p = Point(1);
            if (!p) continue;
            const std::string state = Text(p->ControlPointStateDescriptor);
            if (states.empty() || states.back() != state) states.push_back(state);
            if (points.empty() || points.back() != plugin_->TeamPoints(0))
                points.push_back(plugin_->TeamPoints(0));
            if (p->CPPopulationChanged == true) changed.push_back(true);
            // Checked on every pass, so B's unit may not show up on the point even for a moment.
            EXPECT_TRUE(p->ControlPointPopulation->empty() ||
                        *p->ControlPointPopulation == std::vector<std::int32_t>{kUnitA});
        }
        // Asked after the recording, so that the step that ends the match is still recorded;
        // without it the final 50 could be missing from points.
        return plugin_->Ended();
    }));
    EXPECT_EQ(states, (std::vector<std::string>{NeutralStateDescriptor().ToString(),
                                                OwnedByTeamStateDescriptor(0).ToString(),
                                                CapturedByTeamStateDescriptor(0).ToString()}));
    // Ten for each tick the point is held captured, from 0 to the limit of 50 in five awards.
    // Nothing is awarded during the capture, or the list would differ in step or length.
    EXPECT_EQ(points, (std::vector<std::int32_t>{0, 10, 20, 30, 40, 50}));
    EXPECT_FALSE(changed.empty());
    EXPECT_EQ(plugin_->TeamPoints(1), 0);
    auto p1 = Point(1);
    EXPECT_EQ(*p1->ControlPointPopulation, std::vector<std::int32_t>{kUnitA});
    EXPECT_FLOAT_EQ(*p1->CurrentCapturePoints, 100.0f);
    // An absent flag counts as true here and fails the check: the last snapshot has to say
    // outright that the population did not change.
    EXPECT_FALSE(p1->CPPopulationChanged.value_or(true));
    EXPECT_TRUE(Point(0)->ControlPointPopulation->empty());

    ASSERT_TRUE(plugin_->Outcome());
    EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::PointsWin);
    EXPECT_EQ(plugin_->Outcome()->WinTeam, 0);
    auto last = Last<PointCaptureModeSnapshot>();
    ASSERT_TRUE(last->GameStateSnapshot->EndGame);
    EXPECT_EQ(last->GameStateSnapshot->EndGame->GameEndReason, GameEndReason::PointsWin);
    // The plugin ends first and the clients hear of it later, so the signals need some rounds to
    // arrive.
    Settle();
    for (HostClient* c : {a_, b_}) {
        auto ends = Ends(*c);
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].EndReason, GameEndReason::PointsWin);
        EXPECT_EQ(ends[0].WinnerTeamIndex, 0);
    }
}

// The unit leaves the point half way through its capture: the cool-down takes back at most its limit.
TEST_F(MatchHostRulesTest, AnAbandonedCaptureCoolsDownToItsLimit) {
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    SpawnAt(*a_, kUnitA, 1101, {0, 0, 0});
    ASSERT_TRUE(Until([&] {
        auto p = Point(1);
        // Exact equality is fine, as one tick adds exactly 50. The wait has to stop here, because
        // one more tick on the point would complete the capture.
        return p && p->CurrentCapturePoints == 50.0f;
    }));
    static_cast<StreamedUnit&>(*a_->views[0]).at = {0, 0, 30};
    // 8 * 500 / 16 gives 250 rounds, about eight ticks. Three are enough for the cool-down; the
    // others show that it stays at 20.
    for (int i = 0; i < 8 * kTickMs / 16; ++i) Round();
    auto p = Point(1);
    EXPECT_FLOAT_EQ(*p->CurrentCapturePoints, 20.0f);  // 50 less the limit of 30
    // The half-captured point stays with team 0 after the cool-down, but it was never fully
    // captured and so earned no team points.
    EXPECT_EQ(Text(p->ControlPointStateDescriptor), OwnedByTeamStateDescriptor(0).ToString());
    EXPECT_TRUE(p->ControlPointPopulation->empty());
    EXPECT_EQ(plugin_->TeamPoints(0), 0);
}

// A client alone in its room streams no positions: then its own reports place its units.
// A new player's phone asks for assistance for its own unit, before its spawn or after; once a match.
TEST_F(MatchHostRulesTest, AUnitSearchCountsOnceFromTheUnitsControllerAndIsLogged) {
    auto log = std::make_shared<engine::CaptureLogSink>();
    core::ConsoleLog::SetSink(log);
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    auto search = [](std::int32_t unit) {
        return std::make_shared<LookForAUnitSignal>(std::make_shared<IdIntData>(unit));
    };
    struct Case {
        HostClient* from;
        std::shared_ptr<LookForAUnitSignal> signal;
        const char* refusal;  // null: accepted
    };
    // The order matters, since later rows build on earlier ones. The third row shows that the
    // controller is checked before the repeat: A's unit has been searched for already, yet B is
    // refused for another client's unit. No unit is spawned in this test, so the accepted rows
    // also cover a search before the spawn.
    const Case cases[] = {
        {a_, search(kUnitA), nullptr},
        {a_, search(kUnitA), "a unit search of unit 0 a second time"},
        {b_, search(kUnitA), "a unit search of unit 0 of another client"},
        {b_, search(kBot), "a unit search of unit 20 of another client"},  // the master controls the bot
        {a_, search(kBot), nullptr},
        {a_, search(1), "a unit search of unit 1, which the match does not have"},
        {a_, search(30), "a unit search of unit 30, which the match does not have"},
        {a_, search(-10), "a unit search of unit -10, which the match does not have"},
        {a_, std::make_shared<LookForAUnitSignal>(), "a unit search without a unit"},
        {b_, search(kUnitB), nullptr},
    };
    std::int32_t refused = 0;
    for (const Case& c : cases) {
        // Cleared for each case, so that a line logged for an earlier one cannot satisfy this
        // check.
        log->Clear();
        Send(*c.from, c.signal);
        Settle();
        refused += c.refusal ? 1 : 0;
        EXPECT_EQ(plugin_->Refused(), refused) << (c.refusal ? c.refusal : "accepted");
        if (c.refusal)
            EXPECT_TRUE(log->Contains(std::string("Match host: refused ") + c.refusal)) << c.refusal;
        else
            EXPECT_TRUE(log->Contains("looks for a unit (a new player's first battle)"));
    }
    // Takes the capturing sink out again, so that later tests do not log into it.
    core::ConsoleLog::SetSink(nullptr);
}

TEST_F(MatchHostRulesTest, WithoutAStreamedPositionTheOwnersReportsPlaceAUnit) {
    Start(false);
    Play(matchnet::match::GameModeIds::PointCapture);
    // A plain request instead of SpawnAt: no view is registered, so the host has no streamed
    // position and falls back on the reports.
    Send(*a_, SpawnRequest(kUnitA, 101));
    Send(*a_, std::make_shared<UnitControlPointEnterSignal>(1, std::make_shared<IdIntData>(kUnitA)));
    // Gives {-1} when there is no point or population to read, so missing data cannot pass for an
    // empty point in the last wait.
    auto population = [&] {
        auto p = Point(1);
        return p && p->ControlPointPopulation ? *p->ControlPointPopulation : std::vector<std::int32_t>{-1};
    };
    ASSERT_TRUE(Until([&] { return population() == std::vector<std::int32_t>{kUnitA}; }));
    // Only the unit's owner places it.
    const std::int32_t refused = plugin_->Refused();
    Send(*b_, std::make_shared<UnitControlPointExitSignal>(1, std::make_shared<IdIntData>(kUnitA)));
    // Gives a wrongly accepted exit time to show: 2 * 500 / 16 is 62 whole rounds, about two
    // ticks.
    for (int i = 0; i < 2 * kTickMs / 16; ++i) Round();
    EXPECT_EQ(population(), std::vector<std::int32_t>{kUnitA});
    EXPECT_GT(plugin_->Refused(), refused);
    Send(*a_, std::make_shared<UnitControlPointExitSignal>(1, std::make_shared<IdIntData>(kUnitA)));
    ASSERT_TRUE(Until([&] { return population().empty(); }));
}

// Runs each test on a normal and on a developer server; the parameter is the server's Developer
// setting.
class DeveloperSignalsTest : public MatchHostRulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeveloperSignalsTest, AreHonouredOnlyByADeveloperServer) {
    const bool developer = GetParam();
    Start(false, developer);
    Play(matchnet::match::GameModeIds::TeamDeathmatch);
    // B sends these, who is not the master, so the server's setting decides and not the sender's
    // role.
    Send(*b_, std::make_shared<PlayForeverSignal>());
    Send(*b_, std::make_shared<ChangeGameLengthSignal>(1));
    Send(*b_, std::make_shared<InfiniteConsSignal>());
    Settle();
    EXPECT_EQ(plugin_->Refused(), developer ? 0 : 3);
    // Sent apart from the three above, because it ends the match at once on a developer server; on
    // a normal one it is the fourth refusal.
    Send(*b_, std::make_shared<ForceEndGameSignal>());
    Settle();
    EXPECT_EQ(plugin_->Ended(), developer);
    if (developer) {
        ASSERT_TRUE(plugin_->Outcome());
        EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::Draw);
        for (HostClient* c : {a_, b_}) EXPECT_EQ(Ends(*c).size(), 1u);
    } else {
        EXPECT_EQ(plugin_->Refused(), 4);
        EXPECT_TRUE(Ends(*a_).empty());
    }
}

TEST_P(DeveloperSignalsTest, AChangedLengthEndsTheMatchByTimeOnADeveloperServer) {
    const bool developer = GetParam();
    Start(false, developer);
    Play(matchnet::match::GameModeIds::TeamDeathmatch);
    Send(*a_, std::make_shared<ChangeGameLengthSignal>(2));
    // A refused length must not undo the accepted one before it: the developer server's match
    // still ends by the length of 2.
    Send(*a_, std::make_shared<ChangeGameLengthSignal>(-5));  // refused either way
    Settle();
    // The outcome is kept instead of asserted, since running out of the bound is the right result
    // on a normal server, where the match keeps its 600 seconds.
    const bool ended = Until([&] { return plugin_->Ended(); }, 400);
    EXPECT_EQ(ended, developer);
    if (developer) {
        EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::Draw);
    }
}

// The generator names the runs Normal and Developer in place of index numbers; such names may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Servers, DeveloperSignalsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Developer" : "Normal";
                         });

// Whole matches on ENet: two users, the master's bot whose view the master streams, to the end.
TEST_F(MatchHostRulesTest, AWholePointCaptureMatchOnEnetEndsByPoints) {
    Start(true);
    Play(matchnet::match::GameModeIds::PointCapture);
    SpawnAt(*a_, kUnitA, 1101, {-15, 0, 0});
    SpawnAt(*b_, kUnitB, 2201, {0, 0, 0});
    // A is the master, so it both requests the bot and streams its view next to that of its own
    // unit.
    SpawnAt(*a_, kBot, 1301, {15, 0, 0}, true);
    ASSERT_TRUE(Until([&] { return plugin_->Ended(); }));
    ASSERT_TRUE(plugin_->Outcome());
    // Team 1 holds two points against one.
    EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::PointsWin);
    EXPECT_EQ(plugin_->Outcome()->WinTeam, 1);
    // At least 50, not exactly: with two points held the total can step over the limit. At 10 a
    // point it would go 20, 40, 60.
    EXPECT_GE(plugin_->TeamPoints(1), 50);
    EXPECT_LT(plugin_->TeamPoints(0), plugin_->TeamPoints(1));
    EXPECT_GT(plugin_->TeamPoints(0), 0);
    EXPECT_EQ(plugin_->Refused(), 0);
    // On ENet the end takes its own time to arrive, so the test waits for exactly one signal at
    // each client instead of a fixed number of rounds.
    ASSERT_TRUE(Until([&] { return Ends(*a_).size() == 1 && Ends(*b_).size() == 1; }));
    for (HostClient* c : {a_, b_}) {
        EXPECT_EQ(Ends(*c)[0].EndReason, GameEndReason::PointsWin);
        EXPECT_EQ(Ends(*c)[0].WinnerTeamIndex, 1);
        int snapshots = 0;
        for (const auto& s : c->received)
            if (std::dynamic_pointer_cast<PointCaptureModeSnapshotUpdateSignal>(s)) ++snapshots;
        // A low bound that shows a steady flow of snapshots without depending on how many the
        // network delivered.
        EXPECT_GT(snapshots, 10);
    }
}

TEST_F(MatchHostRulesTest, AWholeTeamDeathmatchOnEnetEndsByTime) {
    Start(true);
    // Five seconds keep the run short. Nobody shoots, so neither team scores and the end by time
    // is a draw.
    Play(matchnet::match::GameModeIds::TeamDeathmatch, Rules{.durationSeconds = 5});
    SpawnAt(*a_, kUnitA, 1101, {-30, 0, 0});
    SpawnAt(*b_, kUnitB, 2201, {30, 0, 0});
    SpawnAt(*a_, kBot, 1301, {30, 0, 5}, true);
    ASSERT_TRUE(Until([&] { return plugin_->Ended(); }));
    EXPECT_EQ(plugin_->Outcome()->GameEndReason, GameEndReason::Draw);
    EXPECT_EQ(plugin_->SpawnedUnits(), 3u);
    EXPECT_EQ(plugin_->Refused(), 0);
    ASSERT_TRUE(Until([&] { return Ends(*a_).size() == 1 && Ends(*b_).size() == 1; }));
    for (HostClient* c : {a_, b_}) {
        int snapshots = 0;
        // Counts the deathmatch's own signal type; snapshots of another mode would not raise the
        // number.
        for (const auto& s : c->received)
            if (std::dynamic_pointer_cast<TeamDeathMatchModeSnapshotUpdateSignal>(s)) ++snapshots;
        EXPECT_GT(snapshots, 10);
    }
}

}  // namespace rules_tests
}  // namespace fox::peers::matchhost
