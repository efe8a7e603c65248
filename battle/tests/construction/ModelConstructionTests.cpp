/*
 * Builds weapon and unit models from small prefabs and checks the object trees, active flags,
 * reuse and error messages that result. The fixture registers the templates as Test/Name, and the
 * tests request them as Prefabs/Models/Name. Loads finish on a later frame, so Build and BuildUnit
 * start a construction, step some frames and return what the success callback stored. Sockets and
 * parts are tied by links: both sides are given a link of the same name, and the tests then look
 * at where the part was mounted. A constructor keeps what it has loaded, so a test uses one
 * constructor to check reuse and a new one to start clean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/common/construction/UnitModelConstructor.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/weapons/ItemModelConstructors.h"
#include "battle/common/weapons/WeaponViews.h"
#include "core/logging/ScopedCaptureLog.h"
#include "core/resources/ResourceLoaderService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/GameObject.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

namespace fox::battle {
namespace {

using matchnet::protocol::WeaponConstructData;
using weapons::StandardItemModelConstructor;
using weapons::TpsWeaponModelConstructor;

// The map is static, so one name gives the same Link object to every prefab built in the process:
// the "Scope" socket and the "Scope" part hold the identical pointer. A new name first yields a
// null entry, which is filled on the spot.
std::shared_ptr<ui::Link> ModelLink(const std::string& name) {
    static std::map<std::string, std::shared_ptr<ui::Link>> links;
    auto& link = links[name];
    if (!link) link = std::make_shared<ui::Link>(name);
    return link;
}

engine::GameObject* ModelChild(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, parent.transform());
}

// The link decides what a socket takes, not the node's name: the node "ScopeSocket" with link
// "Scope" receives the part whose own link is "Scope".
template <class TView>
TView* ModelSocket(engine::GameObject& body, const char* name, const char* link) {
    auto* view = ModelChild(body, name)->AddComponent<TView>();
    view->SetLink(ModelLink(link));
    return view;
}

// The part's view sits on the root and a WeaponView on a child. A test can therefore check both
// where the part was mounted and whether its inner views reached the body's container.
template <class TPart>
void ModelPart(engine::GameObject& root, const char* link) {
    root.AddComponent<TPart>()->SetLink(ModelLink(link));
    ModelChild(root, "Sight")->AddComponent<ui::WeaponView>();
}

// Does nothing on a root without a container. Prefabs call it after adding their children, so the
// views already exist when Validate runs.
void ValidateModel(engine::GameObject& root) {
    if (auto* container = root.GetComponent<core::ViewsContainer>()) container->Validate();
}

// Builds a unit body part: a BodyPartView of `slot` and a mesh skinned to bones of these names.
void SkinnedModelPart(engine::GameObject& root, const char* slot, const std::vector<std::string>& bones) {
    root.AddComponent<ui::BodyPartView>()->SetLink(ModelLink(slot));
    // The part brings bones of its own, separate from the armature's nodes of the same names.
    // Their order here is the order of bones(), which the tests index.
    auto* skeleton = ModelChild(root, "Bones");
    std::vector<engine::Transform*> transforms;
    for (const std::string& bone : bones)
        transforms.push_back(engine::GameObject::Create(bone, skeleton->transform())->transform());
    auto* mesh = ModelChild(root, "Mesh");
    auto* renderer = mesh->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->set_bones(transforms);
    // An empty bone list gives a null root bone, since front() on an empty vector is undefined.
    renderer->set_rootBone(transforms.empty() ? nullptr : transforms.front());
}

class ModelConstructionTest : public core::testing::CoreEngineTest {
protected:
    ModelConstructionTest() {
        auto& store = engine().resources();
        store.RegisterPrefab("Test/Body", [](engine::GameObject& root) {
            root.AddComponent<core::ViewsContainer>();
            ModelSocket<ui::SightPointView>(root, "ScopeSocket", "Scope");
            ModelSocket<ui::MuzzlePointView>(root, "BarrelSocket", "Barrel");
            ValidateModel(root);
        });
        // Unlike Body, this one has no barrel socket, so it can mount a scope only.
        store.RegisterPrefab("Test/Body2", [](engine::GameObject& root) {
            root.AddComponent<core::ViewsContainer>();
            ModelSocket<ui::SightPointView>(root, "ScopeSocket", "Scope");
            ValidateModel(root);
        });
        // Body has a _TPS partner and Body2 has none, which gives the third-person test one model
        // that loads and one that fails.
        store.RegisterPrefab("Test/Body_TPS",
                             [](engine::GameObject& root) { root.AddComponent<core::ViewsContainer>(); });
        for (const char* scope : {"Test/Scope", "Test/Scope2"})
            store.RegisterPrefab(scope, [](engine::GameObject& root) {
                ModelPart<ui::ScopePartView>(root, "Scope");
                ValidateModel(root);
            });
        store.RegisterPrefab("Test/Barrel", [](engine::GameObject& root) {
            ModelPart<ui::BarrelPartView>(root, "Barrel");
            ValidateModel(root);
        });
        // Its link matches neither socket of Body, so the part loads but has nowhere to go.
        store.RegisterPrefab("Test/Odd", [](engine::GameObject& root) {
            ModelPart<ui::ScopePartView>(root, "Nowhere");
            ValidateModel(root);
        });
        store.RegisterPrefab("Test/Bullet", [](engine::GameObject& root) {
            // No separate ViewsContainer is added, yet the bullet test receives this root as one:
            // the part view itself serves as the container.
            root.AddComponent<ui::BulletPartView>()->SetLink(ModelLink("Bullet"));
            ModelChild(root, "Pack")->AddComponent<ui::BulletPackView>();
            auto* types = ModelChild(root, "Types");
            auto* view = types->AddComponent<ui::BulletTypeView>();
            // Each entry pairs group names with the object to show for them. The order matters to
            // the bullet test, which reads Rifle at index 0 and Pistol at index 1.
            view->_Bullets.push_back(
                {{"Rifle"}, engine::Ref<engine::GameObject>(ModelChild(*types, "RifleBullet"))});
            view->_Bullets.push_back(
                {{"Pistol"}, engine::Ref<engine::GameObject>(ModelChild(*types, "PistolBullet"))});
            ValidateModel(root);
        });
        // Loads without error but carries no components, so it fails at the component lookup,
        // unlike a path that cannot be loaded.
        store.RegisterPrefab("Test/Plain", [](engine::GameObject&) {});
        // The callback reads armatureView_ when the prefab is built, not when it is registered, so
        // a test can still change the flag in its own body.
        store.RegisterPrefab("Test/Armature", [this](engine::GameObject& root) {
            for (const char* bone : {"Hips", "Spine", "Head"}) ModelChild(root, bone);
            if (armatureView_) {
                // Runs after the three bones have been created, so the view can see them.
                root.AddComponent<ArmatureView>()->OnValidate();
            } else {
                ModelChild(root, "hips");  // a second node of the name, later in hierarchy order
                root.AddComponent<core::ViewsContainer>();
            }
        });
        store.RegisterPrefab("Test/Helmet",
                             [](engine::GameObject& root) { SkinnedModelPart(root, "Helmet", {"Head"}); });
        // "HIPS" differs from the armature's "Hips" in case, so only a lookup that ignores case
        // can match it.
        store.RegisterPrefab("Test/Vest", [](engine::GameObject& root) {
            SkinnedModelPart(root, "Body", {"HIPS", "Spine"});
        });
        // Has the body part view but no skinned mesh, which ends the unit's construction with an
        // error.
        store.RegisterPrefab("Test/NoMesh",
                             [](engine::GameObject& root) { root.AddComponent<ui::BodyPartView>(); });
        // "Hips" exists in the armature and "Tail" does not, so one bone of the part can be
        // matched and the other cannot.
        store.RegisterPrefab("Test/OddBones", [](engine::GameObject& root) {
            SkinnedModelPart(root, "Legs", {"Hips", "Tail"});
        });
    }

    // Fills in the paths only. The bullet test, which also needs an item group, sets _ItemGroupDef
    // on the result itself.
    static std::shared_ptr<WeaponConstructData> Weapon(std::string body, std::vector<std::string> upgrades) {
        auto data = std::make_shared<WeaponConstructData>(nullptr, matchnet::protocol::ItemList{});
        data->BodyPath = std::move(body);
        data->UpgradesPaths = std::move(upgrades);
        return data;
    }

    // Builds and runs frames until the model arrives (or a few frames passed); null if it did not.
    core::ViewsContainer* Build(
        weapons::IItemModelConstructor& constructor, const std::shared_ptr<WeaponConstructData>& data,
        LoadingSource source, std::string* error = nullptr,
        shared::protocol::SlotGroupType slot = shared::protocol::SlotGroupType::None) {
        // Stays null unless the success callback runs, so a null result means either a reported
        // failure or a load still pending. Pass `error` to tell the two apart.
        core::ViewsContainer* model = nullptr;
        constructor.Construct(
            data, LoadingContext{source, slot}, [&model](core::ViewsContainer* built) { model = built; },
            [error](const std::string& message) {
                if (error) *error = message;
            });
        // A path that is not loaded yet is answered on a later frame, so `model` must not be read
        // before these steps.
        step().StepFrames(3);
        return model;
    }

    // Does for units what Build does for weapons. A second call on the same constructor reuses its
    // armature and meshes, so the constructor must outlive any renderer pointers a test keeps for
    // comparison.
    core::ViewsContainer* BuildUnit(UnitModelConstructor& constructor,
                                    std::vector<BodyPartConstructionData> parts,
                                    std::string* error = nullptr) {
        UnitModelConstructorData data;
        data.TemplatePaths = std::move(parts);
        core::ViewsContainer* root = nullptr;
        constructor.Construct(
            data, LoadingContext{LoadingSource::EquipLoad},
            [&root](core::ViewsContainer* built) { root = built; },
            [error](const std::string& message) {
                if (error) *error = message;
            });
        step().StepFrames(3);
        return root;
    }

    // activeInHierarchy also depends on the parents, so a part under a hidden body counts as
    // hidden even when its own flag is set. Null counts as hidden too, so a test that expects
    // false should first know that the part exists.
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    std::shared_ptr<core::ResourceLoaderService> loader_ = std::make_shared<core::ResourceLoaderService>();
    // True gives the armature an ArmatureView, false a plain container and a second node "hips".
    // Set it before the first BuildUnit, because a built armature is kept.
    bool armatureView_ = true;
};

TEST_F(ModelConstructionTest, ThePoolDeliversOneInstancePerPathWhetherLoadedOrStillLoading) {
    StandardItemModelConstructor constructor(loader_);
    std::vector<core::ViewsContainer*> got;
    auto keep = [&got](core::ViewsContainer* v) { got.push_back(v); };
    constructor.LoadFromPoolByGameObjectReference<core::ViewsContainer>("Prefabs/Models/Body", true, keep);
    constructor.LoadFromPoolByGameObjectReference<core::ViewsContainer>("Prefabs/Models/Body", true, keep);
    EXPECT_TRUE(got.empty());  // both wait for the one load
    step().StepFrames(2);
    constructor.LoadFromPoolByGameObjectReference<core::ViewsContainer>("Prefabs/Models/Body", true, keep);
    ASSERT_EQ(got.size(), 3u);  // the third is answered at once
    // These compare pointers: the callers share one instance rather than getting a clone each, so
    // a change made by one is seen by the others.
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0], got[2]);
}

// The halves differ in the error callback. Without one the failure is thrown, and with one it is
// logged and handed over as a message.
TEST_F(ModelConstructionTest, ATemplateWithoutTheComponentThrowsOrReportsToTheErrorCallback) {
    StandardItemModelConstructor constructor(loader_);
    bool loaded = false;
    constructor.LoadFromPoolByGameObjectReference<core::ViewsContainer>("Prefabs/Models/Plain", true,
                                                                        [&loaded](auto*) { loaded = true; });
    const std::string expected = "Cant get component <b>ViewsContainer</b> from <b>Prefabs/Models/Plain</b>";
    // Raised inside the pool's callback: it reaches the frame loop, which logs it.
    std::string thrown;
    // The exception may leave StepFrames or be caught and logged by the frame loop. Both outcomes
    // are accepted below, as long as the text is the expected one.
    try {
        step().StepFrames(2);
    } catch (const std::exception& e) {
        thrown = e.what();
    }
    EXPECT_TRUE(thrown == expected || log().Contains(expected)) << thrown;
    EXPECT_FALSE(loaded);

    // From here on this local hides the fixture's log(). The template was loaded by the first
    // request, so the second one fails inside the call and needs no frame step.
    core::ScopedCaptureLog log;
    std::string error;
    constructor.LoadFromPoolByGameObjectReference<core::ViewsContainer>(
        "Prefabs/Models/Plain", true, [&loaded](auto*) { loaded = true; },
        [&error](const std::string& message) { error = message; });
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error, expected);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Cant get component"));
}

TEST_F(ModelConstructionTest, OnlyParentlessSceneObjectsAreParkedOutOfSight) {
    StandardItemModelConstructor constructor(loader_);
    engine::GameObject* object = nullptr;
    core::ViewsContainer* component = nullptr;
    constructor.LoadFromPoolByGameObjectReference<engine::GameObject>("Prefabs/Models/Body", true,
                                                                      [&object](auto* o) { object = o; });
    step().StepFrames(2);
    ASSERT_NE(object, nullptr);
    // A request for the GameObject itself moves a root object up to height 500. The component
    // requests further down leave the position alone.
    EXPECT_EQ(object->transform()->position(), (engine::Vector3{0, 500, 0}));

    // A component's object stays where it is.
    auto* host = engine::GameObject::Create("Host");
    host->transform()->set_position({1, 2, 3});
    StandardItemModelConstructor other(loader_);
    other.LoadFromPoolByGameObjectReference<core::ViewsContainer>("Prefabs/Models/Body2", true,
                                                                  [&](auto* v) { component = v; });
    step().StepFrames(2);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->transform()->position(), (engine::Vector3{0, 0, 0}));
    // Keeps the local position of zero, so under a host at {1, 2, 3} the object's world position
    // becomes {1, 2, 3}.
    component->transform()->SetParent(host->transform(), false);
    // The same object is now requested as a GameObject, which would move it to height 500 if it
    // had no parent. It is pooled already, so the result can be read without stepping.
    other.LoadFromPoolByGameObjectReference<engine::GameObject>("Prefabs/Models/Body2", true, [](auto*) {});
    EXPECT_EQ(component->transform()->position(), (engine::Vector3{1, 2, 3}));
}

TEST_F(ModelConstructionTest, AWeaponWithoutUpgradesIsActiveOnlyInHand) {
    for (LoadingSource source :
         {LoadingSource::InHandLoad, LoadingSource::ArsenalLoad, LoadingSource::FirstLoad}) {
        // A new constructor for each source keeps the active flag of an earlier body from carrying
        // over through the pool.
        StandardItemModelConstructor constructor(loader_);
        core::ViewsContainer* model = Build(constructor, Weapon("Prefabs/Models/Body", {}), source);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject()->activeSelf(), source == LoadingSource::InHandLoad);
    }
}

TEST_F(ModelConstructionTest, PartsGoOnTheirSocketsAndTheirViewsIntoTheBody) {
    StandardItemModelConstructor constructor(loader_);
    core::ScopedCaptureLog log;
    // The part without a socket comes first, which shows that it is logged and skipped while the
    // two after it are still mounted.
    auto data = Weapon("Prefabs/Models/Body",
                       {"Prefabs/Models/Odd", "Prefabs/Models/Scope", "Prefabs/Models/Barrel"});
    core::ViewsContainer* body = Build(constructor, data, LoadingSource::InHandLoad);
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Cant find link in Body(Clone) for Nowhere"));
    auto* scope = body->gameObject()->GetComponentInChildren<ui::ScopePartView>();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->transform()->parent(), body->GetView<ui::SightPointView>()->transform());
    // The part sits exactly on its socket, with no offset of its own.
    EXPECT_EQ(scope->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    auto* barrel = body->gameObject()->GetComponentInChildren<ui::BarrelPartView>();
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(barrel->transform()->parent(), body->GetView<ui::MuzzlePointView>()->transform());
    EXPECT_EQ(body->GetViews<ui::WeaponView>().size(), 2u);  // the mounted parts' sights, not the odd one's
    // The data is an output as well as an input: the constructor stores a holder in ViewContainer
    // whose Views is the finished body.
    auto* holder = dynamic_cast<weapons::WeaponViewsContainer*>(data->ViewContainer.get());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Views.get(), body);
}

TEST_F(ModelConstructionTest, OneConstructorShowsOnlyTheLastWeaponsParts) {
    StandardItemModelConstructor constructor(loader_);
    core::ViewsContainer* first =
        Build(constructor, Weapon("Prefabs/Models/Body", {"Prefabs/Models/Scope", "Prefabs/Models/Barrel"}),
              LoadingSource::ArsenalLoad);
    core::ViewsContainer* second = Build(
        constructor, Weapon("Prefabs/Models/Body2", {"Prefabs/Models/Scope2"}), LoadingSource::ArsenalLoad);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Finishing the second weapon switches off the first body, and its mounted parts disappear
    // with it.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // A body with upgrades becomes active under ArsenalLoad, while one without upgrades stays
    // inactive for the same source.
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(second->gameObject()->GetComponentInChildren<ui::ScopePartView>()));
    // Building the first again answers from the pool, the same body with its parts shown again.
    EXPECT_EQ(
        Build(constructor, Weapon("Prefabs/Models/Body", {"Prefabs/Models/Scope", "Prefabs/Models/Barrel"}),
              LoadingSource::InHandLoad),
        first);
    EXPECT_TRUE(Shown(first->gameObject()->GetComponentInChildren<ui::BarrelPartView>()));
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(ModelConstructionTest, TheBulletPartShowsWhatItsLoadingSourceAsks) {
    struct Case {
        LoadingSource source;
        shared::protocol::SlotGroupType slot;
        bool pack, types, rifle;
    };
    using shared::protocol::SlotGroupType;
    // The types appear only when the arsenal load is for the Bullet slot; the same source with the
    // Scope slot shows neither child. The pack appears only for RenderLoad, and the last two
    // sources hide both.
    const Case cases[] = {
        {LoadingSource::ArsenalLoad, SlotGroupType::Bullet, false, true, true},
        {LoadingSource::ArsenalLoad, SlotGroupType::Scope, false, false, false},
        {LoadingSource::RenderLoad, SlotGroupType::None, true, false, false},
        {LoadingSource::InHandLoad, SlotGroupType::None, false, false, false},
        {LoadingSource::RenderWholeItemLoad, SlotGroupType::None, false, false, false},
    };
    auto group = std::make_shared<shared::ItemGroupDef>();
    // The group "Weapon/Rifle" selects the entry listed under "Rifle" and leaves the one under
    // "Pistol" hidden.
    group->Group = std::string("Weapon/Rifle");
    for (const Case& c : cases) {
        StandardItemModelConstructor constructor(loader_);
        auto data = Weapon("Prefabs/Models/Bullet", {});
        data->_ItemGroupDef = group;
        core::ViewsContainer* model = Build(constructor, data, c.source, nullptr, c.slot);
        ASSERT_NE(model, nullptr);
        // The argument true includes inactive children. Without it a hidden view would come back
        // as null and the checks below would dereference it.
        auto* types = model->gameObject()->GetComponentInChildren<ui::BulletTypeView>(true);
        // A body without upgrades is itself inactive under ArsenalLoad, so the child's own flag is
        // read here; Shown would be false in every arsenal case.
        EXPECT_EQ(
            model->gameObject()->GetComponentInChildren<ui::BulletPackView>(true)->gameObject()->activeSelf(),
            c.pack);
        EXPECT_EQ(types->gameObject()->activeSelf(), c.types);
        // The single bullets matter only while their parent is shown, so their flags are not
        // checked in the other cases.
        if (c.types) {
            EXPECT_EQ(types->_Bullets[0].Bullet->activeSelf(), c.rifle);
            EXPECT_FALSE(types->_Bullets[1].Bullet->activeSelf());
        }
    }
}

TEST_F(ModelConstructionTest, APartThatCannotBeBuiltEndsTheConstructionNamingItsPath) {
    struct Case {
        std::string body;
        std::vector<std::string> upgrades;
        std::string error;
    };
    // The cases cover a path that does not load, a template without the needed view, and paths
    // that leave the resources, once as the body and once as an upgrade. "Prefabs/../../x" goes
    // down one level and up two, so it ends one level above the root.
    const Case cases[] = {
        {"Prefabs/Models/Body", {"Prefabs/Models/Missing"}, "Cant load <b>Prefabs/Models/Missing</b>"},
        {"Prefabs/Models/Body",
         {"Prefabs/Models/Plain"},
         "Cant get component <b>UpgradeView</b> from <b>Prefabs/Models/Plain</b>"},
        {"../outside", {}, "Refused the model path of item  outside the resources: ../outside"},
        {"Prefabs/Models/Body", {"Prefabs/../../x"}, "outside the resources: Prefabs/../../x"},
    };
    core::ScopedCaptureLog log;
    for (const Case& c : cases) {
        StandardItemModelConstructor constructor(loader_);
        std::string error;
        EXPECT_EQ(Build(constructor, Weapon(c.body, c.upgrades), LoadingSource::InHandLoad, &error), nullptr);
        // Searches for a fragment, because the last case lists only the end of its message.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// The model path is the body's path with a suffix: "Prefabs/Models/Body" becomes
// "Prefabs/Models/Body_TPS". A failed load reports the path with the suffix, not the one in the
// data.
TEST_F(ModelConstructionTest, TheThirdPersonWeaponIsTheBodysTpsModelOrAnErrorNamingItsPath) {
    TpsWeaponModelConstructor constructor(loader_);
    core::ViewsContainer* model =
        Build(constructor, Weapon("Prefabs/Models/Body", {"Prefabs/Models/Scope"}), LoadingSource::FirstLoad);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->gameObject()->name(), "Body_TPS(Clone)");
    // Active under FirstLoad, a source for which the standard constructor leaves a body without
    // upgrades inactive.
    EXPECT_TRUE(model->gameObject()->activeSelf());
    core::ScopedCaptureLog log;
    std::string error;
    EXPECT_EQ(Build(constructor, Weapon("Prefabs/Models/Body2", {}), LoadingSource::FirstLoad, &error),
              nullptr);
    EXPECT_EQ(error, "Cant load <b>Prefabs/Models/Body2_TPS</b>");
}

TEST_F(ModelConstructionTest, AUnitIsBuiltOnceOnTheArmatureAndLaterOnlySwitchesParts) {
    UnitModelConstructor constructor(loader_);
    core::ViewsContainer* root =
        BuildUnit(constructor, {{"Prefabs/Models/Helmet", ""}, {"Prefabs/Models/Vest", ""}});
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(constructor.ConstructedRenderers.size(), 2u);
    // The renderers follow the order of the requested parts: index 0 is the helmet, index 1 the
    // vest.
    auto* helmet = constructor.ConstructedRenderers[0]->Data.get();
    auto* vest = constructor.ConstructedRenderers[1]->Data.get();
    // The prefab's node was called "Mesh". In the unit it carries the part's name and hangs
    // directly on the root.
    EXPECT_EQ(helmet->gameObject()->name(), "Helmet (from Resources)");
    EXPECT_EQ(helmet->transform()->parent(), root->transform());
    // The renderer now refers to the armature's node instead of the "Head" the part brought along,
    // so the mesh follows the armature.
    EXPECT_EQ(helmet->bones()[0], constructor.ArmatureDictionary.Find("Head"));
    EXPECT_EQ(helmet->rootBone(), constructor.ArmatureDictionary.Find("Head"));
    // The prefab has its BodyPartView on the part's root, but here one with the same link is found
    // on the mesh node, so the slot can still be read from the mesh.
    EXPECT_EQ(
        dynamic_cast<const ui::Link*>(helmet->gameObject()->GetComponent<ui::BodyPartView>()->GetLink().get())
            ->name,
        "Helmet");
    EXPECT_TRUE(root->gameObject()->activeSelf());

    // The same unit again: the same root and meshes, nothing new.
    EXPECT_EQ(BuildUnit(constructor, {{"Prefabs/Models/Helmet", ""}, {"Prefabs/Models/Vest", ""}}), root);
    EXPECT_EQ(constructor.ConstructedRenderers.size(), 2u);
    EXPECT_EQ(constructor.ConstructedRenderers[0]->Data.get(), helmet);

    // Another set hides what it does not wear.
    EXPECT_EQ(BuildUnit(constructor, {{"Prefabs/Models/Vest", ""}}), root);
    // The helmet is switched off, not destroyed, so the pointer taken earlier can still be used.
    EXPECT_FALSE(Shown(helmet));
    EXPECT_TRUE(Shown(vest));

    // No body parts: done as soon as the armature is in.
    UnitModelConstructor bare(loader_);
    EXPECT_NE(BuildUnit(bare, {}), nullptr);
}

TEST_F(ModelConstructionTest, AnArmatureWithoutItsViewMatchesBonesWithoutCaseFirstNodeWinning) {
    // Has to come before BuildUnit, which is what builds the armature prefab.
    armatureView_ = false;
    UnitModelConstructor constructor(loader_);
    ASSERT_NE(BuildUnit(constructor, {{"Prefabs/Models/Vest", ""}}), nullptr);
    EXPECT_TRUE(constructor.ArmatureDictionary.IgnoresCase());
    // The armature holds "Hips" and, later, "hips". Ignoring case they are one key, so the first
    // must be kept; otherwise the bones would bind to the extra node.
    engine::Transform* hips = constructor.ArmatureDictionary.Find("HIPS");
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->gameObject()->name(), "Hips");
    EXPECT_EQ(constructor.ConstructedRenderers[0]->Data->bones()[0], hips);
}

TEST_F(ModelConstructionTest, BrokenBodyPartsAreReportedOrKeepTheirOwnBones) {
    core::ScopedCaptureLog log;
    UnitModelConstructor constructor(loader_);
    std::string error;
    EXPECT_EQ(BuildUnit(constructor, {{"Prefabs/Models/NoMesh", ""}}, &error), nullptr);
    // The message names the part's object, and the construction delivers no root.
    EXPECT_EQ(error, "There is no skin mesh render on NoMesh");

    // A bone the armature lacks: logged, and the part keeps its own bones in its own instance.
    UnitModelConstructor other(loader_);
    // Unlike a missing mesh, a missing bone does not end the construction: the root still arrives.
    ASSERT_NE(BuildUnit(other, {{"Prefabs/Models/OddBones", ""}}), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Bone Tail not found in armature"));
    auto* renderer = other.ConstructedRenderers[0]->Data.get();
    // The name alone proves little, since both skeletons have a "Hips"; the next check compares
    // the nodes. "Hips" could have been matched, but the missing "Tail" leaves the whole part on
    // its own bones.
    EXPECT_EQ(renderer->bones()[0]->gameObject()->name(), "Hips");
    EXPECT_NE(renderer->bones()[0], other.ArmatureDictionary.Find("Hips"));
    EXPECT_NE(renderer->transform()->parent(), other.RootObject->transform());
}

}  // namespace
}  // namespace fox::battle
