/*
 * Runs the icon pipeline in two halves. A render request carries a model that
 * ObjectIconRenderContextService places on a pooled rig, photographs, saves and answers. A model
 * request is first turned into a loaded model by a processor for body parts, weapons or upgrades,
 * and ItemModelRenderContextService then asks for the render unless the picture is already there.
 * The tests fire signals on the bus, decide when the loader or the weapon constructor answers, and
 * advance frames. Answers are recorded as a label with + for a result and - for none, so order and
 * outcome are checked together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/contexts/CoreContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/pools/GameObjectReference.h"
#include "core/resources/MaterialTextures.h"
#include "core/ui/DontDestroyOnLoadView.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/ScriptableObject.h"
#include "rendering/icons/BodyPartModelLoadProcessor.h"
#include "rendering/icons/DisableOnPreviewRenderView.h"
#include "rendering/icons/ItemModelRenderContextService.h"
#include "rendering/icons/ItemPreviewConfig.h"
#include "rendering/icons/ObjectIconRenderContextService.h"
#include "rendering/icons/RenderIconPreviewDollView.h"
#include "rendering/icons/UpgradeModelLoadProcessor.h"
#include "rendering/icons/WeaponModelLoadProcessor.h"
#include "rendering/tests/IconRequestTestSupport.h"
#include "services/assets/AssetRequestSignals.h"
#include "services/resources/ItemTexturesLoader.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/views/BodyPartView.h"

namespace fox::rendering {
namespace {

using matchnet::ItemRenderType;
using matchnet::RequestItemModelRenderSignal;
using WeaponData = matchnet::protocol::WeaponConstructData;

constexpr const char* kRigPath = "Prefabs/UI/RenderSetup/ItemPreviewRenderSetup";

// An item model: a cube under a view, named like the item.
engine::GameObject* Model(const std::string& name, bool bodyPart = false) {
    // The hierarchy is built inactive, so the views become active once all of it is there. The
    // cube gets a material of its own on either branch, which lets tests tell materials apart by
    // pointer.
    auto* root = engine::GameObject::Create(name);
    root->SetActive(false);
    auto* cube = engine::GameObject::Create("Cube", root->transform());
    if (bodyPart) {
        // Skinned (to no bones), so that fitting it moves it onto the doll.
        auto* skin = cube->AddComponent<engine::SkinnedMeshRenderer>();
        skin->sharedMesh = engine::testing::Cube();
        skin->set_sharedMaterials({std::make_shared<engine::Material>()});
        root->AddComponent<ui::BodyPartView>();
    } else {
        cube->AddComponent<engine::MeshFilter>()->sharedMesh = engine::testing::Cube();
        cube->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(
            {std::make_shared<engine::Material>()});
        root->AddComponent<core::ViewsContainer>();
    }
    root->SetActive(true);
    return root;
}

// Records what the model loaders ask of the weapon constructor; answers when told.
class RecordingConstructor final : public rt::Object, public battle::weapons::IItemModelConstructor {
    FOX_INLINE_CLASS(RecordingConstructor, "Tests.RecordingConstructor", rt::Object,
                     battle::weapons::IItemModelConstructor)
public:
    // Keeps the success callback instead of calling it, so a test plays the constructor by
    // invoking an entry of `waiting`. The failure callback is dropped: a request left alone can
    // end only through the time limit on the loading side. The three vectors grow together, so one
    // index names one call.
    void Construct(const std::shared_ptr<WeaponData>& data, battle::LoadingContext context,
                   Constructed constructed, Failed) override {
        sources.push_back(context.Source);
        datas.push_back(data);
        waiting.push_back(std::move(constructed));
    }
    std::vector<battle::LoadingSource> sources;
    std::vector<std::shared_ptr<WeaponData>> datas;
    std::vector<Constructed> waiting;
};

class IconRenderServicesTest : public testing::IconRequestTest {
protected:
    // The rig's own cube is removed so that the requested model is the one item in the picture,
    // and a doll with a host is added for body parts. The rig is stored inactive under kRigPath,
    // where the loader finds it for the service.
    IconRenderServicesTest() {
        container().RegisterInstance(context_);
        rig_ = MakeRig();
        engine::Object::DestroyImmediate(rig_->Item.get());
        auto* doll = engine::GameObject::Create("Doll", rig_->RotationNode.get());
        auto* dollHost = engine::GameObject::Create("DollHost", doll->transform());
        rig_->Doll = doll->AddComponent<RenderIconPreviewDollView>();
        rig_->Doll->ItemHost = dollHost->transform();
        rig_->gameObject()->SetActive(false);
        loader_->objects[kRigPath] = rig_;
    }
    // Runs before the members and the base fixture go, so services unload while the bus, loader
    // and recorders still exist.
    ~IconRenderServicesTest() override { context_->UnloadService(); }

    template <class S>
    std::shared_ptr<S> Load() {
        return core::ServiceInitializationExtensions::RegisterAndLoadNewService<S>(container());
    }
    // A render request for a model; its answers land in `answers` under `label`.
    RenderRequestSignal Request(std::int32_t key, engine::GameObject* model,
                                ItemRenderType type = ItemRenderType::Small, std::string label = {}) {
        if (label.empty()) label = std::to_string(key);
        return RenderRequestSignal{RenderRequestKey{key}, engine::Ref<engine::GameObject>(model),
                                   [this, label] { prepared_.push_back(label); },
                                   [this, label](const RenderResultPtr& r) {
                                       answers_.push_back(label + (r ? "+" : "-"));
                                       results_.push_back(r);
                                   },
                                   type};
    }
    // Gives up quietly at the limit, so the expectation after it has to report a missing answer.
    // If the count is already reached, no frame runs.
    void FramesUntil(std::size_t answers, int limit = 60) {
        for (int i = 0; i < limit && answers_.size() < answers; ++i) Frame();
    }
    // The errors but the offsets' misses of the test models, which have no placement settings.
    engine::testing::Lines Errors() {
        engine::testing::Lines out;
        for (const std::string& line : log().Lines(engine::LogType::Error))
            if (line.rfind("Cant find offset for: ", 0) != 0) out.push_back(line);
        return out;
    }
    // A finished rig stays in this list switched off, so the size tells how many rigs the pool
    // holds, not how many are busy.
    static std::vector<ItemPreviewRenderSetup*> Setups(const ObjectIconRenderContextService& service) {
        return service.Pool->Objects();
    }

    std::shared_ptr<core::CoreContext> context_ = std::make_shared<core::CoreContext>();
    ItemPreviewRenderSetup* rig_ = nullptr;
    std::vector<std::string> answers_;
    std::vector<std::string> prepared_;
    std::vector<RenderResultPtr> results_;
};

TEST_F(IconRenderServicesTest, RendersRunOneAtATimeInRequestOrderOnRigsTwentyApart) {
    auto service = Load<ObjectIconRenderContextService>();
    bus_->FireSignal(Request(1, Model("A")));
    bus_->FireSignal(Request(2, Model("B")));
    bus_->FireSignal(Request(3, Model("C")));
    EXPECT_FALSE(service->Routine.running());  // started a frame later
    Frame();
    EXPECT_TRUE(service->Routine.running());
    FramesUntil(1);
    EXPECT_EQ(answers_, (std::vector<std::string>{"1+"}));
    FramesUntil(3);
    EXPECT_EQ(answers_, (std::vector<std::string>{"1+", "2+", "3+"}));
    // Each render prepared its model twice, before placing it and right before the photograph.
    EXPECT_EQ(prepared_, (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
    const auto setups = Setups(*service);
    ASSERT_EQ(setups.size(), 3u);
    EXPECT_EQ(setups[0]->name(), "Setup for render 1");
    // Rig n stands at x = 20 * n, so 20 for the first and 40 for the second, with y and z
    // unchanged.
    EXPECT_EQ(setups[0]->transform()->localPosition(), engine::Vector3(20, 2000, 100));
    EXPECT_EQ(setups[1]->transform()->localPosition(), engine::Vector3(40, 2000, 100));
    EXPECT_FALSE(setups[0]->gameObject()->activeSelf());
    ASSERT_TRUE(results_[0] && results_[0]->Texture);
    EXPECT_EQ(results_[0]->Id, 1);
    EXPECT_EQ(results_[0]->Version, 2);
    EXPECT_GT(results_[0]->Texture->width(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(PathOf(1, ItemRenderType::Small)));
    // One more frame lets the routine find the queue empty and end.
    Frame();
    EXPECT_FALSE(service->Routine.running());
}

TEST_F(IconRenderServicesTest, EqualRequestsShareOneRenderAndALaterOneIsAnsweredAtOnce) {
    auto service = Load<ObjectIconRenderContextService>();
    engine::GameObject* model = Model("A");
    bus_->FireSignal(Request(5, model, ItemRenderType::Small, "first"));
    bus_->FireSignal(Request(5, model, ItemRenderType::Small, "second"));
    FramesUntil(2);
    EXPECT_EQ(answers_, (std::vector<std::string>{"first+", "second+"}));
    // The same result object, not an equal copy: one render served both requests.
    EXPECT_EQ(results_[0], results_[1]);
    EXPECT_EQ(Setups(*service).size(), 1u);
    bus_->FireSignal(Request(5, model, ItemRenderType::Small, "later"));
    // No frame has run since the request, so the answer came from inside FireSignal.
    EXPECT_EQ(answers_.back(), "later+");
    // One render calls its prepare action twice, so a total of 2 means that two of the three equal
    // requests never had their own action run.
    EXPECT_EQ(prepared_.size(), 2u);
    // Another type of the same item is another picture.
    bus_->FireSignal(Request(5, model, ItemRenderType::Big, "big"));
    FramesUntil(4);
    EXPECT_EQ(answers_.back(), "big+");
}

TEST_F(IconRenderServicesTest, ABodyPartTakesTheSameRigAgainWithoutTheEarlierPart) {
    auto service = Load<ObjectIconRenderContextService>();
    engine::GameObject* helmet = Model("Helmet", true);
    engine::GameObject* vest = Model("Vest", true);
    bus_->FireSignal(Request(1, helmet));
    FramesUntil(1);
    bus_->FireSignal(Request(2, vest));
    FramesUntil(2);
    EXPECT_EQ(answers_, (std::vector<std::string>{"1+", "2+"}));
    ASSERT_EQ(Setups(*service).size(), 1u);
    // The requested object itself is moved under the doll's host, not a copy. The helmet has to be
    // switched off, or it would stand in the vest's picture, since both used this one rig.
    EXPECT_EQ(vest->transform()->parent(), Setups(*service)[0]->Doll->ItemHost.get());
    EXPECT_FALSE(helmet->activeSelf());
    EXPECT_TRUE(vest->activeSelf());
}

TEST_F(IconRenderServicesTest, PartsMarkedForHidingAreOffForThePhotographOnly) {
    auto service = Load<ObjectIconRenderContextService>();
    engine::GameObject* model = Model("A");
    auto* marked = engine::GameObject::Create("Strap", model->transform());
    marked->AddComponent<DisableOnPreviewRenderView>();
    std::vector<bool> shown;
    RenderRequestSignal request = Request(1, model);
    // Replaces the recorder from Request and is called twice: first while the strap is still
    // shown, then after it has been hidden for the photograph. It captures locals by reference, so
    // the render has to finish before the test ends.
    request.DataPrepareAction = [&] { shown.push_back(marked->activeSelf()); };
    bus_->FireSignal(request);
    FramesUntil(1);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_TRUE(marked->activeSelf());
}

TEST_F(IconRenderServicesTest, EveryFailedRenderAnswersEmptyAndTheQueueGoesOn) {
    auto service = Load<ObjectIconRenderContextService>();
    // No model.
    bus_->FireSignal(Request(1, nullptr));
    // No settings for the type.
    auto& settings = ItemPreviewConfig::Instance()->RenderProcessorData;
    // The configuration is a shared instance, so the list is copied before the Switch entry is
    // erased. It is put back once the three answers are in, or later tests would miss that entry.
    const auto kept = settings;
    std::erase_if(settings, [](const RenderProcessorData& d) { return d.Type == ItemRenderType::Switch; });
    bus_->FireSignal(Request(2, Model("B"), ItemRenderType::Switch));
    bus_->FireSignal(Request(3, Model("C")));
    FramesUntil(3);
    settings = kept;
    EXPECT_EQ(answers_, (std::vector<std::string>{"1-", "2-", "3+"}));
    // Request 1 has no model and request 2 no settings, and both cost exactly one error; request 3
    // still gets its picture.
    EXPECT_EQ(Errors(),
              (engine::testing::Lines{"Cant prepare object for render!", "No render settings for Switch"}));
    EXPECT_FALSE(std::filesystem::exists(PathOf(2, ItemRenderType::Switch)));
    // An empty answer is not kept: the next equal request renders again.
    bus_->FireSignal(Request(2, Model("B2")));
    FramesUntil(4);
    EXPECT_EQ(answers_.back(), "2+");
}

TEST_F(IconRenderServicesTest, TexturesThatNeverArriveHoldTheRenderTenSecondsAndARenderPastThirtyIsStopped) {
    auto material = std::make_shared<engine::Material>();
    auto* map = engine::ScriptableObject::CreateInstance<core::MaterialTexturesMapSettings>();
    // The material waits for a texture named t_never, which nothing in the test supplies, so a
    // model that uses it stays incomplete.
    map->Map.Map = {{{}, material, {{"t_never", "_MainTex"}}}};
    container().RegisterInstance(core::ShareEngineObject(map));
    auto service = Load<ObjectIconRenderContextService>();
    auto waitingModel = [&](const std::string& name) {
        engine::GameObject* model = Model(name);
        // The material is set and OnValidate run while the model is inactive, so the textures
        // loader knows the final material before it is activated.
        model->SetActive(false);
        model->GetComponentInChildren<engine::MeshRenderer>(true)->set_sharedMaterials({material});
        model->AddComponent<services::resources::ItemTexturesLoader>()->OnValidate();
        model->SetActive(true);
        return model;
    };
    bus_->FireSignal(Request(1, waitingModel("A")));
    bus_->FireSignal(Request(2, Model("B")));
    RunFor(9);
    EXPECT_TRUE(answers_.empty());
    // Nine seconds are too short and eleven are enough, which brackets the ten second wait. B is
    // queued behind A, so its answer comes later although its own material waits for no texture.
    RunFor(2);
    FramesUntil(1);
    EXPECT_EQ(answers_, (std::vector<std::string>{"1+"}));
    EXPECT_EQ(log().Lines(engine::LogType::Warning),
              engine::testing::Lines{"Textures not ready for A, rendered without"});
    FramesUntil(2);

    // Frames of ten seconds: the render's own steps take longer than the queue allows.
    bus_->FireSignal(Request(3, Model("C")));
    bus_->FireSignal(Request(4, Model("D")));
    // Steps of 10 s reach the 30 s limit within a few frames; the loop allows six and ends with
    // the first new answer. Request 3 is cut off, and the queue then goes on to request 4 with
    // ordinary frames.
    for (int i = 0; i < 6 && answers_.size() < 3; ++i) step().Step(10.0f);
    EXPECT_EQ(answers_.size(), 3u);
    EXPECT_EQ(answers_.back(), "3-");
    EXPECT_EQ(Errors(), engine::testing::Lines{"Icon render stopped after 30 s"});
    FramesUntil(4, 20);
    EXPECT_EQ(answers_.back(), "4+");
}

// The model loaders, each behind its request/response processor.
class ModelLoadTest : public IconRenderServicesTest {
protected:
    // Both pools draw on the same loader, so one Deliver can serve models and materials alike.
    ModelLoadTest() {
        *loaders_ =
            ModelLoadContext{executor_, constructor_, std::make_shared<core::AsyncObjectPool>(loader_),
                             std::make_shared<core::AsyncObjectPool>(loader_)};
    }
    template <class T, class P>
    void Ask(core::RequestResponseProcessor<P>& processor, T data, const std::string& label) {
        processor.ProcessRequest(
            std::make_shared<ItemRenderRequest<T>>(
                RequestItemModelRenderSignal<T>{data, {}, ItemRenderType::Small}, loaders_),
            [this, label](const std::shared_ptr<core::IResponse>& response) {
                // A missing response, one of another type or one without a view all count as a
                // failed load and leave a null view. The view is pushed before the label, which
                // reads views_.back(). prepares_ grows just for answers that carry an action, so
                // its indices can differ from those of views_ and answers_.
                auto* loaded = dynamic_cast<LoadResponse*>(response.get());
                views_.push_back(loaded && loaded->View ? loaded->View.get() : nullptr);
                if (loaded && loaded->PrepareAction) prepares_.push_back(loaded->PrepareAction);
                answers_.push_back(label + (views_.back() ? "+" : "-"));
            });
    }

    std::shared_ptr<RecordingConstructor> constructor_ = std::make_shared<RecordingConstructor>();
    std::shared_ptr<ModelLoadContext> loaders_ = std::make_shared<ModelLoadContext>();
    std::vector<core::View*> views_;
    std::vector<std::function<void()>> prepares_;
};

TEST_F(ModelLoadTest, ABodyPartGetsItsMaterialOnItsFirstRendererOnceBothAreIn) {
    auto* part = Model("Helmet", true);
    auto* second = engine::GameObject::Create("Second", part->transform());
    second->AddComponent<engine::MeshRenderer>()->set_sharedMaterials({std::make_shared<engine::Material>()});
    auto* holder = Model("Paint");
    auto paint = holder->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial();
    loader_->objects["Part"] = part;
    loader_->objects["Paint"] = holder;
    core::RequestResponseProcessor<BodyPartModelLoadProcessor> processor;
    Ask(processor, battle::BodyPartConstructionData{"Part", "Paint"}, "part");
    // The paint arrives first and must not produce an answer, because there is no part yet to put
    // it on.
    loader_->Deliver("Paint");
    Frame();
    EXPECT_TRUE(answers_.empty());
    loader_->Deliver("Part");
    Frame();
    ASSERT_EQ(answers_, (std::vector<std::string>{"part+"}));
    engine::GameObject* placed = views_[0]->gameObject();
    // The answer is a separate object, not the loaded part itself, and it is parked at a height of
    // 500.
    EXPECT_NE(placed, part);
    EXPECT_EQ(placed->transform()->position(), engine::Vector3(0, 500, 0));
    const auto renderers = placed->GetComponentsInChildren<engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->sharedMaterial(), paint);
    EXPECT_NE(renderers[1]->sharedMaterial(), paint);
    EXPECT_NE(placed->GetComponent<core::DontDestroyOnLoadView>(), nullptr);
}

TEST_F(ModelLoadTest, AWeaponIsBuiltForItsPictureAndAgainByEachPrepare) {
    core::RequestResponseProcessor<WeaponModelLoadProcessor> processor;
    WeaponData bare(nullptr, {});
    bare.BodyPath = "Rifle";
    bare.ViewContainer = std::make_shared<rt::Object>();  // the requester's own model is not reused
    WeaponData upgraded(nullptr, {std::make_shared<shared::protocol::Item>()});
    upgraded.BodyPath = "Rifle";
    upgraded.UpgradesPaths = {"Scope"};
    // The upgrades decide the source the constructor is given: without any it is RenderLoad, with
    // the item and its path it is RenderWholeItemLoad.
    Ask(processor, bare, "bare");
    Ask(processor, upgraded, "upgraded");
    EXPECT_EQ(constructor_->sources,
              (std::vector<battle::LoadingSource>{battle::LoadingSource::RenderLoad,
                                                  battle::LoadingSource::RenderWholeItemLoad}));
    EXPECT_EQ(constructor_->datas[0]->ViewContainer, nullptr);
    auto* model = Model("Rifle");
    constructor_->waiting[0](model->GetComponent<core::ViewsContainer>());
    ASSERT_EQ(answers_, (std::vector<std::string>{"bare+"}));
    EXPECT_NE(model->GetComponent<core::DontDestroyOnLoadView>(), nullptr);
    prepares_[0]();
    prepares_[0]();
    // Two requests and two prepares make four constructions. Index 3 is the second prepare, which
    // repeats the bare weapon's source.
    EXPECT_EQ(constructor_->sources.size(), 4u);
    EXPECT_EQ(constructor_->sources[3], battle::LoadingSource::RenderLoad);
    // Index 2 belongs to the first prepare. Completing it must not answer the requester a second
    // time, hence still one answer.
    constructor_->waiting[2](model->GetComponent<core::ViewsContainer>());
    EXPECT_EQ(answers_.size(), 1u);
}

TEST_F(ModelLoadTest, AModelThatDoesNotLoadReleasesItsRequestersAndIsTriedAgain) {
    engine().resources().RegisterPrefab(
        "Scope/Model", [](engine::GameObject& root) { root.AddComponent<ui::UpgradeView>(); });
    auto* reference = engine::ScriptableObject::CreateInstance<core::GameObjectReference>();
    reference->Prefab = "Scope/Model";
    loader_->objects["Scope"] = reference;
    // This asset does load but is no GameObjectReference, so the failure comes from its type and
    // not from a missing object.
    loader_->objects["NotAReference"] =
        engine::ScriptableObject::CreateInstance<core::MaterialTexturesMapSettings>();
    loader_->objects["Part"] = Model("Helmet", true);
    core::RequestResponseProcessor<UpgradeModelLoadProcessor> upgrades;
    core::RequestResponseProcessor<BodyPartModelLoadProcessor> parts;
    core::RequestResponseProcessor<WeaponModelLoadProcessor> weapons;
    Ask(upgrades, matchnet::UpgradeConstructData{"NotAReference"}, "upgrade");
    // Equal to the request above, so both share one load: two answers follow, but the errors for
    // NotAReference appear once.
    Ask(upgrades, matchnet::UpgradeConstructData{"NotAReference"}, "upgrade again");
    Ask(parts, battle::BodyPartConstructionData{"Missing", ""}, "missing part");
    // The part itself loads and its paint does not, which is enough to fail the request; the error
    // names the part, not the paint.
    Ask(parts, battle::BodyPartConstructionData{"Part", "NoPaint"}, "unpainted part");
    WeaponData weapon(nullptr, {});
    weapon.BodyPath = "Rifle";
    Ask(weapons, weapon, "weapon");
    loader_->Deliver();
    Frame();
    EXPECT_EQ(answers_,
              (std::vector<std::string>{"upgrade-", "upgrade again-", "missing part-", "unpainted part-"}));
    EXPECT_EQ(log().Lines(engine::LogType::Error),
              (engine::testing::Lines{"Cant get GameObjectReference for: NotAReference",
                                      "Cant load model for NotAReference", "Cant load model for Missing",
                                      "Cant load model for Part"}));
    // The recording constructor never answers, so the weapon is still open after the others have
    // failed. It is given up within these 10.5 seconds.
    RunFor(10.5f);
    EXPECT_EQ(answers_.back(), "weapon-");
    EXPECT_EQ(log().Lines(engine::LogType::Error).back(), "Cant load model for Rifle");
    // Nothing failed is kept: asking again loads again.
    Ask(upgrades, matchnet::UpgradeConstructData{"Scope"}, "scope");
    loader_->Deliver();
    Frame();
    EXPECT_EQ(answers_.back(), "scope+");
    EXPECT_NE(views_.back()->GetComponent<ui::UpgradeView>(), nullptr);
}

// The entry point, with the model loaders and the pre-rendered icons.
TEST_F(ModelLoadTest, TheItemServiceLoadsAModelOnceForEveryTypeAndAnswersFromTheCacheFirst) {
    // Both subscriptions stand before Load, because the service asks for its bundle while loading.
    // The service that photographs is not loaded here, so render requests are merely recorded.
    std::vector<services::assets::GetAssetBundleSignal> bundles;
    auto bundleSub = bus_->SubscribeScoped<services::assets::GetAssetBundleSignal>(
        [&](const services::assets::GetAssetBundleSignal& s) { bundles.push_back(s); }, this);
    std::vector<RenderRequestSignal> renders;
    auto renderSub = bus_->SubscribeScoped<RenderRequestSignal>(
        [&](const RenderRequestSignal& s) { renders.push_back(s); }, this);
    auto service = Load<ItemModelRenderContextService>();
    ASSERT_EQ(bundles.size(), 1u);
    EXPECT_EQ(bundles[0].BundleName, "imagerenderers");
    EXPECT_EQ(bundles[0].CachingPriority, services::assets::CachingPriority::High);

    // The pre-rendered icons arrive: their items are answered at once, nothing loaded.
    const std::vector<std::uint8_t> png = Icon(0, ItemRenderType::Small)->Texture->EncodeToPNG();
    // The request for "abc" below is answered from this entry, so its name has to agree with the
    // key the service derives from that text and with the type Small.
    engine::BundleArchiveData archive{
        1, "imagerenderers", {{"96354_Small_2", engine::BundleAssetKind::PNG, png, {}}}};
    bundles[0].Callback(engine::AssetBundle::Open(archive, engine()));
    std::vector<std::string> got;
    auto note = [&](std::string label) {
        return [&got, label](const RenderResultPtr& r) { got.push_back(label + (r ? "+" : "-")); };
    };
    bus_->FireSignal(RequestItemModelRenderSignal<matchnet::UpgradeConstructData>{
        {"abc"}, note("bundled"), ItemRenderType::Small});
    EXPECT_EQ(got, (std::vector<std::string>{"bundled+"}));
    EXPECT_EQ(loader_->Waiting(), 0u);

    // A weapon in two types: one model, two pictures asked for. The weapon constructor builds it
    // from the template its reference asset names.
    engine().resources().RegisterPrefab("Prefabs/Weapons/Models/RIFLE", [](engine::GameObject& root) {
        auto* cube = engine::GameObject::Create("Cube", root.transform());
        cube->AddComponent<engine::MeshFilter>()->sharedMesh = engine::testing::Cube();
        cube->AddComponent<engine::MeshRenderer>()->set_sharedMaterials(
            {std::make_shared<engine::Material>()});
        root.AddComponent<core::ViewsContainer>();
    });
    // The model is found in two steps: the weapon's BodyPath leads to this reference in the
    // loader, and its Prefab names the template registered above. The recording constructor takes
    // no part, as none of its callbacks is invoked and the model still arrives.
    auto* rifle = engine::ScriptableObject::CreateInstance<core::GameObjectReference>();
    rifle->Prefab = "Prefabs/Weapons/Models/RIFLE";
    loader_->objects["Prefabs/Weapons/RIFLE"] = rifle;
    WeaponData weapon(nullptr, {});
    weapon.BodyPath = "Prefabs/Weapons/RIFLE";
    bus_->FireSignal(RequestItemModelRenderSignal<WeaponData>{weapon, note("small"), ItemRenderType::Small});
    loader_->Deliver();
    Frame();
    // Fired once the model is in, and nothing waits in the loader afterwards, so the second type
    // reuses the loaded model. The two render requests share key and object and differ in type.
    bus_->FireSignal(RequestItemModelRenderSignal<WeaponData>{weapon, note("big"), ItemRenderType::Big});
    EXPECT_EQ(loader_->Waiting(), 0u);
    ASSERT_EQ(renders.size(), 2u);
    EXPECT_EQ(renders[0].Key.Key, ItemRenderHash::Of(weapon));
    EXPECT_EQ(renders[1].Key, renders[0].Key);
    EXPECT_EQ(renders[0].ModelObject, renders[1].ModelObject);
    EXPECT_EQ(renders[0].Type, ItemRenderType::Small);
    EXPECT_EQ(renders[1].Type, ItemRenderType::Big);

    // Once its picture is saved, the weapon is answered inside the request.
    RenderResultsCache::Save(Icon(ItemRenderHash::Of(weapon), ItemRenderType::Big));
    // The saved picture has this key and type, so no third render request is sent.
    bus_->FireSignal(RequestItemModelRenderSignal<WeaponData>{weapon, note("saved"), ItemRenderType::Big});
    EXPECT_EQ(got.back(), "saved+");
    EXPECT_EQ(renders.size(), 2u);
}

}  // namespace
}  // namespace fox::rendering
