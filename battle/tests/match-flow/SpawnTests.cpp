/*
 * Tests how server snapshots become units on the client: built, placed on a spawn point,
 * announced, and later updated. A test describes units as Entry values, Snapshot turns them into a
 * server snapshot and fires it, and the spawn service reacts through the construction service.
 * Results are read from the context, the scene objects, the spawn points, the recorded messages
 * and the signal counters. Snapshots are often sent twice on purpose, because a repeated one must
 * change nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/match-flow/UnitSceneData.h"
#include "battle/common/signals/HeadlessPlay.h"
#include "battle/match-flow/spawn/SpawnClientContextService.h"
#include "battle/match-flow/spawn/UnitCompositeData.h"
#include "battle/tests/match-flow/SpawnRecordUnitConstruction.h"
#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "match-network/protocol/signals/ClientsSpawnRequestSignal.h"
#include "match-network/protocol/signals/LeaveSpawnPointNetworkSignal.h"
#include "match-network/tests/support/RecordingLogger.h"
#include "match-network/tests/support/RecordingMessageSender.h"
#include "match-network/tests/views/FakeRoomClient.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {
namespace {

using matchnet::protocol::SpawnableDataSnapshot;
using shared::protocol::DriverType;

// Each client brings one unit with an empty inventory. The position in the match's client list is
// the number that Entry::client refers to.
std::shared_ptr<matchnet::match::ClientData> Client(const std::string& id, std::uint8_t team) {
    auto client = std::make_shared<matchnet::match::ClientData>();
    client->ClientId = id;
    client->TeamIndex = team;
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    unit->UnitId = std::make_shared<shared::protocol::IdStringData>("UNIT_" + id);
    unit->WriteInventory(shared::protocol::Inventory(shared::protocol::Inventory::ItemList{}));
    client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{unit};
    return client;
}

// The defaults describe the local player's own unit, spawned at group 1, point 0 and driven by a
// user. A test changes only the fields it is about, and resets an optional one to imitate a record
// that lacks it.
struct Entry {
    std::int32_t unit = 0;
    std::optional<std::int32_t> client = 0;
    std::optional<bool> spawned = true;
    std::optional<std::int32_t> group = 1, point = 0;
    std::optional<std::int32_t> owner = 0;
    std::optional<DriverType> driver = DriverType::User;
    std::optional<std::int32_t> networkOwner = 1;
    std::optional<std::int32_t> view = 1001;
};

// Builds when the test says so.
class DeferredConstruction final : public rt::Object, public IUnitConstructionService {
    FOX_INLINE_CLASS(DeferredConstruction, "Tests.DeferredConstruction", rt::Object, IUnitConstructionService)
public:
    // Stores the callback instead of calling it, which keeps the unit in the half-built stage
    // until the test completes it.
    void ConstructUnit(const std::shared_ptr<SpawnableDataSnapshot>& entry, Built built) override {
        pending.emplace_back(entry, std::move(built));
    }
    void ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup&, std::int32_t, DriverType,
                               std::int32_t) override {}

    std::vector<std::pair<std::shared_ptr<SpawnableDataSnapshot>, Built>> pending;
};

// A map of two groups of two points; the local player "p1" (unit 0, room player 1) and "p2" (unit 10).
class SpawnTest : public core::testing::CoreEngineTest {
protected:
    // The order matters: scene and match data are registered first, then the server-state and
    // construction services are loaded, and the spawn service comes last because it relies on all
    // of them.
    SpawnTest() {
        container().IgnoreResolveErrors = true;
        container().RegisterInstance(bus_);
        container().RegisterInstance(context_);
        container().RegisterInstance<core::ILogger>(logger_);
        container().RegisterInstance<matchnet::IMessageSender>(sender_);
        container().RegisterInstance<platform::room::IRoomClient>(room_);
        container().RegisterInstance(
            std::make_shared<matchnet::matchmaker::ClientMatchData>("p1", "room", true, false));
        auto match = std::make_shared<matchnet::match::MatchData>();
        match->GameModeIndex = 1;
        match->ClientsData =
            std::vector<std::shared_ptr<matchnet::match::ClientData>>{Client("p1", 0), Client("p2", 1)};
        container().RegisterInstance(match);
        container().RegisterInstance(std::make_shared<matchnet::match::SpawnConfig>());

        auto* settings = engine::GameObject::Create("PlayersSpawnSettings");
        for (int g = 0; g < 2; ++g) {
            auto* groupObject =
                engine::GameObject::Create("Group" + std::to_string(g), settings->transform());
            auto* group = groupObject->AddComponent<PlayersSpawnGroup>();
            group->DefaultTeamOwner = static_cast<std::uint8_t>(g);
            for (int p = 0; p < 2; ++p) {
                auto* point = engine::GameObject::Create("Point", groupObject->transform());
                // Group 0 stands at x -30 and group 1 at x 30, with their points at z 0 and 5.
                // Group 1, point 1 is therefore at (30, 0, 5), the position several tests expect.
                point->transform()->set_position({g == 0 ? -30.0f : 30.0f, 0, p * 5.0f});
                point->transform()->set_rotation(engine::Quaternion::Euler(0, g == 0 ? 90.0f : 270.0f, 0));
                point->AddComponent<SpawnView>();
                point->AddComponent<SpawnPointObserver>();
            }
            // No editor is there to make this call, so it is made by hand once the points exist as
            // children.
            group->OnValidate();
        }
        auto* spawnSettings = settings->AddComponent<PlayersSpawnSettings>();
        // Has to follow the loop, when both groups are in place below this object.
        spawnSettings->CollectGroups();
        container().RegisterInstance(core::ShareEngineObject(spawnSettings));

        state_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<
            matchnet::GameContextServerStateService>(container());
        auto construction =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SpawnRecordUnitConstruction>(
                container());
        // Registered again under the interface, the type by which the spawn service finds its
        // builder.
        container().RegisterInstance<IUnitConstructionService>(construction);
        service_ =
            core::ServiceInitializationExtensions::RegisterAndLoadNewService<SpawnClientContextService>(
                container());
        // Keeps the announced units in order, so the tests can check both that a unit was
        // announced and that it was announced once.
        bus_->Subscribe<DataCreatedSignal>(
            [this](const std::shared_ptr<DataCreatedSignal>& s) { created_.push_back(s->Data); }, this);
        bus_->Subscribe<ChangeDriverSignal>([this](const ChangeDriverSignal&) { ++driverChanges_; }, this);
    }
    ~SpawnTest() override { context_->UnloadService(); }

    // The same snapshot is passed for both arguments of the signal, so changes have to be found by
    // comparing with the units already in the context. Setting ended adds a final result, which
    // marks the match as over.
    void Snapshot(const std::vector<Entry>& entries, bool ended = false) {
        auto s = std::make_shared<matchnet::protocol::TeamDeathMatchModeSnapshot>();
        s->GameStateSnapshot = std::make_shared<matchnet::protocol::GameStateSnapshot>();
        if (ended) {
            matchnet::protocol::EndGame end;
            end.WinTeam = 1;
            s->GameStateSnapshot->EndGame = end;
        }
        // The list is optional, so an empty one is created first; a call without entries sends an
        // empty list rather than none.
        s->SpawnableSnapshots = std::vector<std::shared_ptr<SpawnableDataSnapshot>>{};
        for (const Entry& e : entries) {
            auto r = std::make_shared<SpawnableDataSnapshot>();
            r->UnitId = std::make_shared<shared::protocol::IdIntData>(e.unit);
            // The optionals are copied as they are, so a field reset in the entry is also absent
            // from the record.
            r->ClientDataId = e.client;
            r->Spawned = e.spawned;
            r->SpawnGroup = e.group;
            r->SpawnPoint = e.point;
            r->OwnerId = e.owner;
            r->DriverType = e.driver;
            r->NetworkOwnerId = e.networkOwner;
            r->NetworkViewId = e.view;
            s->SpawnableSnapshots->push_back(r);
        }
        bus_->FireSignal(
            std::make_shared<matchnet::SnapshotUpdatedSignal<matchnet::protocol::TeamDeathMatchModeSnapshot>>(
                s, s));
    }

    // Returns null for a unit that is not in the context.
    engine::GameObject* Root(std::int32_t unit) {
        auto group = context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(unit);
        if (!group) return nullptr;
        return group->ViewData->CastView<UnitSceneData>()->Root.get();
    }
    SpawnPointObserver* Point(int group, int point) { return service_->GetSpawnPoint(group, point); }

    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::testing::RecordingLogger> logger_ =
        std::make_shared<matchnet::testing::RecordingLogger>();
    std::shared_ptr<matchnet::testing::RecordingMessageSender> sender_ =
        std::make_shared<matchnet::testing::RecordingMessageSender>();
    std::shared_ptr<matchnet::testing::FakeRoomClient> room_ =
        std::make_shared<matchnet::testing::FakeRoomClient>();
    std::shared_ptr<matchnet::GameContextServerStateService> state_;
    std::shared_ptr<SpawnClientContextService> service_;
    std::vector<std::shared_ptr<shared::protocol::UnitData>> created_;
    int driverChanges_ = 0;
};

TEST_F(SpawnTest, ANewUnitIsBuiltPlacedOnTheServersPointAndAnnounced) {
    // Without an owner, or without a spawn flag, nothing happens.
    Entry noOwner;
    noOwner.owner.reset();
    Entry noFlag;
    noFlag.spawned.reset();
    // Both entries name unit 0, one without an owner and one without a spawn flag; either gap is
    // enough to keep the unit from being built.
    Snapshot({noOwner, noFlag});
    EXPECT_TRUE(created_.empty());

    Entry first;
    first.point = 1;
    Snapshot({first});
    ASSERT_EQ(created_.size(), 1u);
    auto* root = Root(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{30, 0, 5}));
    auto group = context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(0);
    // The camera starts out facing the way the spawn point does, and the points of group 1 are
    // turned by 270 degrees.
    EXPECT_NEAR(group->LookRotationData->GameCameraRotation->HorizontalAngle(), 270.0f, 1e-3f);
    EXPECT_TRUE(group->LookRotationData->FreeRotation);
    EXPECT_TRUE(group->SpawnedData->IsSpawned);
    EXPECT_TRUE(group->CurrentClientData->IsCurrent());
    // A point is owned by unit id, here 0, and also remembers the id string of that unit's client.
    EXPECT_EQ(Point(1, 1)->Owner(), 0);
    EXPECT_EQ(Point(1, 1)->ClientID(), "p1");
    EXPECT_EQ(service_->SpawnedUnits().count(0), 1u);
    EXPECT_TRUE(logger_->errors.empty());
}

TEST_F(SpawnTest, APointOutsideTheSceneIsAnErrorAndTheUnitStaysUnplaced) {
    Entry stray;
    stray.unit = 10;
    stray.client = 1;
    stray.group = 1;
    // Each group has only the points 0 and 1.
    stray.point = 7;
    Snapshot({stray});
    ASSERT_EQ(created_.size(), 1u);  // the entry's other steps still run
    // The unit was built and announced but stays at the origin, where its root was created.
    EXPECT_EQ(Root(10)->transform()->position(), (engine::Vector3{0, 0, 0}));
    ASSERT_EQ(logger_->errors.size(), 1u);
    EXPECT_NE(logger_->errors[0].find("spawn group 1, point 7"), std::string::npos);
}

TEST_F(SpawnTest, EqualSpawnFlagsPlaceOnceAndARespawnPlacesAgain) {
    Snapshot({Entry{}});
    auto* root = Root(0);
    // Moves the unit away from its point, so a second placement would be visible as a jump back.
    root->transform()->set_position({1, 2, 3});
    Snapshot({Entry{}});
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{1, 2, 3}));
    Entry dead;
    dead.spawned = false;
    // Clearing the flag marks the unit as not spawned but leaves it where it is.
    Snapshot({dead});
    EXPECT_FALSE(context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(0)->SpawnedData->IsSpawned);
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{1, 2, 3}));
    Entry respawn;
    respawn.group = 0;
    respawn.point = 1;
    // The flag goes from false to true, which counts as a new spawn: the existing unit moves to
    // group 0, point 1 and is not built again.
    Snapshot({respawn});
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{-30, 0, 5}));
    EXPECT_EQ(created_.size(), 1u);
}

TEST_F(SpawnTest, EachDriverChangeFiresOneSignal) {
    int masterChanges = 0;
    // Adds 1 for a signal with data and 100 for one without, so an empty signal cannot pass for a
    // proper one in the totals.
    bus_->Subscribe<ChangeMasterSignal>(
        [&](const ChangeMasterSignal& s) { masterChanges += s.Data ? 1 : 100; }, this);
    Snapshot({Entry{}});
    // The unit's view moves to room player 2: one master change, the driver kept.
    Entry moved;
    moved.networkOwner = 2;
    Snapshot({moved});
    // The network owner is already 2, so the repeat must not add a second master change.
    Snapshot({moved});
    EXPECT_EQ(masterChanges, 1);
    EXPECT_EQ(driverChanges_, 0);
    // The default entry returns the view to room player 1, which counts as another master change.
    Snapshot({Entry{}});
    EXPECT_EQ(masterChanges, 2);
    Entry bot;
    bot.driver = DriverType::Bot;
    Snapshot({bot});
    // The driver is a bot already, so the count stays at 1.
    Snapshot({bot});
    EXPECT_EQ(driverChanges_, 1);
    // Going back to a user is a change like any other, so the count rises to 2.
    Snapshot({Entry{}});
    EXPECT_EQ(driverChanges_, 2);
    EXPECT_EQ(context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(0)->DriverData->DriverType,
              DriverType::User);

    // A unit the service did not build: logged, not announced.
    auto* other = engine::GameObject::Create("Other");
    // Already spawned and with the same owner and network owner as the entry below, so the driver
    // type is the change under test.
    auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(10),
        std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitSceneData>(other)),
        std::make_shared<shared::protocol::DriverData>(100, DriverType::User),
        std::make_shared<shared::protocol::SpawnedData>(true),
        std::make_shared<shared::protocol::OwnerData>(1),
        std::make_shared<shared::protocol::NetworkViewData>(5, 2)});
    // Adding the unit directly to the context bypasses the spawn service, which therefore finds it
    // but has not built it.
    context_->AddData({std::make_shared<UnitCompositeData>(unit)});
    Entry foreign;
    foreign.unit = 10;
    foreign.client = 1;
    foreign.owner = 1;
    foreign.networkOwner = 2;
    foreign.driver = DriverType::Bot;
    Snapshot({foreign});
    EXPECT_EQ(driverChanges_, 2);
    EXPECT_EQ(logger_->errors, std::vector<std::string>{"Cant fire ChangeDriverSignal for: 10 "});
}

TEST_F(SpawnTest, UnderHeadlessPlayTheCurrentUnitIsDrivenAsABotWhateverTheRecordsSay) {
    // A static setting outlives the test, so it is switched back before the first ASSERT that
    // could end the test early.
    BattleSettings::AutoplayLocalUnit = true;
    Entry local;
    Entry other;
    other.unit = 10;
    other.client = 1;
    other.owner = 1;
    Snapshot({local, other});
    // The record still says User while the unit is stored as Bot. Comparing the two directly would
    // report a driver change on each snapshot, but the count must stay at 0.
    Snapshot({local, other});
    EXPECT_TRUE(IsPlayerUnit(true, DriverType::Bot, true));
    EXPECT_FALSE(IsPlayerUnit(false, DriverType::User, true));
    BattleSettings::AutoplayLocalUnit = false;
    ASSERT_EQ(created_.size(), 2u);
    EXPECT_EQ(context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(0)->DriverData->DriverType,
              DriverType::Bot);
    EXPECT_EQ(context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(10)->DriverData->DriverType,
              DriverType::User);
    EXPECT_EQ(driverChanges_, 0);
    // The same arguments gave true while autoplay was on, so a bot counts as the player's unit
    // only under that setting.
    EXPECT_FALSE(IsPlayerUnit(true, DriverType::Bot, true));
}

// The host lists a unit before its spawn, driven by nobody: built then, it stands nowhere, and its
// spawn is a driver change (the battle's readiness waits for the current unit's).
TEST_F(SpawnTest, AUnitBuiltBeforeItsSpawnIsPlacedAndDrivenByTheSpawn) {
    // The current unit under headless play, then another client's unit.
    for (const std::int32_t unit : {0, 10}) {
        SCOPED_TRACE(unit);
        // Autoplay is on for the current unit only, which covers both outcomes: unit 0 ends up
        // driven by a bot and unit 10 by a user.
        BattleSettings::AutoplayLocalUnit = unit == 0;
        Entry waiting;
        waiting.unit = unit;
        // Maps unit 0 to client 0 and unit 10 to client 1.
        waiting.client = unit / 10;
        waiting.spawned = false;
        // No point has been assigned yet, and the missing group and point must not be logged as an
        // error.
        waiting.group.reset();
        waiting.point.reset();
        waiting.driver = DriverType::None;
        Snapshot({waiting});
        // The counter runs on across both rounds, so each round compares against its own starting
        // value.
        const int changes = driverChanges_;
        auto group = context_->GetDataGroupById<matchnet::protocol::SpawnDataGroup>(unit);
        ASSERT_TRUE(group);
        // None is kept even for the current unit under autoplay; only the actual spawn turns it
        // into a bot.
        EXPECT_EQ(group->DriverData->DriverType, DriverType::None);
        EXPECT_FALSE(group->SpawnedData->IsSpawned);
        Entry spawned = waiting;
        spawned.spawned = true;
        spawned.group = 1;
        spawned.point = 1;
        spawned.driver = DriverType::User;
        Snapshot({spawned});
        // The first of the two places the unit and changes its driver, and the repeat must add
        // nothing, hence exactly one more change.
        Snapshot({spawned});
        BattleSettings::AutoplayLocalUnit = false;
        EXPECT_EQ(Root(unit)->transform()->position(), (engine::Vector3{30, 0, 5}));
        EXPECT_EQ(group->DriverData->DriverType, unit == 0 ? DriverType::Bot : DriverType::User);
        EXPECT_EQ(driverChanges_, changes + 1);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logger_->errors.empty()) << logger_->errors.front();
}

TEST_F(SpawnTest, TheLocalUnitLeavingItsPointSendsOneLeaveMessage) {
    Entry remote;
    remote.unit = 10;
    remote.client = 1;
    remote.owner = 1;
    // Room player 2 owns this unit's view, so it is not local even though the test has its scene
    // object.
    remote.networkOwner = 2;
    remote.group = 0;
    Snapshot({Entry{}, remote});
    // The spawn point receives a collider and has to trace it back to the unit through the records
    // on the same object.
    auto* local = Root(0)->AddComponent<engine::SphereCollider>();
    auto* other = Root(10)->AddComponent<engine::SphereCollider>();

    Point(0, 0)->OnTriggerExit(*other);  // a remote unit
    Point(1, 0)->OnTriggerExit(*other);  // not its point
    EXPECT_TRUE(sender_->sent.empty());
    Point(1, 0)->OnTriggerExit(*local);
    // The first exit already released the point, so the second finds no owner to match and sends
    // nothing.
    Point(1, 0)->OnTriggerExit(*local);
    ASSERT_EQ(sender_->sent.size(), 1u);
    auto leave = sender_->Of<matchnet::protocol::LeaveSpawnPointNetworkSignal>();
    ASSERT_EQ(leave.size(), 1u);
    // The message names the client by its id string, not by the unit's number.
    EXPECT_EQ(*leave[0]->Id, "p1");
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_TRUE(sender_->sent[0].localSendBack);
    EXPECT_EQ(Point(1, 0)->Owner(), SpawnPointObserver::NoOwner);

    // An object without the unit's records is logged and keeps the point's owner.
    Snapshot({remote});
    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<engine::SphereCollider>();
    Point(0, 0)->OnTriggerExit(*stranger);
    // The point still belongs to unit 10, because an object that cannot be identified must not
    // release it.
    EXPECT_EQ(Point(0, 0)->Owner(), 10);
}

TEST_F(SpawnTest, ASpawnIntentAsksForTheLocalUnitWithItsViewOrANewOne) {
    // No unit has been built yet, so the request cannot reuse a view and needs a new one; this
    // path also logs the one error checked below.
    bus_->FireSignal(SpawnIntentSignal{});
    ASSERT_EQ(sender_->sent.size(), 1u);
    auto request = sender_->Of<matchnet::protocol::ClientsSpawnRequestSignal>().at(0);
    EXPECT_EQ(request->UnitId->Id, 0);
    EXPECT_EQ(request->NetworkViewId, 1001);  // room player 1's first view
    EXPECT_FALSE(request->IsBot);
    EXPECT_EQ(request->SelectedWeaponId, 0);
    EXPECT_TRUE(sender_->sent[0].reliable);
    EXPECT_FALSE(sender_->sent[0].localSendBack);
    EXPECT_EQ(logger_->errors.size(), 1u);

    Entry mine;
    // Differs from the 1001 requested above, so the second request can only have taken it from the
    // existing unit.
    mine.view = 1234;
    Snapshot({mine});
    bus_->FireSignal(SpawnIntentSignal{});
    EXPECT_EQ(sender_->Of<matchnet::protocol::ClientsSpawnRequestSignal>().at(1)->NetworkViewId, 1234);
}

TEST_F(SpawnTest, AfterTheEndExistingUnitsStayButNewOnesAreBuilt) {
    Snapshot({Entry{}});
    Root(0)->transform()->set_position({1, 1, 1});
    Entry again;
    again.spawned = false;
    // The match is over from here on, and the existing unit's flag goes to false.
    Snapshot({again}, true);
    again.spawned = true;
    again.driver = DriverType::Bot;
    Entry late;
    late.unit = 10;
    late.client = 1;
    // For unit 0 this would normally be a respawn with a new driver, but after the end it is
    // neither moved nor announced as changed. Unit 10 is new and is still built, which makes two
    // created units.
    Snapshot({again, late}, true);
    EXPECT_EQ(Root(0)->transform()->position(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(driverChanges_, 0);
    EXPECT_EQ(created_.size(), 2u);
}

TEST_F(SpawnTest, AUnitStillBeingBuiltIsNotBuiltTwice) {
    // The fixture's service would otherwise answer the snapshots too and build the unit with its
    // own builder.
    service_->UnloadService();
    auto deferred = std::make_shared<DeferredConstruction>();
    // Must be registered before the new service is loaded, so that it gets this builder.
    container().RegisterInstance<IUnitConstructionService>(deferred);
    service_ = core::ServiceInitializationExtensions::RegisterAndLoadNewService<SpawnClientContextService>(
        container());
    Snapshot({Entry{}});
    // The unit is not in the context yet, so the service has to remember by itself that its
    // construction is under way.
    Snapshot({Entry{}});
    ASSERT_EQ(deferred->pending.size(), 1u);
    auto* root = engine::GameObject::Create("Unit 0");
    // Holds just id, view, spawn flag and look rotation; the service has to cope with the driver,
    // owner and network records being absent.
    auto unit = std::make_shared<shared::protocol::UnitData>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(0),
        std::make_shared<shared::protocol::ViewData>(std::make_shared<UnitSceneData>(root)),
        std::make_shared<shared::protocol::SpawnedData>(false),
        std::make_shared<shared::protocol::LookRotationData>()});
    // Completes the construction, and only now is the unit announced and placed at group 1, point
    // 0.
    deferred->pending[0].second(unit);
    EXPECT_EQ(created_.size(), 1u);
    EXPECT_EQ(root->transform()->position(), (engine::Vector3{30, 0, 0}));
    // The finished unit is known now, so a further snapshot must not queue another construction.
    Snapshot({Entry{}});
    EXPECT_EQ(deferred->pending.size(), 1u);
}

TEST_F(SpawnTest, TheSpawnGroupsAreProvidedFromTheScene) {
    auto groups = service_->Data();
    ASSERT_EQ(groups->size(), 2u);
    // Ids follow the order of the groups in the scene, the team comes from DefaultTeamOwner, and
    // the amount is the number of points below the group.
    EXPECT_EQ((*groups)[1]->Id, 1);
    EXPECT_EQ((*groups)[1]->DefaultTeam, 1);
    EXPECT_EQ((*groups)[1]->PointsAmount, 2);
}

}  // namespace
}  // namespace fox::battle
