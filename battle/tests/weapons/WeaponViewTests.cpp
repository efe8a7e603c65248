/*
 * Checks how weapon models are built, cached, shown and dropped, first at the controller and then
 * at the processors. The controller tests use a constructor that holds its answers until Flush
 * and, unless a test asks otherwise, recorders in place of the real processors, which write what
 * they are told into one journal. Their usual order is to make the unit and the controller, call
 * CreateCache, call Flush, and then call the handler under test. The processor tests run real
 * processors on a small unit with a body, a camera host and weapon roots, and look at parents,
 * layers and positions.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/common/aim/AimTargetViews.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitRecords.h"
#include "battle/common/weapons/WeaponViewController.h"
#include "battle/common/weapons/WeaponViewProcessors.h"
#include "battle/common/weapons/WeaponViews.h"
#include "battle/tests/weapons/WeaponTestSupport.h"
#include "core/helpers/gameplay/LayerUtils.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "match-network/tests/items/ItemTestSupport.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/definitions/records/ItemMeleeDef.h"

namespace fox::battle::weapons {
namespace {

using ConstructPtr = std::shared_ptr<matchnet::protocol::WeaponConstructData>;

// Keeps errors and warnings in one list, so back() is the latest message of either level and a
// test does not depend on which level was used.
class WarningsLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(WarningsLogger, "Tests.WeaponViews.WarningsLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    void LogError(std::string_view m) override { Warnings.emplace_back(m); }
    void LogWarning(std::string_view m) override { Warnings.emplace_back(m); }
    std::vector<std::string> Warnings;
};

// Answers constructions when told, with a fresh model per construction data (a model built before
// answers at once, as the real constructors do).
class DeferredConstructor final : public rt::Object, public IItemModelConstructor {
    FOX_INLINE_CLASS(DeferredConstructor, "Tests.WeaponViews.DeferredConstructor", rt::Object,
                     IItemModelConstructor)
public:
    // The source is noted before anything else, so a request answered at once is counted as well
    // as one that waits for Flush.
    void Construct(const ConstructPtr& data, LoadingContext context, Constructed constructed,
                   Failed) override {
        Sources.push_back(context.Source);
        // A dynamic_cast of a null pointer gives null, so data with no container yet goes on to
        // the queue just like data whose container holds no model.
        if (auto* views = dynamic_cast<WeaponViewsContainer*>(data->ViewContainer.get());
            views && views->Views) {
            constructed(views->Views.get());
            return;
        }
        // Data and callback are captured by value because the entry runs from Flush, long after
        // this call's arguments are gone.
        _Pending.push_back([data, constructed] {
            auto* object = engine::GameObject::Create("Model");
            auto* model = object->AddComponent<GunView>();
            // Set before the callback, so whoever is called back finds the model on the data. It
            // also sends later requests for the same data down the immediate path above.
            data->ViewContainer = std::make_shared<WeaponViewsContainer>(model);
            constructed(model);
        });
    }
    // Takes each entry off the queue before running it, so a callback may ask for further models
    // and the loop answers those too. If a callback throws, the exception reaches the caller of
    // Flush and the remaining entries stay queued.
    void Flush() {
        while (!_Pending.empty()) {
            auto next = std::move(_Pending.front());
            _Pending.pop_front();
            next();
        }
    }
    // One entry per request, in order of arrival, whether or not the model has been delivered.
    std::vector<LoadingSource> Sources;

private:
    std::deque<std::function<void()>> _Pending;
};

// Records what the controller asks of it.
class RecordingProcessor final : public rt::Object, public IWeaponViewProcessor {
    FOX_INLINE_CLASS(RecordingProcessor, "Tests.WeaponViews.RecordingProcessor", rt::Object,
                     IWeaponViewProcessor)
public:
    // The journal belongs to the fixture and is shared by the recorders, which gives one order of
    // events across weapons. It is held as a plain pointer, so it has to outlive them.
    RecordingProcessor(shared::protocol::PersonType person, ConstructPtr data,
                       std::vector<std::string>* journal)
        : Data(std::move(data)), person_(person), _Journal(journal) {}
    shared::protocol::PersonType PersonType() const override { return person_; }
    const std::vector<std::string>& ConstructionLayer() const override {
        // Returns a reference into the construction data; Layers must hold a value by the time
        // this is asked.
        return *Data->ConstructionLayer.Layers;
    }
    void OnViewCached() override {}
    void OnViewConstructed(bool isForDrop) override {
        // Writes entries such as "RIFLE show" or "RIFLE drop". An Id without a value leaves just "
        // show" or " drop".
        _Journal->push_back(Data->Weapon->GetData<shared::protocol::DefIdData>()->Id.ValueOr(std::string()) +
                            (isForDrop ? " drop" : " show"));
    }
    void TriggerWeaponColliders(bool active) override {
        // The entry does not name the weapon, so a test can tell that colliders were switched, but
        // not whose.
        _Journal->push_back(active ? "colliders on" : "colliders off");
    }

    ConstructPtr Data;

private:
    shared::protocol::PersonType person_;
    std::vector<std::string>* _Journal;
};

// A melee weapon gets a melee definition on top of the shoot definition, and no gun gameplay
// record. Definitions are made with a suffix, RIFLE giving RIFLE_1, while the journal and the
// error text show the item's plain name.
std::shared_ptr<shared::protocol::Item> Weapon(std::int32_t id, const std::string& name,
                                               const std::string& group, bool melee = false) {
    matchnet::test::ItemBuilder builder{id, name, group};
    if (melee) builder.defs.push_back(matchnet::test::Def<shared::ItemMeleeDef>(name + "_1"));
    builder.defs.push_back(matchnet::test::Def<shared::ItemShootDef>(name + "_1"));
    auto item = builder.Build();
    if (!melee) item->Add(std::make_shared<shared::protocol::GunGamePlayData>());
    return item;
}

// Each call gives new construction data without upgrades. That matters where the controller looks
// data up by identity: two calls for one item give two different keys.
ConstructPtr Construct(const std::shared_ptr<shared::protocol::Item>& item) {
    return std::make_shared<matchnet::protocol::WeaponConstructData>(item, matchnet::protocol::ItemList{});
}

// GoogleTest builds a fresh fixture for each test, so weapons, logger, bus and journal start anew
// and a test may change them freely. Within one test, units from MakeUnit share the same sets and
// weapons.
class WeaponViewControllerTest : public core::testing::CoreEngineTest {
protected:
    // Both signals go into one list, so their order can be checked along with their number.
    // Subscribing here comes before a test can make a controller, so no signal is missed.
    WeaponViewControllerTest() {
        bus_->Subscribe<WeaponViewesIsCachedSignal>(
            [this](const WeaponViewesIsCachedSignal&) { signals_.push_back("cached"); }, this);
        bus_->Subscribe<ReconstructWeaponViewSignal>(
            [this](const ReconstructWeaponViewSignal&) { signals_.push_back("reconstruct"); }, this);
    }

    // Set 1 holds the rifle and the pistol, set 2 the knife and the shotgun; set 2 is selected and the
    // rifle in hand.
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> MakeUnit(bool firstPerson) {
        // The weapon in hand lies outside the selected set, so a controller that confused the two
        // would show a weapon of set 2 instead of the rifle.
        auto group = std::make_shared<matchnet::protocol::UnitEquipmentDataGroup>();
        group->IdData = std::make_shared<shared::protocol::IdIntData>(10);
        // One flag drives both records: the first-person unit is also the current client's.
        group->PersonData = std::make_shared<shared::protocol::PersonData>(firstPerson);
        group->CurrentClientData = std::make_shared<shared::protocol::CurrentClientData>(firstPerson);
        group->DeathData = std::make_shared<shared::protocol::DeathData>();
        group->SelectedEquipmentData = std::make_shared<matchnet::protocol::SelectedEquipmentData>();
        group->ItemEquipmentData = std::make_shared<testing::WeaponEquipment>();
        auto& sets = *group->ItemEquipmentData;
        sets.ListFor(set1_) = {rifle_, pistol_};
        sets.ListFor(set2_) = {knife_, shotgun_};
        group->SelectedEquipmentData->SetEquipmentItemDataGroup(set2_);
        group->ItemEquipmentData->SetActiveItem(rifle_);
        return group;
    }

    std::shared_ptr<WeaponViewController> MakeController(
        const std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup>& group, bool recording = true) {
        // The tests leave the null dependencies out; a test that needs one sets it afterwards, as
        // the aim depth test does with ItemConfigs.
        auto c = std::make_shared<WeaponViewController>(group, nullptr, bus_, logger_, nullptr, nullptr,
                                                        nullptr, nullptr, nullptr);
        // Every constructor is replaced by the same one, so its Sources list covers all requests.
        // This has to happen before CreateCache, which sends the first of them.
        for (auto& [layer, constructor] : c->_StandardItemConstructor) constructor = constructor_;
        c->_TpsWeaponModelConstructor = constructor_;
        if (recording)
            for (auto& [test, make] : c->_ConstructActions)
                make = [this](WeaponViewController&,
                              const WeaponViewControllerData& key) -> WeaponViewProcessorPair {
                    // The first half of each table entry is kept and only the maker is replaced.
                    // Both persons' recorders write to one journal, so a single entry in a test
                    // also shows that the controller called just one of the two.
                    return {std::make_shared<RecordingProcessor>(shared::protocol::PersonType::First,
                                                                 key.ConstructData, &journal_),
                            std::make_shared<RecordingProcessor>(shared::protocol::PersonType::Third,
                                                                 key.ConstructData, &journal_)};
                };
        return c;
    }

    std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> set1_ = testing::MakeSet(1),
                                                                set2_ = testing::MakeSet(2);
    ConstructPtr rifle_ = Construct(Weapon(1, "RIFLE", "Weapon/Ranged/Primary/Rifle"));
    ConstructPtr pistol_ = Construct(Weapon(2, "PISTOL", "Weapon/Ranged/Additional/Pistol"));
    ConstructPtr knife_ = Construct(Weapon(3, "KNIFE", "Weapon/Melee/Knife", true));
    ConstructPtr shotgun_ = Construct(Weapon(4, "SHOTGUN", "Weapon/Ranged/Primary/Shotgun"));
    std::shared_ptr<core::SignalBus> bus_ = std::make_shared<core::SignalBus>();
    std::shared_ptr<WarningsLogger> logger_ = std::make_shared<WarningsLogger>();
    std::shared_ptr<DeferredConstructor> constructor_ = std::make_shared<DeferredConstructor>();
    std::vector<std::string> signals_, journal_;
};

// Asking for a view before the cache exists logs a message and shows nothing. After that, four
// weapons in two sets lead to four requests, but just one pair of signals once all are answered.
TEST_F(WeaponViewControllerTest, CachesEverySetAndSignalsOnceAfterTheLastModel) {
    auto group = MakeUnit(false);
    auto controller = MakeController(group);
    controller->ReconstructView({group->IdData});
    EXPECT_EQ(logger_->Warnings, std::vector<std::string>{"View controller does not initialized yet."});
    EXPECT_TRUE(journal_.empty());

    controller->CreateCache({group->IdData});
    EXPECT_EQ(controller->_DatasForConstruct.size(), 4u);
    EXPECT_EQ(constructor_->Sources, std::vector<LoadingSource>(4, LoadingSource::FirstLoad));
    // The constructor is still holding its answers, so the cache is requested but not finished.
    EXPECT_TRUE(signals_.empty());
    constructor_->Flush();
    EXPECT_TRUE(controller->IsInitialized);
    EXPECT_EQ(controller->_ProcessorsDictionary.size(), 4u);
    // Four models and only two signals: they come once per cache, not once per model, with
    // "cached" first.
    EXPECT_EQ(signals_, (std::vector<std::string>{"cached", "reconstruct"}));
    EXPECT_EQ(rifle_->ViewContainer != nullptr, true);

    // No Flush is needed this time: the rifle already has its model, so the constructor answers
    // within the call and the journal has its entry on return.
    controller->ReconstructView({group->IdData});
    EXPECT_EQ(journal_, std::vector<std::string>{"RIFLE show"});
    EXPECT_EQ(constructor_->Sources.back(), LoadingSource::InHandLoad);
}

// The twin has the same name and group as the rifle but another item id, 5 instead of 1, and is a
// separate object. It shares the rifle's entry in the dictionary, yet looking it up by its own
// pointer finds nothing.
TEST_F(WeaponViewControllerTest, EqualModelsShareOneEntryWhileLookupsGoByIdentity) {
    auto group = MakeUnit(true);
    auto twin = Construct(Weapon(5, "RIFLE", "Weapon/Ranged/Primary/Rifle"));
    // Clears both sets, so the two equal rifles are the only weapons the cache sees and the entry
    // count of 1 can be checked.
    group->ItemEquipmentData->EquippedConstructionDatas.Clear();
    group->ItemEquipmentData->ListFor(set1_) = {rifle_, twin};
    auto controller = MakeController(group);
    controller->CreateCache({group->IdData});
    constructor_->Flush();
    ASSERT_EQ(controller->_ProcessorsDictionary.size(), 1u);
    // The first key stays; the second registration's processors replace the first's.
    EXPECT_EQ(controller->_ProcessorsDictionary[0].first.ConstructData, rifle_);
    // The recorder remembers the data it was made for, which tells whose registration produced the
    // stored processors.
    auto* recorded = dynamic_cast<RecordingProcessor*>(controller->_ProcessorsDictionary[0].second[0].get());
    EXPECT_EQ(recorded->Data, twin);
    EXPECT_NE(controller->EntryOf(rifle_), nullptr);
    EXPECT_EQ(controller->EntryOf(twin), nullptr);

    // Mended: the data without a key of its own logs and shows nothing.
    group->ItemEquipmentData->SetActiveItem(twin);
    journal_.clear();
    controller->ReconstructView({group->IdData});
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(logger_->Warnings.back(), "No cached weapon view for the construct data");
}

// Dying with the pistol in hand drops the pistol first and then the rifle, the primary weapon of
// the same set. The shotgun is a primary weapon too, but it lies in set 2 and is not dropped, even
// though that set is selected.
TEST_F(WeaponViewControllerTest, ThePistolHoldersDeathDropsThePistolAndTheMainWeapon) {
    auto group = MakeUnit(true);
    auto controller = MakeController(group);
    controller->CreateCache({group->IdData});
    constructor_->Flush();
    // Switched after the cache is built, so the test also covers a weapon change between caching
    // and death.
    group->ItemEquipmentData->SetActiveItem(pistol_);
    journal_.clear();
    controller->OnDeath({group->IdData, nullptr, nullptr});
    EXPECT_EQ(journal_, (std::vector<std::string>{"PISTOL drop", "RIFLE drop"}));

    // A dead unit shows nothing more; the colliders follow the active weapon of this unit only.
    group->DeathData->IsDead = true;
    journal_.clear();
    controller->ReconstructView({group->IdData});
    EXPECT_EQ(logger_->Warnings.back(), "Unit is dead! Ignore weapon switching!");
    // The unit's id is 10, so the trigger for id 20 must leave no trace; the next call, for the
    // unit itself, accounts for the single journal entry. It works although the unit is marked
    // dead.
    controller->OnWeaponCollidersTrigger({std::make_shared<shared::protocol::IdIntData>(20), true});
    controller->OnWeaponCollidersTrigger({group->IdData, true});
    EXPECT_EQ(journal_, std::vector<std::string>{"colliders on"});
}

// Both units hold the knife in the selected set; they differ only in the person flag, which
// decides whether the melee weapon is remembered.
TEST_F(WeaponViewControllerTest, OnlyAThirdPersonUnitKeepsItsMeleeAndItsMeleeViewShows) {
    auto first = MakeUnit(true);
    auto firstController = MakeController(first);
    firstController->CreateCache({first->IdData});
    EXPECT_EQ(firstController->_ActiveMelee, nullptr);

    auto third = MakeUnit(false);
    auto controller = MakeController(third);
    controller->CreateCache({third->IdData});
    // Checked before Flush: the melee weapon is chosen while the cache is being requested, not
    // when its model arrives.
    EXPECT_EQ(controller->_ActiveMelee, knife_);
    // Answers the requests of both controllers, since they share one constructor.
    constructor_->Flush();
    journal_.clear();
    controller->OnShowMeleeView(
        std::make_shared<matchnet::protocol::ShowMeleeViewSignal>(third->IdData, knife_));
    EXPECT_EQ(journal_, std::vector<std::string>{"KNIFE show"});
    // Mended: melee data without a cached key logs and does nothing.
    controller->OnShowMeleeView(std::make_shared<matchnet::protocol::ShowMeleeViewSignal>(
        third->IdData, Construct(Weapon(9, "AXE", "Weapon/Melee/Axe", true))));
    // The size is still 1, the knife's entry from above, so the axe added nothing.
    EXPECT_EQ(journal_.size(), 1u);
    EXPECT_EQ(logger_->Warnings.back(), "No cached weapon view for the construct data");
}

// Runs with the real table of processor makers. The rifle's layers are changed to a value for
// which none of them is chosen, before CreateCache reads them.
TEST_F(WeaponViewControllerTest, AWeaponNoProcessorTakesFailsTheCache) {
    auto group = MakeUnit(false);
    auto controller = MakeController(group, false);
    rifle_->ConstructionLayer.Layers = std::vector<std::string>{"Char"};
    controller->CreateCache({group->IdData});
    // The error comes out of Flush and not out of CreateCache, because processors are picked when
    // a model is delivered. EXPECT_THROW checks only the type, so the inner catch compares the
    // text and then throws again to let the type be seen.
    EXPECT_THROW(
        {
            try {
                constructor_->Flush();
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), "Cant find view processors for RIFLE");
                throw;
            }
        },
        std::runtime_error);
}

// ---- processors on a unit's hierarchy ----

template <class T>
T* Root(const char* name, engine::Transform* parent, shared::protocol::PersonType person,
        UnitRootView& root) {
    // The person type is set before the view is registered, so a lookup by person finds it right
    // from the start. The typed pointer is returned so that further roots can be hung below it.
    auto* view = engine::GameObject::Create(name, parent)->AddComponent<T>();
    view->_PersonType = person;
    root.AddView(static_cast<core::View*>(view));
    return view;
}

class WeaponViewProcessorTest : public WeaponViewControllerTest {
protected:
    // Lays out one unit: a body for the third person and a camera host for the first, each
    // carrying recoil, pistol and melee roots of its person. The gun root hangs below the recoil
    // root, the other two do not.
    WeaponViewProcessorTest() {
        // Gives the engine the project's layer names; the tests below look up layers by name and
        // depend on it.
        core::gameplay::LayerUtils::ApplyProjectLayers(engine().layers());
        auto* object = engine::GameObject::Create("Unit");
        root_ = object->AddComponent<UnitRootView>();
        auto* body = engine::GameObject::Create("Body", object->transform());
        third_ = body->AddComponent<ThirdPersonView>();
        root_->AddView(static_cast<core::View*>(third_));
        auto* host = engine::GameObject::Create("Host", object->transform());
        // Raises the camera above the unit's origin, so a sight left at the origin cannot pass for
        // one brought to the camera.
        host->transform()->set_localPosition({0, 1.6f, 0});
        host_ = host->AddComponent<CameraHostView>();
        root_->AddView(static_cast<core::View*>(host_));
        using P = shared::protocol::PersonType;
        // First-person roots follow the camera host and third-person roots follow the body.
        for (auto [person, parent] :
             {std::pair{P::First, host->transform()}, std::pair{P::Third, body->transform()}}) {
            // Moving the recoil root moves the gun below it, which is how the aim tests apply a
            // computed aim position.
            auto* recoil = Root<RecoilRootView>("Recoil", parent, person, *root_);
            Root<GunRootView>("Gun", recoil->transform(), person, *root_);
            Root<PistolRootView>("Pistol", parent, person, *root_);
            Root<MeleeRootView>("Melee", parent, person, *root_);
        }
    }

    // Adds the link from the unit's records to its scene objects, which the real processors need
    // to find the roots. The controller tests with recorders do without it.
    std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup> Unit(bool firstPerson) {
        auto group = MakeUnit(firstPerson);
        group->ViewData = std::make_shared<shared::protocol::ViewData>();
        group->ViewData->_ViewData = std::make_shared<UnitViewData>(root_->gameObject());
        return group;
    }

    // A model with the sight points given as (index, type, z).
    static core::ViewsContainer* Model(std::vector<std::tuple<int, AdjustmentPointType, float>> points) {
        auto* object = engine::GameObject::Create("GunModel");
        auto* gun = object->AddComponent<GunView>();
        // Points become children in the order given, so GetChild(0) is the first one listed. All
        // sit 0.1 above the model's origin and differ in z.
        for (auto [index, type, z] : points) {
            auto* point =
                engine::GameObject::Create("Point", object->transform())->AddComponent<SightAdjustmentView>();
            point->transform()->set_localPosition({0, 0.1f, z});
            point->_Index = index;
            point->_AdjustmentPointType = type;
        }
        return gun;
    }

    template <class T>
    T* RootOfPerson(shared::protocol::PersonType person) {
        // Gives the first root of that person, or null if there is none; the tests use the result
        // without checking because the fixture constructor makes one of each kind per person.
        for (auto* view : root_->GetViews<T>())
            if (view->PersonType() == person) return view;
        return nullptr;
    }

    UnitRootView* root_ = nullptr;
    ThirdPersonView* third_ = nullptr;
    CameraHostView* host_ = nullptr;
};

// Index 0 has only a base, so the base is used. Index 1 has both, and the sight takes the base's
// place. Index 2 has a sight without a base and is left out, hence two points. The input is out of
// order on purpose of the check: the result must come sorted by index.
TEST_F(WeaponViewProcessorTest, SightPointsAreTheBasesOrTheirSightsInIndexOrder) {
    auto group = Unit(true);
    auto controller = MakeController(group, false);
    auto* model = Model({{1, AdjustmentPointType::Base, 0.3f},
                         {1, AdjustmentPointType::Sight, 0.2f},
                         {0, AdjustmentPointType::Base, -0.1f},
                         {2, AdjustmentPointType::Sight, 0.5f}});
    // The same model fills both model fields of the key. FindAdjustmentPoints is called directly,
    // so this test needs no placed weapon.
    FpvGunViewProcessor processor(*controller, {set1_, rifle_, model, model}, nullptr);
    processor.FindAdjustmentPoints();
    ASSERT_EQ(processor.SightAdjustmentPoints->size(), 2u);
    EXPECT_EQ((*processor.SightAdjustmentPoints)[0]->Index(), 0);
    EXPECT_EQ((*processor.SightAdjustmentPoints)[0]->AdjustmentPointType(), AdjustmentPointType::Base);
    EXPECT_EQ((*processor.SightAdjustmentPoints)[1]->Index(), 1);
    EXPECT_EQ((*processor.SightAdjustmentPoints)[1]->AdjustmentPointType(), AdjustmentPointType::Sight);
}

// Showing the gun puts it below the first-person gun root and on the hands' layer; dropping it
// later moves it to another layer.
TEST_F(WeaponViewProcessorTest, TheFirstPersonGunIsPlacedInTheHandsAndItsSightBroughtToTheCamera) {
    auto group = Unit(true);
    auto controller = MakeController(group, false);
    auto* model = Model({{0, AdjustmentPointType::Base, 0.2f}});
    FpvGunViewProcessor processor(*controller, {set1_, rifle_, model, model}, nullptr);
    processor.OnViewConstructed(false);
    auto* gunRoot = RootOfPerson<GunRootView>(shared::protocol::PersonType::First);
    EXPECT_EQ(model->transform()->parent(), gunRoot->transform());
    EXPECT_EQ(model->gameObject()->layer(), engine::LayerMask::NameToLayer("Interaction/PlayerHands"));

    // One point: an aim position, no aim rotation; no aiming config: the sight at the camera itself.
    processor.OnAnimatorIK();
    // This is the identity quaternion, with w last: a single point gives a position to aim from
    // but no direction to turn to.
    EXPECT_EQ(rifle_->AimRotation, (std::array<float, 4>{0, 0, 0, 1}));
    auto* recoil = RootOfPerson<RecoilRootView>(shared::protocol::PersonType::First);
    // The processor only stores the aim position; the test applies it to the recoil root and then
    // measures in world space. Were the model at its root's origin and unturned, a point at (0,
    // 0.1, 0.2) would need a shift of (0, -0.1, -0.2) to reach the camera.
    recoil->transform()->set_localPosition(
        {rifle_->AimPosition[0], rifle_->AimPosition[1], rifle_->AimPosition[2]});
    const engine::Vector3 sight = model->transform()->GetChild(0)->position();
    const engine::Vector3 camera = host_->transform()->position();
    EXPECT_NEAR((sight - camera).magnitude(), 0.0f, 1e-4f);

    // The same method with the drop flag set; only the layer is checked here.
    processor.OnViewConstructed(true);
    EXPECT_EQ(model->gameObject()->layer(), engine::LayerMask::NameToLayer("Bones"));
}

// The depth is the weapon's own value with that of its upgrade folded in: 1.0 + 0.5 = 1.5.
TEST_F(WeaponViewProcessorTest, TheAimDepthFoldsTheWeaponsUpgrades) {
    auto group = Unit(true);
    auto controller = MakeController(group, false);
    // The rifle aims 1 m ahead; its scope adds half a metre.
    auto configs = std::make_shared<matchnet::ItemConfigsService>();
    auto aiming = std::make_shared<matchnet::ItemAimingConfig>();
    aiming->Depth = matchnet::test::Cv(1.0f);
    // The rifle's config is registered with the service under its name, while the scope below
    // carries its config on the item, so both sources are covered.
    configs->Add("RIFLE", std::make_shared<matchnet::protocol::ItemConfigsContainer>(
                              std::vector<std::shared_ptr<matchnet::protocol::ItemConfigBase>>{aiming}));
    controller->ItemConfigs = configs;
    auto scopeAiming = std::make_shared<matchnet::ItemAimingConfig>();
    // The base is zero and only the third argument is set, so the scope adds to the depth and has
    // none of its own to replace the rifle's.
    scopeAiming->Depth = matchnet::test::Cv(0, 0, 0.5f);
    matchnet::test::ItemBuilder scope{50, "SCOPE", "Sets/Upgrade/Scope"};
    scope.configs = std::make_shared<matchnet::protocol::ItemConfigsContainer>(
        std::vector<std::shared_ptr<matchnet::protocol::ItemConfigBase>>{scopeAiming});
    // Added before the processor is made and the weapon shown, so the upgrade is there when the
    // depth is worked out.
    rifle_->Upgrades.push_back(scope.Build());

    auto* model = Model({{0, AdjustmentPointType::Base, 0.2f}});
    FpvGunViewProcessor processor(*controller, {set1_, rifle_, model, model}, nullptr);
    processor.OnViewConstructed(false);
    processor.OnAnimatorIK();
    // ASSERT stops the test here if no depth was stored, so the next line does not read an empty
    // optional.
    ASSERT_TRUE(processor.CurrentDepth.has_value());
    EXPECT_FLOAT_EQ(*processor.CurrentDepth, 1.5f);
    auto* recoil = RootOfPerson<RecoilRootView>(shared::protocol::PersonType::First);
    recoil->transform()->set_localPosition(
        {rifle_->AimPosition[0], rifle_->AimPosition[1], rifle_->AimPosition[2]});
    const engine::Vector3 sight = model->transform()->GetChild(0)->position();
    // With a depth, the sight belongs that far in front of the camera along its view direction,
    // not at the camera itself.
    const engine::Vector3 ahead = host_->transform()->position() + host_->transform()->forward() * 1.5f;
    EXPECT_NEAR((sight - ahead).magnitude(), 0.0f, 1e-4f);
}

// Showing either weapon hangs it on its third-person root; dropping it leaves the parent as it
// was.
TEST_F(WeaponViewProcessorTest, AThirdPersonPistolOrKnifeDroppedStaysWhereItIs) {
    auto group = Unit(false);
    auto controller = MakeController(group, false);
    auto* pistolModel = Model({});
    TpvPistolViewProcessor pistol(*controller, {set1_, pistol_, pistolModel, pistolModel});
    pistol.OnViewConstructed(false);
    EXPECT_EQ(pistolModel->transform()->parent(),
              RootOfPerson<PistolRootView>(shared::protocol::PersonType::Third)->transform());
    auto* elsewhere = engine::GameObject::Create("Floor");
    // Moves the pistol away from its root first. Otherwise staying put and being hung on the root
    // again would look the same.
    pistolModel->transform()->SetParent(elsewhere->transform(), true);
    pistol.OnViewConstructed(true);
    EXPECT_EQ(pistolModel->transform()->parent(), elsewhere->transform());

    auto* knifeModel = Model({});
    // The knife goes the other way round: it is dropped before it was ever shown. The show that
    // follows does move it to the melee root, so it was the drop flag that kept it on the floor.
    knifeModel->transform()->SetParent(elsewhere->transform(), true);
    TpvMeleeViewProcessor knife(*controller, {set2_, knife_, knifeModel, knifeModel});
    knife.OnViewConstructed(true);
    EXPECT_EQ(knifeModel->transform()->parent(), elsewhere->transform());
    knife.OnViewConstructed(false);
    EXPECT_EQ(knifeModel->transform()->parent(),
              RootOfPerson<MeleeRootView>(shared::protocol::PersonType::Third)->transform());
}

}  // namespace
}  // namespace fox::battle::weapons
