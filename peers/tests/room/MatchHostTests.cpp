/*
 * Plays whole matches between the match host plug-in and two phones, over the in-process network
 * and over ENet, and checks that both sides end with the same state. A phone's signals leave
 * through RoomSender as room events; the host's events are decoded and fired on the phone's own
 * bus, where the client services store snapshots and counting handlers compare them byte for byte
 * with the host's copy. PlayMatch creates the room first, sets faults and points on its plug-in,
 * then loads both battles. A second fixture uses bare room clients to check unreadable configs,
 * scene reports and the loading limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "cmake/TestPaths.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/di/GameContainer.h"
#include "core/extensions/GuidExtensions.h"
#include "core/logging/UnityLogger.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "match-network/protocol/configs/GameModeIds.h"
#include "match-network/protocol/configs/scene/PointCaptureModeSceneConfig.h"
#include "match-network/protocol/configs/scene/TeamDeathMatchModeSceneConfig.h"
#include "match-network/protocol/signals/ClientLoadedSignal.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "match-network/protocol/signals/PointCaptureModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/PointCaptureSceneConfigLoadedSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchModeSnapshotUpdateSignal.h"
#include "match-network/protocol/signals/TeamDeathMatchSceneConfigLoadedSignal.h"
#include "match-network/state/GameContextServerStateService.h"
#include "match-network/state/MapSpawnGroupsProvider.h"
#include "match-network/state/SceneConfigContextService.h"
#include "match-network/state/StartTimeDefinedSignal.h"
#include "match-network/state/SynchronizationService.h"
#include "match-network/state/TimeContextService.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "peers/tests/room/MatchHostFixture.h"
#include "peers/tests/room/RoomTestSupport.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {
// Named, not anonymous: the host test files share a translation unit in a batched build.
namespace host_tests {

using namespace shared::protocol;
using namespace matchnet::protocol;
using namespace platform::room;
namespace testing = room::testing;
using matchnet::GameContextServerStateService;
using matchnet::SceneConfigContextService;
using matchnet::SynchronizationService;
using matchnet::TimeContextService;

using matchhost::testing::kUserA;
using matchhost::testing::kUserB;

std::string MapsDir() {
    return std::string(FOX_SOURCE_DIR) + "/content/maps";
}

// Sends as the phone's link does: one signal per event, code 11 to the plug-in.
class RoomSender final : public rt::Object, public matchnet::IMessageSender {
    FOX_INLINE_CLASS(RoomSender, "RoomSender", rt::Object, matchnet::IMessageSender)
public:
    explicit RoomSender(IRoomClient& room) : room_(room) {}
    // The second flag and the type are ignored. An entry that is no INetworkSignal reaches Encode
    // as a null pointer, because the cast is not checked here.
    void SendNetworkSignals(bool reliable, bool, const std::vector<core::ObjectPtr>& data,
                            const rt::Type&) override {
        RaiseEventOptions options;
        // Addressed to the server actor alone, so a phone's signal is never a broadcast to the
        // other phone.
        options.TargetActors = {kServerActor};
        // Reliable and unreliable signals go on different channels, so the two kinds do not share
        // one sequence.
        options.SequenceChannel = reliable ? 0 : 125;
        for (const auto& signal : data)
            room_.RaiseEvent(MatchHostPlugin::kClientEventCode,
                             NetworkMessageCodec::Encode(std::dynamic_pointer_cast<INetworkSignal>(signal)),
                             options, reliable);
    }

private:
    IRoomClient& room_;
};

// Turns a snapshot into bytes so that two of them can be compared whole, without a field-by-field
// equality. A null pointer or a snapshot of another type gives an empty vector, which differs from
// the bytes of a real one.
template <class T>
std::vector<std::uint8_t> BytesOf(const std::shared_ptr<ISnapshot>& s) {
    auto typed = std::dynamic_pointer_cast<T>(s);
    return typed ? platform::MessagePackSerializer::Serialize(*typed) : std::vector<std::uint8_t>{};
}

// One phone in the battle: its room client, and the battle's state services and synchronization on a
// bus of its own, with received events fired on it as the link fires them.
struct Phone {
    // Not owned: it points into the record that Enter returns, so a phone must be destroyed while
    // its room client still exists.
    IRoomClient* room = nullptr;
    std::shared_ptr<core::GameContainer> container = std::make_shared<core::GameContainer>();
    std::shared_ptr<core::SignalBus> bus = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context = std::make_shared<core::GameContext>();
    std::shared_ptr<GameContextServerStateService> state;
    std::shared_ptr<TimeContextService> time;
    std::shared_ptr<SynchronizationService> sync;
    // Declared after the bus and the services, so it is released before them: members go in
    // reverse order, and no room event can then reach a bus that is gone.
    rt::ScopedSubscription events;
    // A list rather than a last value, so that a signal delivered twice shows up as a second
    // element.
    std::vector<std::int32_t> loaded;
    std::vector<std::int32_t> startTimes;
    int started = 0;
    std::vector<EndGameSignal> ends;
    // The snapshot and the count come from SnapshotUpdatedSignal, which is separate from the
    // update signals that arrive from the network and are counted in compared.
    std::shared_ptr<ISnapshot> lastAnnounced;
    int announced = 0;
    // Counts the updates for which phone and host both held the snapshot; mismatches is the part
    // of these whose bytes differed.
    int compared = 0;
    int mismatches = 0;
    int refused = 0;

    // The synchronization service is unloaded before the context. It is null for a phone that
    // joined but never ran LoadBattle.
    ~Phone() {
        if (sync) sync->UnloadService();
        context->UnloadService();
    }
};

// Builds what the room's creator hands to the host: the match, the match time and the spawn
// settings, each serialized under its own key. With time or spawn false that key is left out,
// which lets a test see how the host answers a missing property.
RoomProperties MatchProperties(std::uint8_t mode, bool time = true, bool spawn = true) {
    auto match = std::make_shared<matchnet::match::MatchData>();
    match->GameModeIndex = mode;
    match->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>();
    // The order gives the client indices: user A is client 0 in team 0, user B client 1 in team 1,
    // and the bot, with no user id, client 2 in team 1.
    for (auto [id, team, driver] :
         {std::tuple{kUserA, 0, DriverType::User}, std::tuple{kUserB, 1, DriverType::User},
          std::tuple{"", 1, DriverType::Bot}}) {
        auto client = std::make_shared<matchnet::match::ClientData>();
        client->ClientId = std::string(id);
        client->TeamIndex = static_cast<std::uint8_t>(team);
        client->DriverType = driver;
        match->ClientsData->push_back(client);
    }
    RoomProperties properties;
    properties[matchnet::match::MatchData::ConfigKey] = platform::LZ4MessagePackSerializer::Serialize(*match);
    if (time) {
        matchnet::match::TimeConfig t;
        // LoadBattle registers the same 20 seconds and 3000 ms on the phone. The values must stay
        // equal, because PlayMatch checks the phone's end time and the host's start time against
        // them.
        t.GameDurationInSeconds = 20;
        properties[matchnet::match::TimeConfig::ConfigKey] = platform::LZ4MessagePackSerializer::Serialize(t);
    }
    if (spawn) {
        matchnet::match::SpawnConfig s;
        s.SpawnTimeoutMs = 3000;
        properties[matchnet::match::SpawnConfig::ConfigKey] =
            platform::LZ4MessagePackSerializer::Serialize(s);
    }
    return properties;
}

// A host and two phones on the in-process room network or (parameter true) the ENet host, on a stepped
// match clock.
class MatchHostTest : public core::testing::CoreEngineTest,
                      public ::testing::WithParamInterface<bool>,
                      public matchhost::testing::MatchHost {
protected:
    // The test parameter goes to StartHost and picks the transport: true is ENet, false the
    // in-process network.
    MatchHostTest() { StartHost({}, {}, GetParam()); }
    // Phones unload their services and drop their room subscriptions here, while the host and the
    // room clients in the base classes still exist.
    ~MatchHostTest() override { phones_.clear(); }

    // A phone whose room client keeps the steady clock, its battle loaded apart (LoadBattle).
    Phone& Join(const char* user, bool create, const RoomProperties& properties = {}) {
        auto phone = std::make_unique<Phone>();
        // Properties are passed on only by the creator; a null pointer makes Enter join the room
        // that is already there.
        phone->room = Enter(user, create ? &properties : nullptr, false).room.get();
        // Held by unique_ptr so that the returned reference survives a later Join that grows the
        // vector. PlayMatch keeps the first phone while the second joins, and the handlers of
        // LoadBattle capture the phone by reference.
        phones_.push_back(std::move(phone));
        return *phones_.back();
    }

    // The battle's list: the state and time services, the scene config report, the synchronization
    // service last; then the loaded report.
    template <class T>
    void LoadBattle(Phone& p, std::uint8_t mode) {
        // Snapshot type T must belong to the mode: it chooses the signals subscribed to below and
        // the type used when bytes are compared. Each phone fills a container of its own, so the
        // two share no service and can agree only through the host.
        auto& c = *p.container;
        c.IgnoreResolveErrors = true;
        c.RegisterInstance(p.bus);
        c.RegisterInstance(p.context);
        c.RegisterInstance<core::ILogger>(std::make_shared<core::UnityLogger>());
        auto sender = std::make_shared<RoomSender>(*p.room);
        c.RegisterInstance<matchnet::IMessageSender>(sender);
        auto spawn = std::make_shared<matchnet::match::SpawnConfig>();
        spawn->SpawnTimeoutMs = 3000;
        c.RegisterInstance(spawn);
        auto time = std::make_shared<matchnet::match::TimeConfig>();
        time->GameDurationInSeconds = 20;
        c.RegisterInstance(time);
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameModeIndex = mode;
        c.RegisterInstance(match);
        // The spawn groups and the control points are both made from this one layout, so they
        // describe the same scene.
        auto layout =
            matchnet::match::MapLayout::Read(MapsDir(), matchnet::match::MapLayout::SceneForMode(mode));
        c.RegisterInstance<matchnet::SpawnGroupsProvider>(
            std::make_shared<matchnet::MapSpawnGroupsProvider>(layout));
        c.RegisterInstance(core::ShareEngineObject(matchnet::ControlPointsSettings::Create(layout)));

        // These handlers are in place before a service is loaded, so a signal fired during loading
        // is counted too.
        p.bus->Subscribe<ClientsLoadedSignal>(
            [&p](const std::shared_ptr<ClientsLoadedSignal>& s) { p.loaded.push_back(s->Timestamp); }, &p);
        p.bus->Subscribe<matchnet::StartTimeDefinedSignal>(
            [&p](const std::shared_ptr<matchnet::StartTimeDefinedSignal>& s) {
                p.startTimes.push_back(s->StartTimeStamp);
            },
            &p);
        p.bus->Subscribe<matchnet::GameStartedSignal>(
            [&p](const std::shared_ptr<matchnet::GameStartedSignal>&) { ++p.started; }, &p);
        p.bus->Subscribe<EndGameSignal>([&p](const EndGameSignal& s) { p.ends.push_back(s); }, &p);
        p.bus->Subscribe<matchnet::SnapshotUpdatedSignal<T>>(
            [&p](const std::shared_ptr<matchnet::SnapshotUpdatedSignal<T>>& s) {
                p.lastAnnounced = s->Snapshot;
                ++p.announced;
            },
            &p);

        p.state =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<GameContextServerStateService>(
                c);
        p.time = core::ServiceInitializationExtensions::RegisterAndLoadNewService<TimeContextService>(c);
        core::ServiceInitializationExtensions::RegisterAndLoadNewService<SceneConfigContextService>(c);
        // Made by hand in three steps: its dependencies are injected by BuildUp before LoadService
        // starts it. The pointer is kept because the comparison below and the phone's destructor
        // need it.
        p.sync = std::make_shared<SynchronizationService>();
        c.BuildUp(p.sync);
        p.sync->LoadService();

        // After the synchronization service: what it stored under the number against the host's.
        using Update =
            std::conditional_t<std::is_same_v<T, PointCaptureModeSnapshot>,
                               PointCaptureModeSnapshotUpdateSignal, TeamDeathMatchModeSnapshotUpdateSignal>;
        // Point capture snapshots have their own update signal; any other T takes the team
        // deathmatch one. The handler depends on running after the service has handled the same
        // signal, so moving it above LoadService would make Find look for a number not stored yet.
        p.bus->Subscribe<Update>(
            [this, &p](const std::shared_ptr<Update>& u) {
                auto stored = p.sync->Find(u->SnapshotId);
                auto hosted = plugin_->Snapshot(u->SnapshotId);
                // A number that one side does not hold is no mismatch. It is left out of compared
                // instead, which PlayMatch checks against the announced count.
                if (!stored || !hosted) return;
                ++p.compared;
                if (BytesOf<T>(stored) != BytesOf<T>(hosted)) ++p.mismatches;
            },
            &p);
        p.events = p.room->OnEvent.Subscribe([&p](const RoomEvent& e) {
            // Only the host's own events count; those of another code or from another actor are
            // passed over before decoding.
            if (e.Code != MatchHostPlugin::kServerEventCode || e.Sender != kServerActor) return;
            try {
                // Decoding and firing share one try block, so an exception from a handler on the
                // bus counts as refused just like content that cannot be decoded.
                p.bus->FireDynamicSignal(
                    std::dynamic_pointer_cast<rt::Object>(NetworkMessageCodec::Decode(e.Content)));
            } catch (const std::exception&) {
                ++p.refused;  // the link logs and drops what fails
            }
        });
        // Sent last, when the handlers and the event subscription are in place, so what the host
        // sends in answer finds a listener.
        sender->SendNetworkSignal(std::make_shared<ClientLoadedSignal>(), true, false);
    }

    // Runs one match to its timeout and compares both phones with the host. Faults are keyed by
    // snapshot number and say what happens to that snapshot on its way; an empty map means an
    // undisturbed run.
    template <class T>
    void PlayMatch(std::uint8_t mode, const std::map<std::int32_t, SnapshotFault>& faults = {}) {
        Phone& a = Join(kUserA, true, MatchProperties(mode));
        ASSERT_NE(plugin_, nullptr);
        ASSERT_FALSE(plugin_->Failed()) << plugin_->FailReason();
        plugin_->Faults() = faults;
        // One point for team 0 decides the match, as nobody plays: the timeout must then name team
        // 0 the winner, which is checked on both phones.
        plugin_->AddTeamPoints(0, 1);
        Phone& b = Join(kUserB, false);
        LoadBattle<T>(a, mode);
        LoadBattle<T>(b, mode);
        ASSERT_TRUE(Until([&] { return plugin_->Ended(); }, 3000));
        // The clock stands still: no new snapshots, the last ones reach the phones and are acknowledged.
        const std::int32_t last = plugin_->LastSnapshotNumber();
        ASSERT_TRUE(Until(
            [&] {
                // Actor 1 is the creator and actor 2 the phone that joined. An actor that has
                // acknowledged nothing yields an empty optional, which is unequal to any number,
                // so the wait goes on.
                return a.ends.size() == 1 && b.ends.size() == 1 && plugin_->LastAcknowledged(1) == last &&
                       plugin_->LastAcknowledged(2) == last;
            },
            3000, 0))
            << "ends " << a.ends.size() << " " << b.ends.size() << " acks "
            << plugin_->LastAcknowledged(1).value_or(-1) << " " << plugin_->LastAcknowledged(2).value_or(-1)
            << " of " << last << " announced " << a.announced << " " << b.announced << " refused "
            << a.refused << " " << b.refused << " mismatches " << a.mismatches << " compared " << a.compared
            << " host ended " << plugin_->Ended() << " client end " << a.state->EndGame().has_value()
            << " started " << a.started << " loaded " << a.loaded.size();

        EXPECT_TRUE(plugin_->SceneConfigsReceived());
        for (Phone* p : {&a, &b}) {
            // With the host's start at 10000, for example, each phone must have seen exactly one
            // loaded signal at 7000, one start time of 10000 and an end of 30000.
            EXPECT_EQ(p->loaded, (std::vector<std::int32_t>{*plugin_->GameStartTimestamp() - 3000}));
            EXPECT_EQ(p->startTimes, (std::vector<std::int32_t>{*plugin_->GameStartTimestamp()}));
            EXPECT_EQ(p->time->GameEndTimestamp(), *plugin_->GameStartTimestamp() + 20000);
            EXPECT_EQ(p->started, 1);
            ASSERT_EQ(p->ends.size(), 1u);
            EXPECT_EQ(p->ends[0].EndReason, GameEndReason::Timeout);
            EXPECT_EQ(p->ends[0].WinnerTeamIndex, 0);
            // A lower bound, so that zero mismatches cannot come from a run in which hardly a
            // snapshot arrived.
            EXPECT_GT(p->announced, 150);
            // Compared counts update signals and may exceed the announcements. Falling below them
            // would mean that snapshots were announced which the handler could not find on both
            // sides.
            EXPECT_GE(p->compared, p->announced);
            EXPECT_EQ(p->mismatches, 0);
            EXPECT_EQ(BytesOf<T>(p->lastAnnounced), BytesOf<T>(plugin_->Snapshot(last)));
        }
        // Every snapshot that reached a phone intact is acknowledged, once.
        for (std::int32_t actor : {1, 2}) {
            auto acks = plugin_->Acknowledged(actor);
            // Acknowledgements are listed as they came in, which reordered and late snapshots
            // disturb. Equal numbers are kept, so a snapshot acknowledged twice fails the
            // comparison below.
            std::sort(acks.begin(), acks.end());
            ASSERT_FALSE(acks.empty());
            // Before its battle loaded a phone had nobody listening.
            EXPECT_LT(acks.front(), 20);
            std::vector<std::int32_t> expected;
            // Starts from the phone's own first acknowledgement, because the two phones begin to
            // listen at different snapshots. With the scripted faults, 24 (corrupt) is left out,
            // while 12 (duplicate) and 16 (reorder) are expected once each.
            for (std::int32_t n = acks.front(); n <= last; ++n) {
                auto fault = faults.find(n);
                if (fault == faults.end() ||
                    (fault->second != SnapshotFault::Drop && fault->second != SnapshotFault::Corrupt))
                    expected.push_back(n);
            }
            EXPECT_EQ(acks, expected) << "actor " << actor;
        }
    }

    std::vector<std::unique_ptr<Phone>> phones_;
};

TEST_P(MatchHostTest, ATeamDeathmatchRunsFromLoadToEnd) {
    PlayMatch<TeamDeathMatchModeSnapshot>(matchnet::match::GameModeIds::TeamDeathmatch);
}

// Beyond the shared checks, the final snapshot must carry the three control points of the mode's
// map.
TEST_P(MatchHostTest, APointCaptureMatchRunsFromLoadToEnd) {
    PlayMatch<PointCaptureModeSnapshot>(matchnet::match::GameModeIds::PointCapture);
    // A fatal assertion inside PlayMatch leaves only PlayMatch, so the snapshot is tested for null
    // again before it is used.
    ASSERT_NE(plugin_->Snapshot(plugin_->LastSnapshotNumber()), nullptr);
    auto last =
        std::dynamic_pointer_cast<PointCaptureModeSnapshot>(plugin_->Snapshot(plugin_->LastSnapshotNumber()));
    EXPECT_EQ(last->ControlPoints->size(), 3u);
}

TEST_P(MatchHostTest, ThePhonesKeepTheHostsStateUnderEveryScriptedFault) {
    // Single faults come first, with room between them to recover. The pairs 40 and 41, 60 and 61,
    // 80 and 81 then strike neighbouring snapshots, so a phone has to cope with a second fault
    // directly after the first.
    const std::map<std::int32_t, SnapshotFault> faults{
        {2, SnapshotFault::Drop},     {8, SnapshotFault::Drop},       {12, SnapshotFault::Duplicate},
        {16, SnapshotFault::Reorder}, {20, SnapshotFault::LateWhole}, {24, SnapshotFault::Corrupt},
        {40, SnapshotFault::Reorder}, {41, SnapshotFault::Duplicate}, {60, SnapshotFault::LateWhole},
        {61, SnapshotFault::Drop},    {80, SnapshotFault::Corrupt},   {81, SnapshotFault::Corrupt}};
    PlayMatch<PointCaptureModeSnapshot>(matchnet::match::GameModeIds::PointCapture, faults);
    for (const auto& p : phones_) EXPECT_GT(p->refused, 0);  // the duplicates and the corrupt ones
}

// Runs every test of the suite once per transport; the generator puts the transport's name in
// place of a bare true or false in the test's name.
INSTANTIATE_TEST_SUITE_P(Transports, MatchHostTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Enet" : "InProcess";
                         });

// The host's own checks, on the in-process network.
class MatchHostRoomTest : public matchhost::testing::MatchHostTestBase {
protected:
    MatchHostRoomTest() {
        // The clock starts from zero so that a test can compare now_ directly with the loading
        // limit of 1000 ms.
        now_ = 0;
        StartHost({}, [](MatchHostSettings& s) {
            s.MapsDir.clear();
            s.LoadingLimitMs = 1000;
        });
    }
    // Returns a client that is connected but in no room. It uses EXPECT because a fatal gtest
    // assertion can only stand in a function that returns void.
    std::unique_ptr<IRoomClient> Connect(const char* user) {
        auto c = network_->CreateClient();
        c->AuthValues().UserId = user;
        EXPECT_TRUE(c->ConnectToMaster("127.0.0.1", 0, "app", "0.0.1"));
        EXPECT_TRUE(testing::ServiceUntil([&] { c->Service(); }, [&] { return c->IsConnectedAndReady(); }));
        return c;
    }
    // Naming the plug-in in the options is what puts the room under the match host. The request
    // only starts the work, so the client is serviced until it is in the room.
    void Create(IRoomClient& c, const RoomProperties& properties) {
        RoomOptions options;
        options.Plugins = {MatchHostPlugin::Descriptor};
        options.CustomRoomProperties = properties;
        ASSERT_TRUE(c.CreateRoom("match", options));
        ASSERT_TRUE(testing::ServiceUntil([&] { c.Service(); }, [&] { return c.InRoom(); }));
    }
};

TEST_F(MatchHostRoomTest, AMissingOrUnreadableConfigFailsTheRoomClearly) {
    struct Case {
        RoomProperties properties;
        std::string reason;
    };
    RoomProperties unreadable = MatchProperties(1);
    // One byte that does not read as a spawn config: the key is present, so the host has to report
    // it as unreadable and not as missing.
    unreadable[matchnet::match::SpawnConfig::ConfigKey] = {0xc1};
    RoomProperties noMatch = MatchProperties(1);
    noMatch.erase(matchnet::match::MatchData::ConfigKey);
    // The last case has every property present and readable; it fails on the mode itself.
    const Case cases[] = {
        {noMatch, "room property \"MatchData\" is missing"},
        {MatchProperties(1, false), "room property \"Time\" is missing"},
        {unreadable, "room property \"Spawn\" cannot be read"},
        {MatchProperties(3), "game mode 3 has no snapshots"},
    };
    // The create fails with the reason, and no room is kept.
    for (const Case& c : cases) {
        // Each case reuses the room name with a new client, which works only because the failed
        // room before it was not kept.
        auto client = Connect("a");
        // kRoomOk doubles as "no answer yet": the wait below ends when the failure callback
        // overwrites it.
        std::int32_t code = kRoomOk;
        std::string message;
        auto sub = client->OnCreateRoomFailed.Subscribe([&](std::int32_t failed, const std::string& m) {
            code = failed;
            message = m;
        });
        RoomOptions options;
        options.Plugins = {MatchHostPlugin::Descriptor};
        options.CustomRoomProperties = c.properties;
        // True means only that the request went out. The host's verdict arrives later through
        // OnCreateRoomFailed.
        ASSERT_TRUE(client->CreateRoom("match", options));
        ASSERT_TRUE(testing::ServiceUntil([&] { client->Service(); }, [&] { return code != kRoomOk; }));
        EXPECT_EQ(code, kRoomFailed);
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_FALSE(client->InRoom());
        EXPECT_FALSE(network_->Server().HasRoom("match"));
    }
}

TEST_F(MatchHostRoomTest, OnlyTheMastersSceneConfigOfTheRightModeCountsAndStrangersAreIgnored) {
    // Users connect under the short form of their GUID while the match data lists them by the
    // constant itself, so the host has to recognise both as one user.
    auto master = Connect(core::GuidExtensions::ToShortGuid(std::string(kUserA)).c_str());
    Create(*master, MatchProperties(matchnet::match::GameModeIds::TeamDeathmatch));
    auto other = Connect(core::GuidExtensions::ToShortGuid(std::string(kUserB)).c_str());
    ASSERT_TRUE(other->JoinRoom("match"));
    auto stranger = Connect("stranger");
    std::int32_t refused = kRoomOk;
    auto sub =
        stranger->OnJoinRoomFailed.Subscribe([&](std::int32_t code, const std::string&) { refused = code; });
    ASSERT_TRUE(stranger->JoinRoom("match"));
    // One step of 16 ms that services all three clients; the stranger is kept running so that its
    // signals get their chance to go out.
    auto round = [&] {
        now_ += 16;
        for (IRoomClient* c : {master.get(), other.get(), stranger.get()}) c->Service();
    };
    ASSERT_TRUE(testing::ServiceUntil(round, [&] { return other->InRoom() && refused != kRoomOk; }));
    // A user the match does not list stays out of its room.
    EXPECT_EQ(refused, kNotAllowed);
    EXPECT_FALSE(stranger->InRoom());

    auto tdm = std::make_shared<TeamDeathMatchSceneConfigLoadedSignal>();
    // The config inside is empty, as the test is about who sends the report and for which mode.
    tdm->config = std::make_shared<matchnet::match::TeamDeathMatchModeSceneConfig>();
    auto pc = std::make_shared<PointCaptureSceneConfigLoadedSignal>();
    pc->config = std::make_shared<matchnet::match::PointCaptureModeSceneConfig>();
    // Three reports that must not count: the right mode from a player who is not the master, the
    // right mode from outside the room, and the master's own for the wrong mode.
    Send(*other, tdm);
    Send(*stranger, tdm);
    Send(*master, pc);
    for (int i = 0; i < 5; ++i) round();
    EXPECT_FALSE(plugin_->SceneConfigsReceived());
    Send(*master, tdm);
    for (int i = 0; i < 5; ++i) round();
    EXPECT_TRUE(plugin_->SceneConfigsReceived());

    // The stranger's loaded report does not count; the loading limit lets the match go on.
    Send(*stranger, std::make_shared<ClientLoadedSignal>());
    // User B never reports its battle as loaded, so the clients cannot all be ready and only the
    // limit can end the loading.
    Send(*master, std::make_shared<ClientLoadedSignal>());
    for (int i = 0; i < 5; ++i) round();
    EXPECT_FALSE(plugin_->ClientsLoaded());
    EXPECT_TRUE(testing::ServiceUntil(round, [&] { return plugin_->ClientsLoaded(); }));
    // Shows that it was the clock that ended the wait, not the stranger's report standing in for
    // the missing one.
    EXPECT_GE(now_, 1000);
    // Actor 3 would have been the stranger's number had it been let in; the host holds no
    // acknowledgement for it.
    EXPECT_FALSE(plugin_->LastAcknowledged(3));
}

}  // namespace host_tests
}  // namespace fox::peers::matchhost
