/*
 * Builds battle units through the construction service and checks the records, views, layers,
 * animators and network controllers they end up with. The fixture sets up a match of three clients
 * and passes the service its collaborators before loading it; a test then constructs a unit from a
 * snapshot and steps frames until the completion callback has delivered its data. A second fixture
 * adds worn equipment and holds back model loads to control the order in which they finish. The
 * last tests use finished units to play weapon switches, reloads and weapon views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/common/animation/UnitAnimatorServices.h"
#include "battle/common/construction/RagdollUtils.h"
#include "battle/common/damage/GameEffects.h"
#include "battle/common/signals/SelectionSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitComponents.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/units/data/UnitDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActionStates.h"
#include "battle/common/weapons/AnimatorBehaviours.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "battle/common/weapons/WeaponViewController.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/construction/ConstructionSignals.h"
#include "battle/construction/UnitConstructionGameContextService.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "battle/weapons/selection/EquipUpClip.h"
#include "battle/weapons/selection/SelectWeaponController.h"
#include "battle/weapons/states/UnitStates.h"
#include "cmake/TestPaths.h"
#include "content/prefabs/UnitPrefabs.h"
#include "content/prefabs/WeaponPrefabs.h"
#include "core/contexts/GameContext.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/logging/ILogger.h"
#include "core/logging/LoggerStub.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/signals/SignalBus.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/LayerMask.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/model/ABData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "match-network/protocol/model/EnemyDetectionData.h"
#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/model/UIScaleData.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "match-network/views/CharacterNetworkController.h"
#include "runtime/Guid.h"
#include "runtime/Hashes.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdStringData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/NameData.h"
#include "shared-logic/data/PhotonData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"
#include "shared-logic/modules/items/ItemsModule.h"

namespace fox::content {
namespace {

using battle::UnitConstructionGameContextService;

// Serves both as the first client's id and as the answer to the LocalClientId query; the two must
// agree for client 0 to be the local player.
constexpr const char* kLocalId = "6f1c0a5e-2b7d-4c1e-9a3f-0d2e4b6c8a10";

// One client with a single unit, whose id is the client's id plus "/0". The inventory is written
// even though it is empty, so the unit starts with readable bytes; a test that wants bad ones
// overwrites them afterwards.
std::shared_ptr<matchnet::match::ClientData> Client(const std::string& id, const std::string& nick,
                                                    std::uint8_t team) {
    auto client = std::make_shared<matchnet::match::ClientData>();
    client->ClientId = id;
    client->Nickname = nick;
    client->TeamIndex = team;
    auto unit = std::make_shared<matchnet::match::UnitServerData>();
    unit->UnitId = std::make_shared<shared::protocol::IdStringData>(id + "/0");
    unit->WriteInventory(shared::protocol::Inventory());
    client->UnitDatas = std::vector<std::shared_ptr<matchnet::match::UnitServerData>>{unit};
    client->Experience = std::make_shared<shared::protocol::ExperienceData>();
    client->Experience->Level = 3;
    return client;
}

// The resource loader, except that while `hold` is set the loads later (the models' references and the
// models placed on the scene) wait until the test releases them, in the order it chooses.
class HeldLoader final : public rt::Object, public core::IResourceLoaderService {
    FOX_INLINE_CLASS(HeldLoader, "Tests.HeldLoader", rt::Object, core::IResourceLoaderService)
public:
    // Looked at when a load is requested: switching it off lets later loads through but does not
    // release those already queued.
    bool hold = false;
    // Calling an entry performs its load but does not remove it, so the size stays put while a
    // test walks the list. Call each entry once, or its callback runs twice.
    std::vector<std::function<void()>> held;

    engine::Object* LoadResource(const rt::Type& type, std::string_view path) override {
        return inner_->LoadResource(type, path);
    }
    void LoadResourceAsync(const rt::Type& type, std::string_view path, Callback callback) override {
        if (!hold) return inner_->LoadResourceAsync(type, path, std::move(callback));
        // The path is copied into a string because the caller's view may be gone by the time of
        // release. The type is kept by reference and has to outlive the entry. On release, the
        // load and its callback both run inside that one call.
        held.push_back([this, &type, path = std::string(path), callback = std::move(callback)] {
            callback(inner_->LoadResource(type, path));
        });
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view path, Callback callback,
                                  engine::Transform* parent, bool worldPositionStays) override {
        if (!hold)
            return inner_->LoadResourceOnSceneAsync(type, path, std::move(callback), parent,
                                                    worldPositionStays);
        // Nothing is placed on the scene until release, so the parent, kept as a plain pointer,
        // must still exist then.
        held.push_back([this, &type, path = std::string(path), callback = std::move(callback), parent,
                        worldPositionStays] {
            callback(inner_->LoadResourceOnScene(type, path, parent, worldPositionStays));
        });
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view path, Callback callback,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) override {
        // This overload ignores hold and passes straight through, as do the synchronous loads
        // below.
        inner_->LoadResourceOnSceneAsync(type, path, std::move(callback), position, rotation, parent);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view path,
                                        engine::Transform* parent, bool worldPositionStays) override {
        return inner_->LoadResourceOnScene(type, path, parent, worldPositionStays);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view path,
                                        const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent) override {
        return inner_->LoadResourceOnScene(type, path, position, rotation, parent);
    }
    std::vector<engine::Object*> LoadAllResources(const rt::Type& type, std::string_view folder) override {
        return inner_->LoadAllResources(type, folder);
    }

private:
    std::shared_ptr<core::ResourceLoaderService> inner_ = std::make_shared<core::ResourceLoaderService>();
};

class UnitConstructionTest : public core::testing::CoreEngineTest {
protected:
    // Order matters here: the container gets its instances before anything is built up from it,
    // and the service gets its collaborators before it loads.
    UnitConstructionTest() {
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        RegisterUnitPrefabs(engine().resources());
        battle::RegisterUnitDataGroups();
        // A client's position in this list is the ClientDataId used by Construct. Clients 0 and 2
        // share team 1 and client 1 is alone in team 2. Client 1 also has an id that is no GUID
        // and a nickname containing a '<', which the experiment group and naming tests rely on.
        match_->ClientsData = std::vector<std::shared_ptr<matchnet::match::ClientData>>{
            Client(kLocalId, "me", 1), Client("not-a-guid", "o<b>ther", 2), Client("c", "third", 1)};
        container().IgnoreResolveErrors = true;
        container().RegisterInstance<core::SignalBus>(bus_);
        container().RegisterInstance<core::GameContext>(context_);
        container().RegisterInstance<core::IResourceLoaderService>(loader_);
        container().RegisterInstance<matchnet::match::MatchData>(match_);
        container().BuildUp(rt::TypeOf<core::GameContext>(), *context_);
        service_ = std::make_shared<UnitConstructionGameContextService>();
        container().BuildUp(rt::TypeOf<UnitConstructionGameContextService>(), *service_);
        use_.Queries.AlliedTeamId = [] { return std::uint8_t{1}; };
        use_.Queries.LocalClientId = [] { return std::string(kLocalId); };
        // Reads localActor_ when asked, not now. With its value of 1, a unit constructed with
        // owner 1 is the local player's and other owners are remote.
        use_.Queries.IsLocalOwner = [this](std::int32_t owner) { return owner == localActor_; };
        use_.Queries.IsInExperimentGroup = [] { return true; };
        // The tuning records of the fixture content, as the start-up loads them.
        use_.SettingsGameService = std::make_shared<core::SettingsGameService>();
        use_.SettingsGameService->Load();
        service_->Use(use_);
        service_->LoadService();
    }

    // The context owns its services until it unloads.
    ~UnitConstructionTest() override { context_->UnloadService(); }

    // Builds the unit of the client at the given index and returns its data, or null if it has not
    // completed after three frames, so callers check the result. The ids derive from the index:
    // client 2 gets unit id 20 and network view 1002. The owner is independent of the client and
    // decides whether the unit is local.
    std::shared_ptr<shared::protocol::UnitData> Construct(
        std::int32_t client, std::int32_t owner,
        shared::protocol::DriverType driver = shared::protocol::DriverType::User) {
        matchnet::protocol::SpawnableDataSnapshot snapshot;
        snapshot.ClientDataId = client;
        snapshot.UnitId = std::make_shared<shared::protocol::IdIntData>(client * 10);
        snapshot.OwnerId = owner;
        snapshot.NetworkViewId = 1000 + client;
        snapshot.NetworkOwnerId = 7;
        snapshot.DriverType = driver;
        std::shared_ptr<shared::protocol::UnitData> completed;
        service_->ConstructAsync(
            snapshot, [&](const std::shared_ptr<shared::protocol::UnitData>& d) { completed = d; });
        // The callback may already have run inside ConstructAsync, in which case no frame is
        // stepped.
        for (int i = 0; i < 3 && !completed; ++i) step().Step();
        return completed;
    }

    // Follows the unit's data to its scene object: view record, unit view data, root object, root
    // component. A gap in the records gives null instead of a crash, so tests can assert on the
    // result.
    static battle::UnitRootView* Root(const shared::protocol::UnitData& data) {
        auto view = data.GetData<shared::protocol::ViewData>();
        auto unitView = view ? std::dynamic_pointer_cast<battle::UnitViewData>(view->_ViewData) : nullptr;
        return unitView && unitView->Root ? unitView->Root->GetComponent<battle::UnitRootView>() : nullptr;
    }

    std::int32_t localActor_ = 1;
    std::shared_ptr<HeldLoader> loader_ = std::make_shared<HeldLoader>();
    // Kept as a member so that a derived fixture can add a collaborator and hand the whole set
    // over again.
    UnitConstructionGameContextService::Collaborators use_;
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<core::GameContext> context_ = std::make_shared<core::GameContext>();
    std::shared_ptr<matchnet::match::MatchData> match_ = std::make_shared<matchnet::match::MatchData>();
    std::shared_ptr<UnitConstructionGameContextService> service_;
    rt::ScopedSubscriptions links_;  // last: the links end before what they use
};

TEST_F(UnitConstructionTest, AUnitHoldsItsRecordsInOrderAndIsRegisteredAtOnce) {
    const auto data = Construct(0, 1);
    ASSERT_TRUE(data);
    // The order is part of what is checked: entry i must match record i, so a record that is
    // added, dropped or moved needs the same change here.
    const std::vector<std::string> expected = {"IdIntData",
                                               "OwnerData",
                                               "ExperienceData",
                                               "InventorySharedData",
                                               "PhotonData",
                                               "AutoAimTargetData",
                                               "NetworkViewData",
                                               "DriverData",
                                               "NameData",
                                               "AvatarData",
                                               "TeamData",
                                               "MaxHealthEquipmentMapData",
                                               "ViewData",
                                               "MoveData",
                                               "GroundData",
                                               "AimAssistTargetData",
                                               "LookRotationData",
                                               "TransformData",
                                               "CameraRecoilData",
                                               "AutoShootData",
                                               "ShootData",
                                               "HealData",
                                               "MeleeGamePlayData",
                                               "DamageSourceData",
                                               "DamageReceiverData",
                                               "HealthData",
                                               "DeathData",
                                               "ImmortalData",
                                               "TpsCameraTargetData",
                                               "LocalData",
                                               "CurrentClientData",
                                               "SpawnedData",
                                               "AimAssistanceData",
                                               "StateData",
                                               "DamagePushData",
                                               "NavigationData",
                                               "FirstExperienceUnitData",
                                               "AimSensitivityData",
                                               "ItemEquipmentData`1",
                                               "ItemEquipmentData`1",
                                               "SelectedEquipmentData",
                                               "GlowData",
                                               "AimFOVData",
                                               "GunRecoilData",
                                               "SwitchGunData",
                                               "EquipmentsInventoryData",
                                               "EnemyHealthDisplayData",
                                               "BotData",
                                               "BotSelectedConfigData",
                                               "BotItems",
                                               "PersonData",
                                               "NewVisibilityData",
                                               "MiniMapData",
                                               "AnimatorsData",
                                               "RigidBodyData",
                                               "CharacterControllerData",
                                               "UIScaleData",
                                               "EnemyDetectionData",
                                               "UserEffectsData",
                                               "ABData"};
    ASSERT_TRUE(data->Datas);
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(data->Datas->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string name = (*data->Datas)[i]->GetType().Name();
        // Compares just as many characters as the expected name has, so a type name may carry more
        // text after it, such as whatever follows the "`1" of a generic.
        EXPECT_EQ(name.substr(0, expected[i].size()), expected[i]) << i;
    }
    EXPECT_EQ(context_->DataCount(), 1u);
    // Three entries, one per client of the match, although a single unit has been constructed.
    EXPECT_EQ(data->GetData<matchnet::protocol::EnemyDetectionData>()->PlayersInView.size(), 3u);
    EXPECT_FALSE(data->GetData<matchnet::protocol::UIScaleData>()->HPBarVisible);  // until the aim focuses it
    // A data group gathers its members from the unit's records; a null member would mean that its
    // record was not found.
    auto spawn =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::SpawnDataGroup>(*data);
    EXPECT_TRUE(spawn->PhotonData);
    EXPECT_TRUE(spawn->NameData);
}

TEST_F(UnitConstructionTest, TheLocalPlayersUnitHasThreeAnimatorsARemoteOneTheThirdPersonOnly) {
    const auto mine = Construct(0, 1);
    const auto other = Construct(1, 2);
    ASSERT_TRUE(mine && other);
    // The positions are fixed as well as the number: the third-person animator comes first for
    // both units, so index 0 is the body in either list.
    const auto& animators = mine->GetData<matchnet::protocol::AnimatorsData>()->Animators;
    ASSERT_EQ(animators.size(), 3u);
    EXPECT_EQ(animators[0].Type, matchnet::protocol::AnimatorType::ThirdPerson);
    EXPECT_EQ(animators[1].Type, matchnet::protocol::AnimatorType::Camera);
    EXPECT_EQ(animators[2].Type, matchnet::protocol::AnimatorType::FirstPerson);
    const auto& remote = other->GetData<matchnet::protocol::AnimatorsData>()->Animators;
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0].Type, matchnet::protocol::AnimatorType::ThirdPerson);

    // The local user's body animates unseen; the remote one culls.
    EXPECT_EQ(battle::AnimatorOf(animators[0])->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
    EXPECT_EQ(battle::AnimatorOf(remote[0])->cullingMode, engine::AnimatorCullingMode::CullUpdateTransforms);
    // Only the first-person unit keeps its camera host active.
    EXPECT_TRUE(Root(*mine)->GetView<battle::CameraHostView>()->gameObject()->activeSelf());
    EXPECT_FALSE(Root(*other)->GetView<battle::CameraHostView>()->gameObject()->activeSelf());
}

TEST_F(UnitConstructionTest, TeamMatesTakeTheirPlaceInTheTeamForTheirBotConfiguration) {
    const auto first = Construct(0, 1);
    const auto third = Construct(2, 3, shared::protocol::DriverType::Bot);
    ASSERT_TRUE(first && third);
    // The configuration is chosen when Config is first called, not during construction. The bot is
    // asked first on purpose, so its entry comes first in the list even though its place in the
    // team is second.
    third->GetData<battle::BotSelectedConfigData>()->Config();
    first->GetData<battle::BotSelectedConfigData>()->Config();
    const auto& selected = service_->Settings()->SelectedConfigs;
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].BotName, "third");
    // Places count team mates only: clients 0 and 2 are in team 1, so the third client has place
    // 1, not 2.
    EXPECT_EQ(selected[0].IndexInTeam, 1);
    EXPECT_EQ(selected[1].IndexInTeam, 0);
    EXPECT_EQ(selected[1].TeamIndex, 1);
    // The level comes from the client's experience record, which Client sets to 3.
    EXPECT_EQ(selected[1].Level, 3);
}

TEST_F(UnitConstructionTest, NamesLayersAndDataContainerFollowOwnerDriverAndTeam) {
    const auto ally = Construct(0, 1);
    // Client 1 is in team 2, while the allied team is 1, so this unit is hostile. Its owner is 3
    // to keep the owner apart from the team number in the name checked below.
    const auto enemy = Construct(1, 3);
    ASSERT_TRUE(ally && enemy);
    auto* allyRoot = Root(*ally);
    auto* enemyRoot = Root(*enemy);
    ASSERT_TRUE(allyRoot && enemyRoot);
    EXPECT_EQ(allyRoot->gameObject()->layer(), engine::LayerMask::NameToLayer("Interaction/Ally"));
    EXPECT_EQ(enemyRoot->gameObject()->layer(), engine::LayerMask::NameToLayer("Interaction/Hostile"));
    for (auto* bone : allyRoot->GetViews<battle::RagdollBoneView>())
        EXPECT_EQ(bone->BulletCatcher->gameObject()->layer(), engine::LayerMask::NameToLayer("Bones/Ally"));
    for (auto* bone : enemyRoot->GetViews<battle::RagdollBoneView>()) {
        EXPECT_EQ(bone->BulletCatcher->gameObject()->layer(),
                  engine::LayerMask::NameToLayer("Bones/Hostile"));
        EXPECT_TRUE(bone->BulletCatcher->enabled());
    }
    // The other player's '<' never opens a tag; the record keeps the name as given.
    EXPECT_EQ(enemyRoot->gameObject()->name(),
              "Remote(3) NetworkOwner: 7 Driver: User Team: 2 Nick: o\xEF\xBC\x9C"
              "b>ther");
    EXPECT_EQ(*enemy->GetData<shared::protocol::NameData>()->Name, "o<b>ther");

    // A change to a bot keeps the body animating unseen.
    auto* body = allyRoot->GetView<battle::ThirdPersonView>()->Animator();
    ASSERT_EQ(body->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
    // Applies a new owner and driver to a unit that is already built. The name below shows where
    // the arguments go: 3 is the owner, 7 the network owner, 1 the team and x the nickname. The
    // local player's unit thereby turns into a remote bot.
    service_->ApplyDrivableLocality(
        3, *ally->GetData<shared::protocol::OwnerData>(), *ally->GetData<shared::protocol::LocalData>(),
        allyRoot, "x", 0, *ally->GetData<shared::protocol::DriverData>(), shared::protocol::DriverType::Bot,
        1, *ally->GetData<shared::protocol::NetworkViewData>(), 7, false,
        *ally->GetData<shared::protocol::PersonData>());
    EXPECT_EQ(allyRoot->gameObject()->name(), "Remote(3) NetworkOwner: 7 Driver: Bot Team: 1 Nick: x");
    EXPECT_EQ(body->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
    // The driver record passed in is updated too, not just the object's name.
    EXPECT_EQ(ally->GetData<shared::protocol::DriverData>()->DriverType, shared::protocol::DriverType::Bot);

    // The container on the root must hand out the very records the unit holds, so that code which
    // starts from a scene object sees the same state as code which starts from the data.
    auto* container = allyRoot->GetComponent<battle::DataContainer>();
    EXPECT_EQ(container->GetData<shared::protocol::TeamData>(), ally->GetData<shared::protocol::TeamData>());
    EXPECT_EQ(container->GetData<battle::effects::UserEffectsData>(),
              ally->GetData<battle::effects::UserEffectsData>());
    // Taken before the move to show that a returned position is a copy: afterwards a new call
    // reads 2 from the transform, while this value still holds 0.
    const auto position = ally->GetData<battle::TransformData>()->Position();
    allyRoot->transform()->set_position(engine::Vector3{1, 2, 3});
    EXPECT_FLOAT_EQ(ally->GetData<battle::TransformData>()->Position()[1], 2.0f);
    EXPECT_FLOAT_EQ(position[1], 0.0f);
}

TEST_F(UnitConstructionTest, ExperimentGroupsAgreeOnEveryDevice) {
    const auto mine = Construct(0, 1);
    const auto other = Construct(1, 2);
    // The local player's group comes from the fixture's query, which answers true; it is not
    // worked out from the id.
    EXPECT_TRUE(mine->GetData<matchnet::protocol::ABData>()->IsInExperimental);
    // An id that is not a GUID falls back on the MD5 of its text: an even first byte means
    // experimental. The result depends on the id alone, so every device reaches the same answer.
    const bool even = (rt::Md5(std::string_view("not-a-guid"))[0] & 1) == 0;
    EXPECT_EQ(other->GetData<matchnet::protocol::ABData>()->IsInExperimental, even);
    struct Case {
        const char* id;
        bool experimental;
    };
    // For a GUID the end of the first group decides: 02 is even and gives true, while 03 and ff
    // are odd and give false. The leading 00 would make all three even, so it cannot be the byte
    // used.
    for (const Case c : {Case{"00000002-0000-0000-0000-000000000000", true},
                         Case{"00000003-0000-0000-0000-000000000000", false},
                         Case{"000000ff-0000-0000-0000-000000000001", false}})
        EXPECT_EQ(UnitConstructionGameContextService::RemoteExperimentGroup(c.id), c.experimental) << c.id;
}

TEST_F(UnitConstructionTest, AnUnreadableInventoryIsLoggedAndTheUnitGetsAnEmptyOne) {
    (*(*match_->ClientsData)[1]->UnitDatas)[0]->Inventory = rt::Bytes{0xC1, 0x02, 0x03};
    // Capturing has to begin before the construction, because that is when the inventory is read
    // and the error logged.
    core::ScopedCaptureLog log;
    const auto data = Construct(1, 2);
    ASSERT_TRUE(data);
    // The record still holds an inventory object, just one without items, so code that reads it
    // needs no null check.
    EXPECT_TRUE(data->GetData<shared::protocol::InventorySharedData>()->Inventory->Items().empty());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "is not readable"));
}

TEST_F(UnitConstructionTest, TheNetworkViewIsObservedAndEndsWithTheMatch) {
    const auto first = Construct(0, 1);
    const auto second = Construct(1, 2);
    ASSERT_TRUE(first && second);
    auto* processor = service_->NetProcessor();
    // One controller per constructed unit, in order of construction, so index 0 belongs to the
    // first.
    ASSERT_EQ(processor->Controllers().size(), 2u);
    auto net = first->GetData<shared::protocol::PhotonData>();
    ASSERT_TRUE(net->PhotonViews);
    EXPECT_EQ(net->PhotonViews->size(), 1u);
    // The controller has to drive the same animator the unit's body uses, not another one of the
    // three.
    EXPECT_EQ(processor->Controllers()[0]->GetData().TPVAnimator.get(),
              Root(*first)->GetView<battle::ThirdPersonView>()->Animator());
    EXPECT_TRUE(processor->Controllers()[0]->GetData().AnimatorCachedParameters);

    // One is gone already: the end of the match skips it.
    engine::Object::Destroy(processor->Controllers()[0].get());
    // Destroy is deferred, so a frame is needed for the controller to be gone before the signal is
    // fired.
    step().Step();
    bus_->FireSignal(matchnet::protocol::EndGameSignal());
    // The second controller is destroyed in response to the signal and likewise needs a frame
    // before its absence can be checked.
    step().Step();
    EXPECT_TRUE(processor->Controllers().empty());
    // The unit's root outlives the match end here; what goes is the network component on it.
    EXPECT_EQ(Root(*second)->gameObject()->GetComponent<matchnet::CharacterNetworkController>(), nullptr);
}

TEST_F(UnitConstructionTest, ARagdolledUnitStopsItsBodyAnimatorAndFreesItsBones) {
    const auto data = Construct(0, 1);
    auto* root = Root(*data);
    auto* third = root->GetView<battle::ThirdPersonView>();
    const auto bones = root->GetViews<battle::RagdollBoneView>();
    ASSERT_EQ(bones.size(), 3u);
    EXPECT_TRUE(third->Animator()->enabled());
    // While the unit is animated its bones are kinematic, so physics does not pull against the
    // animation.
    EXPECT_TRUE(bones[0]->Rigidbody->isKinematic());
    // The first flag turns the ragdoll on; the vector is the velocity the bones start with.
    battle::RagdollUtils::ApplyRagdoll(root, third, bones, true, true, true, engine::Vector3{0, 1, 0});
    EXPECT_FALSE(third->Animator()->enabled());
    for (auto* bone : bones) {
        EXPECT_FALSE(bone->Rigidbody->isKinematic());
        // No frame has run since the call, so gravity has not yet changed the velocity of 1.
        EXPECT_FLOAT_EQ(bone->Rigidbody->velocity().y, 1.0f);
    }
    // The same call with the first flag off goes back: the animator runs again and the bones are
    // kinematic.
    battle::RagdollUtils::ApplyRagdoll(root, third, bones, false, true, true, engine::Vector3{0, 0, 0});
    EXPECT_TRUE(third->Animator()->enabled());
    EXPECT_TRUE(bones[2]->Rigidbody->isKinematic());
}

// The local player's client wears two sets: its selected one of a helmet and a vest, the other of boots.
// Their models come from the sample content through the items service, as in a match.
class UnitWithEquipmentTest : public UnitConstructionTest {
protected:
    // The base constructor has already loaded the service, so the inventory and the items service
    // added here must be in place before Start, which is where the unit is constructed.
    UnitWithEquipmentTest() {
        // Points the resources at the project's own content folder, so the models below are read
        // from there.
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        auto module = std::make_shared<shared::ItemsModule>();
        shared::protocol::Inventory::ItemList items;
        std::int32_t id = 0;
        for (const char* name : {"HELMET_SCOUT", "VEST_GUARD", "BOOTS_RUNNER"}) {
            // The id is raised before use, so helmet, vest and boots get 1, 2 and 3, the numbers
            // the sets below refer to.
            matchnet::test::ItemBuilder builder{++id, name, "Equipment/Body/Body"};
            builder.prefab = "Prefabs/Equipment";
            auto item = builder.Build();
            // The module looks definitions up by item name, so each item's own definitions are
            // entered under the name it was built with.
            module->ItemDefinitionDatas.Add(
                name, item->GetData<shared::protocol::WrappedDefinitionsData>()->Definitions);
            items.push_back(item);
        }
        // Makes the inventory item that stands for a set: its id, the ids of the parts it equips
        // and, for the selected set only, a record marking it as selected.
        auto set = [](std::int32_t setId, std::vector<std::int32_t> parts, bool selected) {
            rt::List<std::shared_ptr<shared::protocol::ItemEquip>> entries;
            for (std::int32_t part : parts)
                entries.push_back(std::make_shared<shared::protocol::ItemEquip>(
                    std::make_shared<shared::protocol::IdIntData>(part),
                    shared::protocol::ItemEquip::SlotMap{}, true));
            shared::protocol::CompositeData::DataList datas{
                std::make_shared<shared::protocol::IdIntData>(setId),
                std::make_shared<shared::protocol::EquipmentData>(setId, entries)};
            if (selected) datas.push_back(std::make_shared<shared::protocol::DefaultSelectedData>(true));
            return std::make_shared<shared::protocol::Item>(datas);
        };
        // Set 10 wears items 1 and 2 and is selected; set 11 wears item 3. The set ids are kept
        // clear of the item ids, since all of them share one inventory.
        items.push_back(set(10, {1, 2}, true));
        items.push_back(set(11, {3}, false));
        (*match_->ClientsData->at(0)->UnitDatas)[0]->WriteInventory(shared::protocol::Inventory(items));

        items_ = std::make_shared<matchnet::ItemsService>();
        container().BuildUp(items_);
        items_->Load(module);
        use_.ItemService = items_;
        // The base fixture passed its collaborators over before the items service existed, so they
        // are passed again.
        service_->Use(use_);
        // Switched on last, so that loads made during set-up go through and the queue holds just
        // what Start asks for.
        loader_->hold = true;
    }

    // Starts the local player's unit; it completes once every held load is released.
    void Start() {
        // The same values as Construct(0, 1), but without stepping frames or waiting for the
        // result.
        matchnet::protocol::SpawnableDataSnapshot snapshot;
        snapshot.ClientDataId = 0;
        snapshot.UnitId = std::make_shared<shared::protocol::IdIntData>(0);
        snapshot.OwnerId = 1;
        snapshot.NetworkViewId = 1000;
        snapshot.NetworkOwnerId = 7;
        snapshot.DriverType = shared::protocol::DriverType::User;
        // The result goes to a member because completion comes later, from inside a release made
        // by the test.
        service_->ConstructAsync(
            snapshot, [this](const std::shared_ptr<shared::protocol::UnitData>& d) { completed_ = d; });
    }
    static std::size_t CameraHosts() {
        return engine::Object::FindObjectsOfType<battle::CameraHostView>(true).size();
    }

    std::shared_ptr<matchnet::ItemsService> items_;
    std::shared_ptr<shared::protocol::UnitData> completed_;
};

TEST_F(UnitWithEquipmentTest, ModelSetsCompletingInReverseLoadTheCameraHostAfterTheLast) {
    Start();
    // The shared armature, then the sets' three parts, the selected set's last.
    ASSERT_EQ(loader_->held.size(), 4u);
    // Runs from index 3 down to 0, so the parts arrive before the armature they are bound to.
    // Until the last release there may be neither a camera host nor a completed unit, which shows
    // that construction waits for all four loads.
    for (std::size_t i = loader_->held.size(); i-- > 0;) {
        EXPECT_EQ(CameraHosts(), 0u) << i;
        EXPECT_EQ(completed_, nullptr) << i;
        loader_->held[i]();
    }
    // No frame is stepped here: the last release completes the unit within its own call.
    ASSERT_NE(completed_, nullptr);
    EXPECT_EQ(CameraHosts(), 1u);
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "No body part model"));
    // Every part's mesh is bound to the one armature under the unit; the other set's boots are hidden.
    std::vector<std::string> parts;
    // The unit may have other skinned meshes, so the name suffix picks out the models that were
    // loaded. An inactive one is marked in the list, which lets one list check both presence and
    // visibility.
    for (auto* node :
         Root(*completed_)->gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (node->gameObject()->name().ends_with(" (from Resources)"))
            parts.push_back(node->gameObject()->name() + (node->gameObject()->activeSelf() ? "" : " hidden"));
    EXPECT_EQ(parts.size(), 3u);
    EXPECT_EQ(std::count(parts.begin(), parts.end(), "BOOTS_RUNNER (from Resources) hidden"), 1);
}

TEST_F(UnitWithEquipmentTest, AUnitThatDiesBeforeItsModelsAreInStartsRagdolled) {
    Start();
    ASSERT_FALSE(loader_->held.empty());
    // The unit's data can be found by its id 0 while its models are still held, so a death can
    // reach it before it has a body.
    auto death = context_->GetDataGroupById<battle::DeathAgentDataGroup>(0);
    ASSERT_TRUE(death && death->DeathData);
    death->DeathData->IsDead = true;
    // Released in the order of request. A release must not queue another load here, because
    // growing the list would invalidate the loop.
    for (auto& release : loader_->held) release();
    ASSERT_NE(completed_, nullptr);
    auto* root = Root(*completed_);
    // Nothing calls the ragdoll code from this test: finding the animator off and the bones free
    // shows that construction itself looked at the death record.
    EXPECT_FALSE(root->GetView<battle::ThirdPersonView>()->Animator()->enabled());
    const auto bones = root->GetViews<battle::RagdollBoneView>();
    ASSERT_FALSE(bones.empty());
    for (auto* bone : bones) EXPECT_FALSE(bone->Rigidbody->isKinematic());
}

// A constructed unit's weapon records carry its own animators, so a switch plays on its body's equip-up
// state and the unit is idle again once the clip ends.
TEST_F(UnitConstructionTest, AConstructedUnitSwitchesWeaponAndLeavesTheSwitchState) {
    using namespace battle::weapons;
    namespace support = battle::weapons::testing;
    // The local unit takes no part in the switch; it is there to compare animators with.
    const auto mine = Construct(0, 1);
    const auto data = Construct(1, 2);  // a remote unit: the switch plays on its body
    ASSERT_TRUE(mine && data);
    auto group =
        matchnet::protocol::DataGroupGetter::GetDataGroupClient<matchnet::protocol::WeaponDataGroup>(*data);
    ASSERT_TRUE(group && group->AnimatorsData && group->CharacterControllerData);
    // The group's record must lead to the controller on this unit's own root.
    EXPECT_EQ(battle::CharacterControllerOf(group->CharacterControllerData.get()),
              Root(*data)->GetComponent<engine::CharacterController>());
    engine::Animator* body =
        battle::AnimatorOf(*group->AnimatorsData, matchnet::protocol::AnimatorType::ThirdPerson);
    ASSERT_EQ(body, Root(*data)->GetView<battle::ThirdPersonView>()->Animator());
    // Every unit's animator runs a state script of its own.
    auto* otherBody = battle::AnimatorOf(*mine->GetData<matchnet::protocol::AnimatorsData>(),
                                         matchnet::protocol::AnimatorType::ThirdPerson);
    // Each animator needs its own copy of the script: with a shared one, the end of a clip on one
    // unit could end the switch of another.
    ASSERT_TRUE(body->GetBehaviour<EquipUpWeaponActionBehaviour>());
    EXPECT_NE(body->GetBehaviour<EquipUpWeaponActionBehaviour>(),
              otherBody->GetBehaviour<EquipUpWeaponActionBehaviour>());

    // What the weapon services give a unit: two guns in its selected set, the first in hand, idle.
    const auto guns =
        std::vector<std::shared_ptr<shared::protocol::Item>>{support::MakeGun(100), support::MakeGun(101)};
    const auto set = support::MakeSet(1);
    set->EquipmentData = std::make_shared<shared::protocol::EquipmentData>(
        7, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{});
    group->SelectedEquipmentData->SetEquipmentItemDataGroup(set);
    // A reference to the group's own list, not a copy: the guns added here are what the controller
    // will find, and the subscription below reads the same list.
    auto& constructs = group->ItemEquipmentData->ListFor(set);
    for (const auto& gun : guns)
        constructs.push_back(
            std::make_shared<matchnet::protocol::WeaponConstructData>(gun, matchnet::protocol::ItemList{}));
    // The active item and the gun's IsActive flag describe the same choice in two places, so both
    // are set to the first gun.
    group->ItemEquipmentData->SetActiveItem(constructs.front());
    guns[0]->GetData<shared::protocol::GunGamePlayData>()->IsActive = true;
    auto machine = std::make_shared<ActionStateMachine>();
    // The state data asks this function for the machine, and the test keeps its own pointer to the
    // same one, so it can watch the states change.
    group->StateData->SetDataMachine([machine] { return std::shared_ptr<rt::Object>(machine); });
    machine->ChangeState<IdleState>();
    int draws = 0;
    links_ += bus_->SubscribeScoped<DrawWeaponSignal>([&draws](const DrawWeaponSignal&) { ++draws; }, this);
    // Does the weapon service's part: after a switch it looks for the gun whose IsActive flag is
    // set and makes its construct the active item. The check for the second gun below depends on
    // it.
    links_ += bus_->SubscribeScoped<UpdateActiveWeaponSignal>(
        [&](const UpdateActiveWeaponSignal&) {
            for (const auto& c : constructs)
                if (c->Weapon->GetData<shared::protocol::GunGamePlayData>()->IsActive)
                    group->ItemEquipmentData->SetActiveItem(c);
        },
        this);
    auto logger = std::make_shared<core::LoggerStub>();
    // What the unit's action animator does with a gun removal.
    links_ += bus_->SubscribeScoped<RemoveGunAnimatorSignal>(
        [body](const RemoveGunAnimatorSignal&) { body->SetBool("EquipItem", true); }, this);
    auto controller = std::make_shared<SelectWeaponController>(group, logger, nullptr, bus_);

    // The signal is handed to the controller directly instead of through the bus. It asks for the
    // second gun, which is index 1 in the list.
    controller->OnSelectWeaponSignalReceived(
        std::make_shared<matchnet::protocol::SelectWeaponNetworkSignal>(group->IdData, 7, 1, 0, -1));
    // The switch state is entered within the call, before any frame has run.
    EXPECT_TRUE(machine->IsCurrentState<SwitchWeaponState>());
    EXPECT_EQ(group->ItemEquipmentData->ActiveItem(), constructs[1]);
    int frames = 0;
    // The limit of 120 frames makes a switch that does not end fail the checks below instead of
    // looping for ever.
    for (; frames < 120 && machine->IsCurrentState<SwitchWeaponState>(); ++frames) step().Step();
    EXPECT_TRUE(machine->IsCurrentState<IdleState>());
    // The equip-up clip's length at the default 60 frames a second, and its flag is off again.
    EXPECT_NEAR(frames, EquipUpClip::Seconds * 60, 2);
    EXPECT_FALSE(body->GetBool("EquipItem"));
    // Drawn on entering the state, and once more on leaving it for a unit that is not the local player's.
    EXPECT_EQ(draws, 2);
    // The subscriptions belong to the fixture, but their handlers refer to local variables of this
    // test, so they have to end before it returns.
    links_.Reset();
}

// A whole reload ends when its clip has played, which clears "Reload" (and so the reload's key); a
// shell-by-shell one adds a shell per clip until the clip is full, then clears both of its flags.
TEST_F(UnitConstructionTest, AReloadEndsWithItsClipsWholeOrShellByShell) {
    using battle::weapons::PartReloadedBehaviour;
    const auto data = Construct(1, 2);
    ASSERT_TRUE(data);
    engine::Animator* body = battle::AnimatorOf(*data->GetData<matchnet::protocol::AnimatorsData>(),
                                                matchnet::protocol::AnimatorType::ThirdPerson);
    ASSERT_TRUE(body);
    body->SetBool("Reload", true);
    // The two runs bracket the clip's end: the flag is still set at 2.4 seconds and clear by 2.6.
    step().RunFor(2.4);
    EXPECT_TRUE(body->GetBool("Reload"));
    step().RunFor(0.2);
    EXPECT_FALSE(body->GetBool("Reload"));

    int shells = 0;
    // Counts how often the partial reload state is entered, which happens once at the start of
    // each shell.
    body->GetBehaviour<PartReloadedBehaviour>()->SetEnterEventAction("Event.PartReloaded",
                                                                     [&shells] { ++shells; });
    body->SetBool("Reload", true);
    // Set before the next step, so the animator sees both flags together and takes the
    // shell-by-shell path instead of the whole reload.
    body->SetBool("IsPartialReloading", true);
    step().RunFor(1.4);  // a shell about every half second: three begun
    EXPECT_EQ(shells, 3);
    EXPECT_TRUE(body->GetBool("Reload") && body->GetBool("IsPartialReloading"));
    // Set while the third shell is under way. That shell may finish within the next 0.6 seconds,
    // but a fourth must not begin, so the count stays at 3.
    body->SetBool("ClipIsFull", true);
    step().RunFor(0.6);
    EXPECT_EQ(shells, 3);
    EXPECT_FALSE(body->GetBool("Reload"));
    EXPECT_FALSE(body->GetBool("IsPartialReloading"));
}

// The shipped animator settings give the sniper rifles and the pistols reload clips of their own.
TEST_F(UnitConstructionTest, AWeaponFamilysReloadClipReplacesTheUnitsOwn) {
    const auto data = Construct(1, 2);
    ASSERT_TRUE(data);
    auto* third = Root(*data)->GetView<battle::ThirdPersonView>();
    engine::Animator* body = third->Animator();
    // The settings are loaded separately from the fixture's, after the root has been moved to the
    // shipped content.
    engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
    core::SettingsGameService settings;
    settings.Load();
    const auto family = settings.GetSettings<battle::ThirdPersonAnimatorSettings>();
    ASSERT_EQ(family->_Animators.size(), 2u);
    battle::UnitAnimatorOverrides overrides;
    // The weapon below is made without an item, so in this test the model's name is what ties it
    // to the sniper family. It has the "(Clone)" ending of an instantiated prefab.
    auto* model = engine::GameObject::Create("SNIPER_LONGBOW(Clone)")->AddComponent<core::ViewsContainer>();
    matchnet::protocol::WeaponConstructData weapon(nullptr, {});
    weapon.ViewContainer = std::make_shared<battle::weapons::WeaponViewsContainer>(model);
    // Must come before the reload starts, so that the replaced clip is the one that plays.
    overrides.ChangeAnimator(third, weapon, family.get());

    body->SetBool("Reload", true);
    // Past 2.6 seconds the unit's own clip would already have cleared the flag, as the test above
    // shows. Still being set at 3.1 and clear by 3.3 means that the longer family clip is playing.
    step().RunFor(3.1);
    EXPECT_TRUE(body->GetBool("Reload"));
    step().RunFor(0.2);
    EXPECT_FALSE(body->GetBool("Reload"));
}

// The sample rifle's model built for a unit's set and shown in its hands: the local player's in the
// first-person arms, another's on the body.
TEST_F(UnitConstructionTest, TheWeaponViewsPutTheSampleRifleInEveryUnitsHands) {
    // The fixture registers unit prefabs only, so the weapon ones are added here.
    RegisterWeaponPrefabs(engine().resources());
    const auto mine = Construct(0, 1);
    const auto other = Construct(1, 2);
    ASSERT_TRUE(mine && other);
    for (const auto& data : {mine, other}) {
        auto group = matchnet::protocol::DataGroupGetter::GetDataGroupClient<
            matchnet::protocol::UnitEquipmentDataGroup>(*data);
        ASSERT_TRUE(group && group->ItemEquipmentData && group->PersonData && group->ViewData);
        matchnet::test::ItemBuilder rifle{100, "RIFLE_AR", "Weapon/Ranged/Primary/Rifle"};
        rifle.prefab = "Prefabs/Weapons";
        rifle.defs.push_back(matchnet::test::Def<shared::ItemShootDef>("RIFLE_AR_1"));
        auto item = rifle.Build();
        item->Add(std::make_shared<shared::protocol::GunGamePlayData>());
        const auto set = battle::weapons::testing::MakeSet(1);
        auto construct =
            std::make_shared<matchnet::protocol::WeaponConstructData>(item, matchnet::protocol::ItemList{});
        // The construct goes into the set's list and is also made the active item, as it would be
        // for a gun in hand.
        group->ItemEquipmentData->ListFor(set).push_back(construct);
        group->ItemEquipmentData->SetActiveItem(construct);

        int cached = 0;
        links_ += bus_->SubscribeScoped<battle::weapons::WeaponViewesIsCachedSignal>(
            [&cached](const battle::weapons::WeaponViewesIsCachedSignal&) { ++cached; }, this);
        auto controller = std::make_shared<battle::weapons::WeaponViewController>(
            group, std::make_shared<core::ResourceLoaderService>(), bus_,
            std::make_shared<core::LoggerStub>(), nullptr, nullptr, nullptr, nullptr, nullptr);
        // The handler holds a shared pointer to the controller and so keeps it alive until the
        // links are reset at the end of the pass.
        links_ += bus_->SubscribeScoped<battle::weapons::ReconstructWeaponViewSignal>(
            [controller](const battle::weapons::ReconstructWeaponViewSignal& s) {
                controller->ReconstructView(s);
            },
            this);
        controller->CreateCache({group->IdData});
        // Waits up to three frames for the views; the check after the loop reports it if they are
        // still not ready.
        for (int i = 0; i < 3 && !controller->IsInitialized; ++i) step().Step();
        ASSERT_TRUE(controller->IsInitialized);
        // The signal must come once per cache, not once per model or frame.
        EXPECT_EQ(cached, 1);
        // The construct stores its views under a more general type, so the cast gives null if
        // something else was put there.
        auto* views = dynamic_cast<battle::weapons::WeaponViewsContainer*>(construct->ViewContainer.get());
        ASSERT_TRUE(views && views->Views);
        // Whether a unit is seen in first person is read from its own record; the next line checks
        // that this holds for the local player's unit alone.
        const bool first = group->PersonData->IsFPV();
        EXPECT_EQ(first, data == mine);
        const auto person = first ? shared::protocol::PersonType::First : shared::protocol::PersonType::Third;
        // A unit can have several gun roots, so the one for the matching person type is picked.
        battle::weapons::GunRootView* gunRoot = nullptr;
        for (auto* root : Root(*data)->GetViews<battle::weapons::GunRootView>())
            if (root->PersonType() == person) gunRoot = root;
        ASSERT_NE(gunRoot, nullptr);
        EXPECT_EQ(views->Views->transform()->parent(), gunRoot->transform());
        // The layer follows the same split: the local player's gun joins the first-person hands,
        // the other one the body's bones.
        EXPECT_EQ(views->Views->gameObject()->layer(),
                  engine::LayerMask::NameToLayer(first ? "Interaction/PlayerHands" : "Bones"));
        // Ends this pass's handlers before the counter they refer to goes out of scope, and keeps
        // the first unit's handlers from answering the second unit's signals.
        links_.Reset();
    }
}

}  // namespace
}  // namespace fox::content
