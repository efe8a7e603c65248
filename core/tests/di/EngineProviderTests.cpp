/*
 * Tests the providers that let the container resolve engine objects: by scene path, tag, type,
 * prefab, data asset, or as a component singleton. Each test registers a provider through
 * ContainerExtensions, or directly on the container, and then resolves. It checks which object
 * comes back, whether it is a copy, and whether its dependencies were filled in. Failed lookups
 * give null, and their messages are gathered from the container's error event. The last test
 * covers InitableMonoBehaviour, which injects and starts a whole hierarchy in priority order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/di/ContainerException.h"
#include "core/di/ContainerExtensions.h"
#include "core/di/base/InitableMonoBehaviour.h"
#include "core/di/finders/UnityDefaultFinder.h"
#include "core/di/finders/UnityMaskFinder.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/resources/ScriptableObject.h"
#include "engine/scene/Scene.h"
#include "runtime/Json.h"

namespace fox::core {
namespace {

using engine::GameObject;

struct ProvidedMarker : rt::Object {
    FOX_INLINE_CLASS(ProvidedMarker, "Tests.Core.ProvidedMarker", rt::Object)
};

// _marker is its one declared dependency and starts null, so a set pointer shows that the
// container has injected this component.
class Gun : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(Gun, "Tests.Core.Gun", engine::MonoBehaviour)
    FOX_DEPENDENCIES(Gun, FOX_DEPENDENCY(_marker))
public:
    std::shared_ptr<ProvidedMarker> _marker;
};

// level comes from JSON only, so a nonzero value shows that the object was loaded from an asset
// and not created empty.
class StoredConfig : public engine::ScriptableObject {
    FOX_INLINE_CLASS(StoredConfig, "Tests.Core.StoredConfig", engine::ScriptableObject)
    FOX_DEPENDENCIES(StoredConfig, FOX_DEPENDENCY(_marker))
public:
    int level = 0;
    std::shared_ptr<ProvidedMarker> _marker;
    void ReadJson(const nlohmann::json& j) override { level = j.value("level", 0); }
};

// Used where no asset can be loaded, so the provider has to create the instance itself.
class EmptyConfig : public engine::ScriptableObject {
    FOX_INLINE_CLASS(EmptyConfig, "Tests.Core.EmptyConfig", engine::ScriptableObject)
    FOX_DEPENDENCIES(EmptyConfig, FOX_DEPENDENCY(_marker))
public:
    std::shared_ptr<ProvidedMarker> _marker;
};

class EngineProvidersTest : public testing::CoreEngineTest {
protected:
    // The container reports failed lookups through this event, so tests can read the text of a
    // failure that otherwise only shows as null. As each injection makes a new marker, an
    // unchanged marker pointer proves that no second injection took place.
    EngineProvidersTest() {
        container().OnErrorLog += [this](const std::string& t) { errors.push_back(t); };
        container().RegisterType<ProvidedMarker>();  // a new one per injection
    }

    // Turns a failed search into its message, so each bad path can be checked in one line. Only
    // ContainerException is caught; another exception would fail the test.
    std::string FindError(std::string_view path) {
        try {
            UnityMaskFinder().Find(path);
        } catch (const ContainerException& e) {
            return e.what();
        }
        return "found";
    }

    std::vector<std::string> errors;
};

TEST_F(EngineProvidersTest, MaskFinderWalksNamesAndFirstActiveChildren) {
    auto* root = GameObject::Create("Root");
    auto* off = GameObject::Create("Off", root->transform());
    off->SetActive(false);
    GameObject::Create("Leaf", off->transform());
    auto* on = GameObject::Create("On", root->transform());
    auto* leaf = GameObject::Create("Leaf", on->transform());
    auto* nested = GameObject::Create("Nested", GameObject::Create("Mid")->transform());
    GameObject::Create("Root", nested->transform());  // not a root: a root search skips it

    EXPECT_EQ(UnityMaskFinder().Find("/Root/*/Leaf"), leaf);
    EXPECT_EQ(UnityMaskFinder().Find("Root/On/Leaf"), leaf);
    EXPECT_EQ(UnityMaskFinder::FullPath(*leaf), "/Root/On/Leaf");

    // An empty part, between two slashes or after the last one, makes the path invalid. The
    // leading slash is optional.
    EXPECT_EQ(FindError("/Root//Leaf"), "Invalid path: /Root//Leaf");
    EXPECT_EQ(FindError("Root/"), "Invalid path: Root/");
    EXPECT_EQ(FindError("*/Leaf"), "Path can't start with symbol \"*\"!");
    // Nested exists, but below Mid, and a path must start at a root object.
    EXPECT_EQ(FindError("/Nested"), "Can't find game object \"/Nested\"");
    EXPECT_EQ(FindError("Nope"), "Can't find game object \"Nope\"");
    EXPECT_EQ(FindError("/Root/On/Gone"), "Can't find game object \"/Root/On/Gone\"");
    // Leaf has no children, so the "*" has nothing to match.
    EXPECT_EQ(FindError("/Root/On/Leaf/*"), "Can't find game object \"/Root/On/Leaf/*\"");

    EXPECT_EQ(UnityDefaultFinder().Find("Root/On"), on);
    // The default finder does not find Off, which is inactive, and reports that by throwing
    // instead of returning null.
    EXPECT_THROW(UnityDefaultFinder().Find("Root/Off"), ContainerException);
}

TEST_F(EngineProvidersTest, ScenePathGivesTheObjectItsTransformOrAComponent) {
    auto* obj = GameObject::Create("Player");
    auto* gun = obj->AddComponent<Gun>();
    ContainerExtensions::RegisterSceneObject<GameObject>(container(), "/Player");
    ContainerExtensions::RegisterSceneObject<engine::Transform>(container(), "/Player");
    ContainerExtensions::RegisterSceneObject<Gun>(container(), "/Player");
    // Player has no Recorder, so this registration succeeds and the failure appears only on
    // Resolve.
    ContainerExtensions::RegisterSceneObject<engine::testing::Recorder>(container(), "/Player");
    EXPECT_EQ(container().Resolve<GameObject>().get(), obj);
    EXPECT_EQ(container().Resolve<engine::Transform>().get(), obj->transform());
    EXPECT_EQ(container().Resolve<Gun>().get(), gun);
    EXPECT_EQ(container().Resolve<engine::testing::Recorder>(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Can't find component \"Tests.Recorder\" of game object \"/Player\""),
              std::string::npos);
}

TEST_F(EngineProvidersTest, TagSearchSkipsBareObjectsWhenSeveralCarryTheTag) {
    ContainerExtensions::RegisterUnityTag<Gun>(container(), "Weapon");
    // Nothing carries the tag yet, so the message is about a missing object. After the gun is
    // destroyed further down, tagged objects do exist and the message names the missing component
    // instead.
    EXPECT_EQ(container().Resolve<Gun>(), nullptr);
    EXPECT_NE(errors.back().find("Can't find game object with tag \"Weapon\""), std::string::npos);

    // Bare is created first and carries the tag without a Gun, so a search that stopped at the
    // first tagged object would fail.
    GameObject::Create("Bare")->set_tag("Weapon");
    auto* armed = GameObject::Create("Armed");
    armed->set_tag("Weapon");
    auto* gun = armed->AddComponent<Gun>();
    EXPECT_EQ(container().Resolve<Gun>().get(), gun);

    engine::Object::DestroyImmediate(gun);
    EXPECT_EQ(container().Resolve<Gun>(), nullptr);
    EXPECT_NE(
        errors.back().find("Can't find component \"Tests.Core.Gun\" of game object with tag \"Weapon\""),
        std::string::npos);
}

TEST_F(EngineProvidersTest, TypeSearchIsSilentButTheGameObjectProviderComplains) {
    ContainerExtensions::RegisterUnityType<Gun>(container());
    // This provider looks for a component by type as well, but unlike the one above it logs an
    // error when there is none.
    container().RegisterProvider<engine::testing::Recorder>(
        std::make_shared<UnityGameObjectProvider<engine::testing::Recorder>>());
    EXPECT_EQ(container().Resolve<Gun>(), nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(container().Resolve<engine::testing::Recorder>(), nullptr);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Can't find component \"Tests.Recorder\"!"), std::string::npos);

    // Hidden was created first, but its object is inactive, so the type search must pass over it
    // and return the component on Shown.
    auto* hidden = GameObject::Create("Hidden")->AddComponent<Gun>();
    hidden->gameObject()->SetActive(false);
    auto* shown = GameObject::Create("Shown")->AddComponent<Gun>();
    EXPECT_EQ(container().Resolve<Gun>().get(), shown);
}

TEST_F(EngineProvidersTest, ResourceProviderCopiesOnEveryResolve) {
    engine().resources().RegisterPrefab("Prefabs/Gun", [](GameObject& root) { root.AddComponent<Gun>(); });
    ContainerExtensions::RegisterUnityResource<Gun>(container(), "Prefabs/Gun");
    // One prefab path can serve both types: the component registration gives the Gun on a copy,
    // this one gives the copy's root object.
    ContainerExtensions::RegisterUnityResource<GameObject>(container(), "Prefabs/Gun");
    auto first = container().Resolve<Gun>();
    auto second = container().Resolve<Gun>();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // The result must be a scene instance, not the registered template, or changes made to it
    // would reach later copies.
    EXPECT_FALSE(first->gameObject()->isPrefabAsset());
    auto copy = container().Resolve<GameObject>();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->GetComponent<Gun>(), nullptr);
}

TEST_F(EngineProvidersTest, DataAssetSingletonIsCopiedOrCreatedAndBuiltUpOnce) {
    ContainerExtensions::RegisterUnityScriptableObject<StoredConfig>(container());
    ContainerExtensions::RegisterUnityScriptableObject<EmptyConfig>(container());

    auto stored = container().Resolve<StoredConfig>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->level, 7);
    EXPECT_NE(stored.get(), engine::Resources::Load<StoredConfig>("Singleton/StoredConfig"));  // a copy
    EXPECT_TRUE(stored->_marker);

    auto empty = container().Resolve<EmptyConfig>();
    ASSERT_TRUE(empty);
    // With no asset to copy, the instance is created and named after its full type name.
    EXPECT_EQ(empty->name(), "Tests.Core.EmptyConfig");
    // Holding the marker keeps it alive, so the later comparison cannot be fooled by a new marker
    // at the same address.
    std::shared_ptr<ProvidedMarker> marker = empty->_marker;
    EXPECT_TRUE(marker);
    EXPECT_EQ(container().Resolve<EmptyConfig>().get(), empty.get());
    EXPECT_EQ(empty->_marker, marker);

    // A destroyed instance is made again but not built up a second time.
    engine::Object::DestroyImmediate(empty.get());
    auto again = container().Resolve<EmptyConfig>();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->_marker);
}

TEST_F(EngineProvidersTest, LazyDataAssetUsesTheLoadedAssetItselfOrWarnsAndCreates) {
    ContainerExtensions::RegisterUnityScriptableObjectLazyOrNot<StoredConfig>(container(), "direct", true,
                                                                              std::string("Data/Direct"));
    // This overload shares the asset and does not copy it, so a change to the resolved object
    // would also show to everyone who loads Data/Direct.
    auto direct = container().Resolve<StoredConfig>("direct");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct.get(), engine::Resources::Load<StoredConfig>("Data/Direct"));
    EXPECT_FALSE(direct->_marker);  // never built up

    // Cleared before registering, because with false the object is made and the warning logged
    // during that call, before any Resolve.
    log().Clear();
    ContainerExtensions::RegisterUnityScriptableObjectLazyOrNot<EmptyConfig>(container(), false,
                                                                             std::string("Data/Missing"));
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1u);  // made at registration
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Tests.Core.EmptyConfig"));
    auto made = container().Resolve<EmptyConfig>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "Tests.Core.EmptyConfig");
}

TEST_F(EngineProvidersTest, ComponentSingletonReportsDuplicatesAndInjectsOnTheNextResolve) {
    auto* a = GameObject::Create("A")->AddComponent<Gun>();
    GameObject::Create("B")->AddComponent<Gun>();
    // Two guns already exist. The provider takes the one created first and logs an error about the
    // duplicate, yet still returns a usable component.
    ContainerExtensions::RegisterUnitySingleton<Gun>(container(), {}, true);
    log().Clear();
    auto first = container().Resolve<Gun>();
    EXPECT_EQ(first.get(), a);
    // The resolve that finds the component does not inject it. The second Resolve fills _marker,
    // and the third leaves it alone, so code that uses the first result must not rely on its
    // dependencies.
    EXPECT_FALSE(a->_marker);
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "[Singleton] Something went really wrong  - there should never be more than 1 "
                               "singleton with type Gun Reopenning the scene might fix it."));
    EXPECT_EQ(container().Resolve<Gun>().get(), a);
    std::shared_ptr<ProvidedMarker> marker = a->_marker;
    EXPECT_TRUE(marker);
    EXPECT_EQ(a->gameObject()->scene().name(), "DontDestroyOnLoad");
    container().Resolve<Gun>();
    EXPECT_EQ(a->_marker, marker);
}

TEST_F(EngineProvidersTest, ComponentSingletonComesFromItsPrefabOrANewObject) {
    engine().resources().RegisterPrefab("Singleton/Gun", [](GameObject& root) { root.AddComponent<Gun>(); });
    ContainerExtensions::RegisterUnitySingleton<Gun>(container());
    auto copied = container().Resolve<Gun>();
    ASSERT_TRUE(copied);
    // The copy is renamed after the full type name and does not keep the prefab's name.
    EXPECT_EQ(copied->gameObject()->name(), "Tests.Core.Gun");
    EXPECT_FALSE(copied->gameObject()->isPrefabAsset());
    EXPECT_FALSE(copied->_marker);
    container().Resolve<Gun>();
    EXPECT_TRUE(copied->_marker);

    // Registers one type and creates another: resolving MonoBehaviour gives a Recorder. No prefab
    // is registered for it, so a new object is made and named after the created type.
    ContainerExtensions::RegisterUnitySingleton<engine::MonoBehaviour, engine::testing::Recorder>(
        container());
    auto made = container().Resolve<engine::MonoBehaviour>();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), "Tests.Recorder");
    EXPECT_NE(dynamic_cast<engine::testing::Recorder*>(made.get()), nullptr);
}

TEST_F(EngineProvidersTest, LazyComponentSingletonIsMadeAgainAfterItsObjectIsDestroyed) {
    engine().resources().RegisterPrefab("Prefabs/Armed", [](GameObject& root) { root.AddComponent<Gun>(); });
    ContainerExtensions::RegisterUnitySingletonLazyOrNot<Gun>(container(), {}, true, true,
                                                              std::string("Prefabs/Armed"));
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Gun>().empty());  // lazy
    auto gun = container().Resolve<Gun>();
    ASSERT_TRUE(gun);
    EXPECT_FALSE(gun->_marker);
    EXPECT_EQ(gun->gameObject()->scene().name(), "DontDestroyOnLoad");
    engine::Object::Destroy(gun->gameObject());
    // Destroy takes effect during the step, so the search below is valid only after it. Compare
    // DestroyImmediate in the tests above, which needs no step.
    step().Step();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Gun>().empty());
    auto again = container().Resolve<Gun>();
    ASSERT_TRUE(again);
    // The replacement must be the only Gun; the destroyed one may not linger beside it.
    EXPECT_EQ(engine::Object::FindObjectsOfType<Gun>().size(), 1u);

    log().Clear();
    // Without the lazy argument the singleton is made at registration, so its object can be found
    // although nothing has resolved it. The one warning comes from that creation.
    ContainerExtensions::RegisterUnitySingletonLazyOrNot<engine::testing::Recorder>(container(), "plain");
    EXPECT_EQ(log().Count(engine::LogType::Warning), 1u);
    EXPECT_NE(GameObject::Find("Tests.Recorder"), nullptr);
}

// SafeStart writes the object's name to a list shared by all instances, which gives the start
// order over the whole hierarchy. updates is kept per instance.
class Ordered : public InitableMonoBehaviour {
    FOX_INLINE_CLASS(Ordered, "Tests.Core.Ordered", InitableMonoBehaviour)
    FOX_DEPENDENCIES(Ordered, FOX_DEPENDENCY(_marker))
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::shared_ptr<ProvidedMarker> _marker;
    int updates = 0;

protected:
    void SafeStart() override { Calls().push_back(gameObject()->name()); }
    void SafeUpdate() override { ++updates; }
};

TEST_F(EngineProvidersTest, InitializeRunsOnInitDoneByPriorityOncePerComponent) {
    // The list is static and outlives a test, so it must be emptied before use.
    Ordered::Calls().clear();
    auto* root = GameObject::Create("root");
    auto* r = root->AddComponent<Ordered>();
    r->set_priority(5);
    auto* c1 = GameObject::Create("c1", root->transform())->AddComponent<Ordered>();
    c1->set_priority(1);
    auto* c2 = GameObject::Create("c2", root->transform())->AddComponent<Ordered>();
    c2->set_priority(5);
    // A frame passes before Initialize to show that the component stays idle until then, even
    // though it is active.
    step().Step();
    EXPECT_EQ(r->updates, 0);  // not initialized: no SafeUpdate
    InitableMonoBehaviour::Initialize(root, true);
    // Lower priorities start first: c1 has 1, while root and c2 both have 5 and keep their
    // hierarchy order. A sort that did not preserve ties could swap those two.
    EXPECT_EQ(Ordered::Calls(), (std::vector<std::string>{"c1", "root", "c2"}));
    EXPECT_TRUE(c2->_marker);
    step().Step();
    EXPECT_EQ(r->updates, 1);
}

}  // namespace
}  // namespace fox::core
