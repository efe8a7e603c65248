/*
 * Drives the battle pre-warm service through signals on the bus and frames advanced by step(),
 * then looks at what it has prepared. A start signal chooses between a general pass, run at once
 * when forced or spread over frames, and going straight to unit resources. Inventories announced
 * afterwards become queued tasks for audio, models and renders, whose results GetItemResource
 * hands out. Unloading, a connection error or a second start discards the earlier state, so the
 * order of signals matters in each test. Two tests use UnitResourcesPreWarmProcessor directly to
 * see its queue and its path check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/pools/PoolRequest.h"
#include "core/scenes/ConnectionErrorSignal.h"
#include "match-network/items/RequestItemModelRenderSignal.h"
#include "match-network/prewarm/processors/SightPreWarmProcessor.h"
#include "match-network/prewarm/processors/VisualEffectsPreWarmProcessor.h"
#include "match-network/tests/prewarm/PreWarmTestSupport.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemPrefabDef.h"

namespace fox::matchnet::testing {
namespace {

// Serves both as the prefab path of the test weapon and as the key under which its prepared
// resource is requested.
constexpr const char* kRifle = "Prefabs/Weapons/RIFLE_AR";

// Each item gets the same sounds name whatever its group, so the single audio task expected for a
// participant shows that upgrades and equipment do not queue audio of their own.
std::shared_ptr<shared::protocol::Item> MakeItem(int id, const std::string& defId, const std::string& group,
                                                 const std::string& prefab) {
    auto groupDef = std::make_shared<shared::ItemGroupDef>();
    groupDef->Group = group;
    auto prefabDef = std::make_shared<shared::ItemPrefabDef>();
    prefabDef->PrefabPath = prefab;
    auto nameDef = std::make_shared<shared::ItemNameDef>();
    nameDef->SoundsName = std::string("RifleAr");
    auto defs = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{groupDef, prefabDef, nameDef});
    return std::make_shared<shared::protocol::Item>(
        shared::protocol::Item::DataList{std::make_shared<shared::protocol::IdIntData>(id),
                                         std::make_shared<shared::protocol::DefIdData>(defId),
                                         std::make_shared<shared::protocol::WrappedDefinitionsData>(defs)});
}

// A participant with a rifle wearing two upgrades, a character and a body armour.
std::shared_ptr<shared::protocol::Inventory> Participant(const std::string& rifle = kRifle) {
    // The equipment is linked by item id: the set belongs to item 1, the rifle, with item 2 in
    // slot 0 and item 3 in slot 1. These ids must match the ones passed to MakeItem below, or the
    // weapon would be queued without its two upgrades.
    shared::protocol::ItemEquip::SlotMap slots{{0, std::make_shared<shared::protocol::IdIntData>(2)},
                                               {1, std::make_shared<shared::protocol::IdIntData>(3)}};
    auto set = std::make_shared<shared::protocol::ItemEquip>(std::make_shared<shared::protocol::IdIntData>(1),
                                                             slots, true);
    auto box = std::make_shared<shared::protocol::Item>(shared::protocol::Item::DataList{
        std::make_shared<shared::protocol::IdIntData>(0),
        std::make_shared<shared::protocol::DefIdData>(std::string("EQUIPMENT_BOX")),
        std::make_shared<shared::protocol::EquipmentData>(
            1, rt::List<std::shared_ptr<shared::protocol::ItemEquip>>{set})});
    return std::make_shared<shared::protocol::Inventory>(shared::protocol::Inventory::ItemList{
        box, MakeItem(1, "RIFLE_AR_1", "Weapon/Ranged/Rifle", rifle),
        MakeItem(2, "SCOPE_IRON_1", "Upgrade/Scope/Iron", "Prefabs/Weapons/Upgrades/SCOPE_IRON"),
        MakeItem(3, "MAG_EXTENDED_1", "Upgrade/Mag/Extended", "Prefabs/Weapons/Upgrades/MAG_EXTENDED"),
        MakeItem(4, "CHAR_1", "Equipment/Char/Scout", "Prefabs/Equipment/CHAR"),
        MakeItem(5, "BODY_1", "Equipment/Body/Vest", "Prefabs/Equipment/BODY")});
}

class BattlePreWarmServiceTest : public PreWarmTest {
protected:
    void Fire(bool force, PreWarmType type) { bus->FireSignal(StartBattlePreWarmSignal{force, type}); }
    // Turns a task into text by trying each known task type, so a whole queue can be compared as a
    // list of strings. A type it does not know becomes "?", which then shows up in the mismatch.
    // Renders include their upgrade count, which proves that the upgrades were joined to the
    // weapon.
    std::string Describe(const PreWarmUnitResourceTask& task) {
        if (auto* item = dynamic_cast<const ItemPreWarmTask*>(&task)) return "model " + item->referencePath();
        if (dynamic_cast<const AudioPreWarmTask*>(&task)) return "audio";
        if (auto* render =
                dynamic_cast<const ItemRenderPreWarmTask<matchnet::protocol::WeaponConstructData>*>(&task))
            return "render with " + std::to_string(render->constructData().Upgrades.size());
        return "?";
    }
};

TEST_F(BattlePreWarmServiceTest, AForcedStartFinishesInsideTheHandlerAndPreparesNoUnitResources) {
    Start();
    Fire(true, PreWarmType::Normal);
    // Checked before any frame is stepped, so the whole general pass must have run inside
    // FireSignal.
    EXPECT_TRUE(service->PreWarmed());
    auto* sights = service->GetData<SightPreWarmProcessor>();
    ASSERT_NE(sights, nullptr);
    EXPECT_TRUE(sights->Loaded());
    EXPECT_EQ(service->GetData<VisualEffectsPreWarmProcessor>()->Loaded(), true);

    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    // Ten frames are more than the six tasks of one participant would need at three a frame, so an
    // empty host means that nothing was queued, not that it was still waiting.
    for (int i = 0; i < 10; ++i) step().Step();
    EXPECT_EQ(service->unitResources()->host()->transform()->childCount(), 0);
    EXPECT_EQ(service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false)), nullptr);
}

TEST_F(BattlePreWarmServiceTest, OtherTypesRunNoGeneralProcessorAndGoStraightToUnitResources) {
    // The service is unloaded at the end of each round so that the second type starts afresh and
    // cannot find the rifle prepared for the first.
    for (PreWarmType type : {PreWarmType::Default, PreWarmType::Tutorial}) {
        Start();
        Fire(false, type);
        EXPECT_TRUE(service->PreWarmed());
        // No general processor was created, so asking for one gives null instead of one that has
        // not loaded.
        EXPECT_EQ(service->GetData<SightPreWarmProcessor>(), nullptr);
        bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
        for (int i = 0; i < 5; ++i) step().Step();
        EXPECT_NE(service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false)), nullptr);
        bus->FireSignal(UnloadBattleResourcesSignal{});
        service->UnloadService();
    }
}

TEST_F(BattlePreWarmServiceTest, AParticipantQueuesItsItemsInOrder) {
    // Used without the service or any frames, so the queue can be read before a task has run.
    UnitResourcesPreWarmProcessor processor(loader, bus);
    processor.AddTask(*Participant());
    std::vector<std::string> queued;
    for (const auto& task : processor.queued()) queued.push_back(Describe(*task));
    // The character queues nothing, the body armour one model; upgrades come only with their weapon.
    EXPECT_EQ(queued, (std::vector<std::string>{"audio", std::string("model ") + kRifle,
                                                "model Prefabs/Weapons/Upgrades/SCOPE_IRON",
                                                "model Prefabs/Weapons/Upgrades/MAG_EXTENDED",
                                                "render with 2", "model Prefabs/Equipment/BODY"}));
}

TEST_F(BattlePreWarmServiceTest, PreparedCopiesAreHandedOutOnceAndReferencesAlways) {
    int renders = 0;
    auto sub = bus->SubscribeScoped<RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>>(
        [&](const RequestItemModelRenderSignal<matchnet::protocol::WeaponConstructData>& s) {
            // A render of any other type adds 100, so it cannot be mistaken for one of the two
            // expected Switch renders.
            renders += s.Type == ItemRenderType::Switch ? 1 : 100;
        },
        this);
    Start();
    Fire(false, PreWarmType::Default);
    // The same participant is announced twice, which prepares two copies of the rifle and asks for
    // two renders, one for each weapon.
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    for (int i = 0; i < 6; ++i) step().Step();  // twelve tasks, three a frame
    EXPECT_EQ(renders, 2);
    EXPECT_TRUE(core::AudioLibraries::Instance().IsLoaded("RifleAr"));

    // Each request of this kind uses up one prepared copy: two participants give two different
    // objects, and the third request gets null.
    auto* first = service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false));
    auto* second = service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false)), nullptr);
    // A plain PoolRequest asks for the shared reference, which is not used up, so repeating it
    // returns the same pointer even after the copies have run out.
    auto* reference = service->GetItemResource(core::PoolRequest(kRifle, false));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(service->GetItemResource(core::PoolRequest(kRifle, false)), reference);
    // A path with nothing behind it records none.
    EXPECT_EQ(service->GetItemResource(core::PoolRequest("Prefabs/Equipment/BODY", false)), nullptr);
}

TEST_F(BattlePreWarmServiceTest, APathLeavingTheResourceRootIsRefused) {
    UnitResourcesPreWarmProcessor processor(loader, bus);
    // The path climbs out of the resource root with ".." before naming the prefab. It must be
    // refused as it is written, with a warning and no object made.
    processor.AddTask(*Participant("../content/Prefabs/Weapons/RIFLE_AR"));
    // Stands in for frames, since this processor is not driven by the service.
    for (int i = 0; i < 3; ++i) processor.LoadNextPart();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "Refused resource path ../content/Prefabs/Weapons/RIFLE_AR"));
    EXPECT_EQ(processor.host()->transform()->childCount(), 0);
}

TEST_F(BattlePreWarmServiceTest, UnloadDestroysTheHostWithEverythingStillUnderIt) {
    Start();
    Fire(false, PreWarmType::Default);
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    for (int i = 0; i < 6; ++i) step().Step();
    // A Ref turns false once its object is destroyed, which makes the checks after the unload
    // possible; a raw pointer would be left dangling.
    engine::Ref<engine::GameObject> host(service->unitResources()->host());
    engine::Ref<engine::GameObject> taken(dynamic_cast<engine::GameObject*>(
        service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false))));
    engine::Ref<engine::GameObject> moved(dynamic_cast<engine::GameObject*>(
        service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false))));
    // Taking a copy out is not enough to keep it: only a copy with another parent, or none,
    // outlives the host. Two participants were announced so that one copy can stay under the host
    // and the other can leave it.
    moved->transform()->SetParent(nullptr);
    EXPECT_FLOAT_EQ(host->transform()->position().y, 500.0f);

    bus->FireSignal(UnloadBattleResourcesSignal{});
    // The objects are checked after one more frame, so their destruction need not happen inside
    // the signal handler.
    step().Step();
    EXPECT_FALSE(service->PreWarmed());
    EXPECT_FALSE(host);
    EXPECT_FALSE(taken);  // handed out but still under the host
    EXPECT_TRUE(moved);
    EXPECT_EQ(service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false)), nullptr);
}

TEST_F(BattlePreWarmServiceTest, ASecondStartUndoesTheFirst) {
    Start();
    Fire(true, PreWarmType::Normal);
    engine::Ref<engine::GameObject> firstHost(service->unitResources()->host());
    auto& firstSights = service->GetData<SightPreWarmProcessor>()->Sights();
    // Held as a Ref because the view is to be destroyed by the second start. The map reference
    // above belongs to the first processor, so the sights are fetched anew from the service
    // afterwards.
    engine::Ref<core::SightView> firstSight = firstSights.begin()->second;
    Fire(true, PreWarmType::Normal);
    step().Step();
    EXPECT_FALSE(firstHost);
    EXPECT_FALSE(firstSight);
    EXPECT_TRUE(service->unitResources()->host());
    // Three after two starts: the second pass replaces the sights instead of adding to them.
    EXPECT_EQ(service->GetData<SightPreWarmProcessor>()->Sights().size(), 3u);
}

TEST_F(BattlePreWarmServiceTest, SignalsBeforeTheFirstStartAreIgnored) {
    // Start() alone does not begin a pre-warm; that takes a StartBattlePreWarmSignal, which this
    // test never fires.
    Start();
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    bus->FireSignal(UnloadBattleResourcesSignal{});
    bus->FireSignal(core::ConnectionErrorSignal{core::ErrorType::PhotonError});
    for (const char* what :
         {"inventory for the pre-warm before it started", "unload before the pre-warm started",
          "connection error before the pre-warm started"})
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, what)) << what;
    // Early signals count as harmless: they leave warnings but no errors, and no unit processor is
    // created for them.
    EXPECT_EQ(log().Count(engine::LogType::Error), 0u);
    EXPECT_EQ(service->unitResources(), nullptr);
}

TEST_F(BattlePreWarmServiceTest, AConnectionErrorUnloadsEverything) {
    Start();
    Fire(true, PreWarmType::Normal);
    engine::Ref<engine::GameObject> host(service->unitResources()->host());
    bus->FireSignal(core::ConnectionErrorSignal{core::ErrorType::MaxMMWaitTime});
    // The log entry is an error here, unlike the warning given before a start, and it includes the
    // name of the error type.
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "BattlePreWarmService: Force unloading on error MaxMMWaitTime"));
    // The flag drops inside the handler, while the host is looked at only after the next frame.
    EXPECT_FALSE(service->PreWarmed());
    step().Step();
    EXPECT_FALSE(host);
}

TEST_F(BattlePreWarmServiceTest, AStepwiseStartIsPreWarmedAfterItsGeneralPass) {
    Start();
    Fire(false, PreWarmType::Normal);
    // Without the force flag the handler only begins the pass, and the frames below carry it on.
    EXPECT_FALSE(service->PreWarmed());
    const int frames = StepUntilPreWarmed();
    EXPECT_TRUE(service->PreWarmed());
    EXPECT_GT(frames, 30);  // one step a frame, and a frame after each processor
    // Stopping differs from unloading: inventories that come later are ignored, but what the
    // general pass has loaded stays available, as the last check shows.
    bus->FireSignal(StopPreWarmSignal{});
    bus->FireSignal(AddInventoryForPreWarmSignal{Participant()});
    for (int i = 0; i < 5; ++i) step().Step();
    // Stopped: later participants are not prepared.
    EXPECT_EQ(service->GetItemResource(core::FromGoReferencePoolRequest(kRifle, false)), nullptr);
    EXPECT_TRUE(service->GetData<SightPreWarmProcessor>()->Loaded());
}

}  // namespace
}  // namespace fox::matchnet::testing
