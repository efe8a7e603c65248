#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/units/UnitViews.h"
#include "battle/common/weapons/WeaponItemViews.h"
#include "cmake/TestPaths.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "menu/arsenal/models/PreviewPoints.h"
#include "menu/tests/arsenal/ArsenalContextTestSupport.h"
#include "runtime/Json.h"
#include "ui/markers/SceneMarkerViews.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/ScreenSignals.h"
#include "ui/views/BodyPartView.h"

namespace fox::menu::testing {

// The resource loader with the loads of one path slowed down by some frames.
class SlowResourceLoader final : public rt::Object, public core::IResourceLoaderService {
    FOX_INLINE_CLASS(SlowResourceLoader, "MainMenu.Preview.Tests.SlowResourceLoader", rt::Object,
                     core::IResourceLoaderService)
public:
    using IResourceLoaderService::LoadResourceAsync;
    using IResourceLoaderService::LoadResourceOnSceneAsync;

    engine::Object* LoadResource(const rt::Type& type, std::string_view path) override {
        return inner->LoadResource(type, path);
    }
    void LoadResourceAsync(const rt::Type& type, std::string_view path, Callback callback) override {
        if (!Slow(path)) return inner->LoadResourceAsync(type, path, std::move(callback));
        // The path is copied into a string because the caller's view may be gone by the time the
        // coroutine resumes. The type is passed as a pointer and must outlive the wait.
        executor->StartCoroutine(Later(inner, frames, &type, std::string(path), std::move(callback)));
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view path, Callback callback,
                                  engine::Transform* parent, bool worldPositionStays) override {
        if (!Slow(path))
            return inner->LoadResourceOnSceneAsync(type, path, std::move(callback), parent,
                                                   worldPositionStays);
        executor->StartCoroutine(LaterOnScene(inner, frames, &type, std::string(path), std::move(callback),
                                              parent, worldPositionStays));
    }
    void LoadResourceOnSceneAsync(const rt::Type& type, std::string_view path, Callback callback,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) override {
        // This overload and the synchronous loads go straight through, so a slow path delays only
        // the two asynchronous forms above.
        inner->LoadResourceOnSceneAsync(type, path, std::move(callback), position, rotation, parent);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view path,
                                        engine::Transform* parent, bool worldPositionStays) override {
        return inner->LoadResourceOnScene(type, path, parent, worldPositionStays);
    }
    engine::Object* LoadResourceOnScene(const rt::Type& type, std::string_view path,
                                        const engine::Vector3& position, const engine::Quaternion& rotation,
                                        engine::Transform* parent) override {
        return inner->LoadResourceOnScene(type, path, position, rotation, parent);
    }
    std::vector<engine::Object*> LoadAllResources(const rt::Type& type, std::string_view folder) override {
        return inner->LoadAllResources(type, folder);
    }

    std::shared_ptr<core::ResourceLoaderService> inner = std::make_shared<core::ResourceLoaderService>();
    // The component that runs the delayed loads, not owned here. While it is null no path counts
    // as slow and every load passes straight through.
    core::ICoroutineExecutor* executor = nullptr;
    std::string slowPath;
    // How many frames a slow load waits before it is handed to `inner`. Tests that check for a
    // late arrival must run more frames than this.
    int frames = 6;

private:
    bool Slow(std::string_view path) const {
        // The path matches if it contains the text anywhere, so SMG_VIPER slows
        // Prefabs/Weapons/SMG_VIPER. The check for empty text is needed because find would report
        // an empty string in every path and slow them all.
        return executor && !slowPath.empty() && path.find(slowPath) != std::string_view::npos;
    }
    // Static and with its arguments taken by value, so the suspended coroutine holds its own
    // copies and a share of the inner loader instead of relying on the wrapper.
    static engine::Coroutine Later(std::shared_ptr<core::ResourceLoaderService> loader, int frames,
                                   const rt::Type* type, std::string path, Callback callback) {
        for (int i = 0; i < frames; ++i) co_await nullptr;
        loader->LoadResourceAsync(*type, path, std::move(callback));
    }
    static engine::Coroutine LaterOnScene(std::shared_ptr<core::ResourceLoaderService> loader, int frames,
                                          const rt::Type* type, std::string path, Callback callback,
                                          engine::Transform* parent, bool worldPositionStays) {
        // Each co_await gives up one frame. The parent is a raw pointer held across the wait, so
        // it has to stay alive until the load is passed on.
        for (int i = 0; i < frames; ++i) co_await nullptr;
        loader->LoadResourceOnSceneAsync(*type, path, std::move(callback), parent, worldPositionStays);
    }
};

// The arsenal's test menu with the content's model references and small stand-in models behind them
// (weapon bodies with a sight socket, upgrades that mount there, body parts, an armature with a gun
// root and a third-person view), the frame hub and the four preview points.
class PreviewTest : public ArsenalContextTest {
protected:
    void SetUp() override {
        ArsenalContextTest::SetUp();
        engine().resources().set_root(std::string(FOX_SOURCE_DIR) + "/content");
        RegisterModels();
        auto* slowRoutines =
            ::fox::engine::GameObject::Create("SlowRoutines")->AddComponent<core::CoroutineExecutor>();
        loader->executor = slowRoutines;
        // The loader already registered is removed first, so that services created later resolve
        // the slowable one. Its executor is set by then.
        container().Unregister(rt::TypeOf<core::IResourceLoaderService>());
        container().RegisterInstance<core::IResourceLoaderService>(loader);
        events = ::fox::engine::GameObject::Create("Events")->AddComponent<core::UnityEventProvider>();
        // This shared pointer has an empty owner and only points at the component. The game object
        // keeps ownership, so releasing the container's pointer deletes nothing.
        container().RegisterInstance<core::UnityEventProvider>(
            std::shared_ptr<core::UnityEventProvider>(std::shared_ptr<void>(), events));
        bus->Subscribe<ui::ScreenBlockSignal>(
            [this](const ui::ScreenBlockSignal& signal) {
                // The cast selects the key by type and gives null for other keys or a missing one,
                // which are then ignored. The state is stored as a plain bool at the moment of the
                // signal, so later changes to the key do not alter the record.
                if (dynamic_cast<ui::WeaponLoadingKey*>(signal.Key.get()))
                    weaponKeys.push_back(signal.Key->GetIsActive());
                if (dynamic_cast<ui::UnitLoadingKey*>(signal.Key.get()))
                    unitKeys.push_back(signal.Key->GetIsActive());
            },
            this);
        weaponPoint = Point<WeaponPreviewPoint>("WeaponPreviewPoint");
        // The weapon hangs under Host, Host under Rotation and Rotation under the point, so scale,
        // turn and position offset can each be set on a separate node.
        weaponPoint->RotationNode =
            ::fox::engine::Ref<::fox::engine::Transform>(Node("Rotation", weaponPoint->transform()));
        weaponPoint->Host =
            ::fox::engine::Ref<::fox::engine::Transform>(Node("Host", weaponPoint->RotationNode.get()));
        offerPoint = Point<OfferPreviewPoint>("OfferPreviewPoint");
        offerPoint->RotationNode =
            ::fox::engine::Ref<::fox::engine::Transform>(Node("Rotation", offerPoint->transform()));
        offerPoint->WeaponHost =
            ::fox::engine::Ref<::fox::engine::Transform>(Node("WeaponHost", offerPoint->RotationNode.get()));
        // Host and WeaponHost are the same transform, so a weapon placed through either is found
        // through the other. UnitHost hangs directly from the point and does not turn with the
        // rotation node.
        offerPoint->Host = offerPoint->WeaponHost;
        offerPoint->UnitHost =
            ::fox::engine::Ref<::fox::engine::Transform>(Node("UnitHost", offerPoint->transform()));
        unitPoint = Point<UnitPreviewPoint>("UnitPreviewPoint");
    }

    template <class TPoint>
    TPoint* Point(const char* name) {
        auto* point = ::fox::engine::GameObject::Create(name)->AddComponent<TPoint>();
        // Initialize is called by hand right after the component is added, before the callers
        // attach the child nodes.
        point->Initialize();
        return point;
    }
    static ::fox::engine::Transform* Node(const char* name, ::fox::engine::Transform* parent) {
        return ::fox::engine::GameObject::Create(name, parent)->transform();
    }

    // A unit cube's mesh on the object, so that fitting has bounds to read.
    static void Cube(::fox::engine::GameObject& object) {
        auto* filter = object.AddComponent<::fox::engine::MeshFilter>();
        // Three vertices are enough, since the first two are opposite corners of the bounds: 1
        // wide, 0.2 high and 0.6 deep, centred on the origin. RecalculateBounds has to come after
        // the vertices are set.
        filter->sharedMesh.vertices = {{-0.5f, -0.1f, -0.3f}, {0.5f, 0.1f, 0.3f}, {0.5f, -0.1f, 0.3f}};
        filter->sharedMesh.triangles = {0, 1, 2};
        filter->sharedMesh.RecalculateBounds();
        object.AddComponent<::fox::engine::MeshRenderer>();
    }

    static std::shared_ptr<ui::Link> PreviewLink(const std::string& name) {
        // One link object is kept for each name for the life of the process. The weapon's sight
        // socket and the scope upgrade both ask for "Scope" and so hold the very same link.
        static std::map<std::string, std::shared_ptr<ui::Link>> links;
        auto& link = links[name];
        if (!link) link = std::make_shared<ui::Link>(name);
        return link;
    }

    // Each model reference of a content folder gets a stand-in built by `build` at the path it names.
    template <class Build>
    void StandIns(const std::string& folder, Build build) {
        namespace fs = std::filesystem;
        const fs::path root = fs::path(FOX_SOURCE_DIR) / "content" / folder;
        // The listing is not recursive, so Prefabs/Weapons does not take in
        // Prefabs/Weapons/Upgrades, which needs a call of its own. A folder that does not exist
        // makes the iterator throw.
        for (const auto& entry : fs::directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, malformed JSON yields a discarded value that is not an
            // object, so the next line skips it like any file without a text Reference.
            const auto json = nlohmann::json::parse(in, nullptr, false);
            if (!json.is_object() || !json.contains("Reference") || !json["Reference"].is_string()) continue;
            const std::string name = entry.path().stem().string();
            const std::string reference = json["Reference"].get<std::string>();
            // The slash makes the whole last part of the path match: SMG_VIPER leaves out
            // Prefabs/Weapons/SMG_VIPER but not a model whose name merely ends that way.
            if (!missingModel.empty() && reference.ends_with("/" + missingModel)) continue;
            // The model is registered at the path in Reference, while `name` comes from the file
            // name. Both the builder and the name are copied into the lambda, because they are
            // locals of this function.
            engine().resources().RegisterPrefab(
                reference, [build, name](::fox::engine::GameObject& root) { build(root, name); });
        }
    }

    void RegisterModels() {
        StandIns("Prefabs/Weapons", [](::fox::engine::GameObject& root, const std::string&) {
            auto* gun = root.AddComponent<battle::weapons::GunView>();
            Cube(root);
            auto* sight = ::fox::engine::GameObject::Create("Sight", root.transform());
            // The sight sits away from the weapon's origin, so turning the model moves it and a
            // framing that ignores the turn gives a different point.
            sight->transform()->set_localPosition({0.1f, 0.2f, 0.3f});
            auto* socket = sight->AddComponent<ui::SightPointView>();
            socket->SetLink(PreviewLink("Scope"));
            // Validate runs last, when the sight socket is already in place below the gun.
            gun->Validate();
        });
        StandIns("Prefabs/Weapons/Upgrades", [](::fox::engine::GameObject& root, const std::string&) {
            root.AddComponent<ui::ScopePartView>()->SetLink(PreviewLink("Scope"));
            Cube(root);
            root.GetComponent<ui::ScopePartView>()->Validate();
        });
        StandIns("Prefabs/Equipment", [](::fox::engine::GameObject& root, const std::string& name) {
            auto* part = root.AddComponent<ui::BodyPartView>();
            // The file name's prefix picks the group: HELMET_SCOUT goes to Helmet, a BOOTS item to
            // Legs, and anything else, such as VEST_PLATE, to Body.
            part->SetLink(PreviewLink(name.starts_with("HELMET")  ? "Helmet"
                                      : name.starts_with("BOOTS") ? "Legs"
                                                                  : "Body"));
            auto* bone = ::fox::engine::GameObject::Create("Hips", root.transform());
            auto* mesh = ::fox::engine::GameObject::Create("Mesh", root.transform());
            auto* renderer = mesh->AddComponent<::fox::engine::SkinnedMeshRenderer>();
            renderer->set_bones({bone->transform()});
            renderer->set_rootBone(bone->transform());
            // The renderer gets a material of its own because the offer test reads smoothness and
            // metallic values back from every part.
            renderer->set_sharedMaterials({std::make_shared<::fox::engine::Material>()});
            part->Renderer = ::fox::engine::Ref<::fox::engine::Renderer>(renderer);
        });
        StandIns("Prefabs/Unit", [this](::fox::engine::GameObject& root, const std::string& name) {
            // Only the file named Armature becomes the skeleton; other unit files get a bare
            // skinned mesh. The lambda captures the fixture, so it must not run after the fixture
            // is gone.
            if (name != "Armature") {
                auto* mesh = ::fox::engine::GameObject::Create("Mesh", root.transform());
                mesh->AddComponent<::fox::engine::SkinnedMeshRenderer>();
                return;
            }
            ::fox::engine::GameObject::Create("Hips", root.transform());
            root.AddComponent<battle::ArmatureView>()->OnValidate();
            // Without a gun root the armature ends here, with no person, animator or third-person
            // view, so there is nothing to put a weapon into.
            if (!withGunRoot) return;
            auto* person = ::fox::engine::GameObject::Create("Person", root.transform());
            auto controller = std::make_shared<::fox::engine::AnimatorController>();
            using Kind = ::fox::engine::AnimatorControllerParameterType;
            // The idle tests read MenuIdleActive and MenuIdleID back from the animator by these
            // names, so the spelling and kinds must agree with what the unit preview sets.
            controller->parameters = {{"MenuIdleTrigger", Kind::Trigger},
                                      {"MenuIdleActive", Kind::Bool},
                                      {"MenuIdleID", Kind::Int}};
            controller->layers = {
                ::fox::engine::AnimatorControllerLayer{"Base Layer", 1, false, {{"Idle"}}, "Idle", {}}};
            person->AddComponent<::fox::engine::Animator>()->set_runtimeAnimatorController(controller);
            person->AddComponent<battle::ThirdPersonView>()->OnValidate();
            ::fox::engine::GameObject::Create("GunRoot", person->transform())
                ->AddComponent<battle::weapons::GunRootView>();
        });
    }

    void TearDown() override {
        // Done before the base TearDown, while the bus is still there. It also removes what
        // derived fixtures subscribed with the same `this`, so no handler is left pointing at a
        // destroyed test.
        bus->UnSubscribeFromAll(this);
        ArsenalContextTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // These four are plain pointers to components owned by their game objects, and they are set
    // anew in each SetUp.
    core::UnityEventProvider* events = nullptr;
    WeaponPreviewPoint* weaponPoint = nullptr;
    OfferPreviewPoint* offerPoint = nullptr;
    UnitPreviewPoint* unitPoint = nullptr;
    std::shared_ptr<SlowResourceLoader> loader = std::make_shared<SlowResourceLoader>();
    // Read while the armature is built, so a fixture that wants a unit without a gun root has to
    // clear it before then.
    bool withGunRoot = true;
    std::string missingModel;  // a content reference left without its model
    // One entry for each key signal, in order: true when a build blocks the screen, false when it
    // lets go. A last entry of false means that nothing is left blocking.
    std::vector<bool> weaponKeys;
    std::vector<bool> unitKeys;
};

}  // namespace fox::menu::testing
