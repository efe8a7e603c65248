/*
 * Checks the keyed component pools against a running test engine: registering templates, popping
 * and pushing instances, falling back between classes, clearing and disposing. Each test gets a
 * fresh fixture that registers prefabs, puts a counting loader in the container and resolves the
 * pools from there. Tests then look at the scene hierarchy, where a pool is a host object under a
 * common root, and at the log, where refused calls leave their message. A frame step is needed
 * before destruction or a scene load can be observed. The last test covers the key type alone and
 * needs no engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/pools/InitialCacheCount.h"
#include "core/pools/PoolKey.h"
#include "core/pools/UnityComponentPoolContainer.h"
#include "core/tests/CoreEngineTest.h"
#include "core/tests/pools/PoolTestSupport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"

namespace fox::core::testing {
namespace {

class ComponentPoolTest : public CoreEngineTest {
protected:
    ComponentPoolTest() {
        auto& res = engine().resources();
        res.RegisterPrefab("Prefabs/UI/Common/StripeTemplate",
                           [](engine::GameObject& root) { root.AddComponent<StripeItemView>(); });
        // Plain carries an InitialCacheCount of 3 and Arrow carries none, so a folder registration
        // can show both the prewarmed and the empty case.
        res.RegisterPrefab("Prefabs/UI/Marker/Plain", [](engine::GameObject& root) {
            root.AddComponent<MarkerWidget>();
            root.AddComponent<InitialCacheCount>()->Count = 3;
        });
        res.RegisterPrefab("Prefabs/UI/Marker/Arrow",
                           [](engine::GameObject& root) { root.AddComponent<ArrowMarker>(); });
        // The loader goes in before the pools are resolved, so that they load through it and
        // loader->loads reflects their template loads.
        container().RegisterInstance<IResourceLoaderService>(loader);
        container().RegisterSingleton<UnityComponentPoolContainer>();
        pools = container().Resolve<UnityComponentPoolContainer>();
        pools->LoadService();
    }

    // Finds a pool's host by name among the root's direct children. A nameless pool's host is
    // called after the class, as in StripeItemView, and a named one adds an underscore and the
    // name, as in MarkerWidget_P. Returns null when there is no such host.
    engine::GameObject* PoolObject(std::string_view name) {
        for (engine::Transform* child : pools->Root()->transform()->children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }
    // Counts direct children by their own active flag, not by the state they inherit from their
    // parents, so the result does not depend on whether the host is active.
    static int Inactive(engine::GameObject* go) {
        int n = 0;
        for (engine::Transform* child : go->transform()->children())
            n += child->gameObject()->activeSelf() ? 0 : 1;
        return n;
    }

    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    std::shared_ptr<UnityComponentPoolContainer> pools;
};

TEST_F(ComponentPoolTest, APrewarmedPoolHoldsItsInactiveInstancesAndCreatesWhenEmpty) {
    pools->RegisterType<StripeItemView>("Prefabs/UI/Common/StripeTemplate", std::nullopt, 10);
    engine::GameObject* host = PoolObject("StripeItemView");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(Inactive(host), 10);
    std::vector<StripeItemView*> popped;
    // Ten pops drain the prewarmed copies and the eleventh has to make one. Popped instances stay
    // under the host, which is why it then has 11 children.
    for (int i = 0; i < 11; ++i) popped.push_back(pools->Pop<StripeItemView>());
    EXPECT_EQ(host->transform()->childCount(), 11);  // one more copy, also under the pool
    for (auto* p : popped) EXPECT_TRUE(p->gameObject()->activeSelf());
    pools->Push(popped[1]);
    // The false argument leaves the popped instance inactive. It is popped[1] again, the only idle
    // one at this point.
    EXPECT_FALSE(pools->Pop<StripeItemView>(std::nullopt, false)->gameObject()->activeSelf());

    // Pushing must bring an instance home from wherever its user put it, as well as switch it off.
    auto* elsewhere = engine::GameObject::Create("Elsewhere");
    popped[0]->transform()->SetParent(elsewhere->transform());
    pools->Push(popped[0]);
    EXPECT_EQ(popped[0]->transform()->parent(), host->transform());
    EXPECT_FALSE(popped[0]->gameObject()->activeSelf());
    EXPECT_EQ(pools->Pop<StripeItemView>(), popped[0]);  // last in, first out
}

TEST_F(ComponentPoolTest, ANamelessLookupFallsBackToTheFirstPoolOfTheClassThenOfADerivedClass) {
    // The derived class is registered first on purpose. If only registration order counted, the
    // MarkerWidget lookup below would yield an ArrowMarker.
    pools->RegisterType<ArrowMarker>("Prefabs/UI/Marker/Arrow", "A", 0);
    pools->RegisterType<MarkerWidget>("Prefabs/UI/Marker/Plain", "P", 0);
    pools->RegisterType<MarkerWidget>("Prefabs/UI/Marker/Plain", "Q", 0);
    // Asking whether a type is registered uses the exact key, so P and Q do not answer for the
    // nameless one.
    EXPECT_FALSE(pools->TypeRegistered<MarkerWidget>());

    auto* plain = pools->Pop<MarkerWidget>();  // the exact class before a derived one
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(&plain->GetType(), &rt::TypeOf<MarkerWidget>());
    EXPECT_EQ(plain->transform()->parent()->gameObject()->name(), "MarkerWidget_P");
    // No pool has MonoBehaviour as its exact class, so the first pool of a derived class answers,
    // and that is A.
    engine::Component* derived = pools->Pop(rt::TypeOf<engine::MonoBehaviour>(), "");
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(&derived->GetType(), &rt::TypeOf<ArrowMarker>());

    EXPECT_EQ(pools->Pop<ArrowMarker>("P"), nullptr);  // a name never falls back
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "pool not exists for type Test.Pools.ArrowMarker and name P"));
    // A exists, but for ArrowMarker. Class and name must both match.
    EXPECT_EQ(pools->GetSource<StripeItemView>("A"), nullptr);
    auto* stray = engine::GameObject::Create("Stray")->AddComponent<StripeItemView>();
    pools->Push(stray, "A");  // no such pool: left as it is
    EXPECT_EQ(stray->transform()->parent(), nullptr);
    EXPECT_TRUE(stray->gameObject()->activeSelf());
}

TEST_F(ComponentPoolTest, RegisterTypesMakesOnePoolPerTemplateByItsClassAndName) {
    // The base class only selects the templates. Each pool is keyed by its template's actual
    // class, so Arrow is found under ArrowMarker, with the template's name as the pool name.
    pools->RegisterTypes("Prefabs/UI/Marker", rt::TypeOf<MarkerWidget>());
    EXPECT_TRUE(pools->TypeRegistered<MarkerWidget>("Plain"));
    EXPECT_TRUE(pools->TypeRegistered<ArrowMarker>("Arrow"));
    EXPECT_EQ(Inactive(PoolObject("MarkerWidget_Plain")), 3);  // its InitialCacheCount
    EXPECT_EQ(Inactive(PoolObject("ArrowMarker_Arrow")), 0);
}

TEST_F(ComponentPoolTest, ADuplicateKeyKeepsTheFirstPoolAndAnEmptyFolderIsAnError) {
    auto* first = engine::Resources::Load<StripeItemView>("Prefabs/UI/Common/StripeTemplate");
    pools->RegisterType(first, "S", 1);
    // The second call reuses the key of class StripeItemView and name S. It only warns, and the
    // source stays the template given first.
    pools->RegisterType<StripeItemView>("Prefabs/UI/Marker/Arrow", "S", 0);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning,
                               "type Test.Pools.StripeItemView with name S already registered"));
    EXPECT_EQ(pools->GetSource<StripeItemView>("S"), first);

    pools->RegisterTypes("Prefabs/None", rt::TypeOf<MarkerWidget>());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "no resources loaded at path Prefabs/None!"));
}

TEST_F(ComponentPoolTest, ClearDestroysIdleInstancesAndAResourcePoolReloadsItsTemplate) {
    // Registering by path loads the template once, whatever the number of copies: two are
    // prewarmed and the counter reads 1.
    pools->RegisterType<StripeItemView>("Prefabs/UI/Common/StripeTemplate", std::nullopt, 2);
    EXPECT_EQ(loader->loads, 1);
    auto* out = pools->Pop<StripeItemView>();
    // One instance is out and one idle here. Clear destroys the idle one and drops the loaded
    // template, but keeps the registration, so the next Pop loads again and the counter reaches 2.
    pools->Clear();
    // The step lets the destruction take effect before the children are counted.
    step().Step();
    EXPECT_EQ(PoolObject("StripeItemView")->transform()->childCount(), 1);  // the popped one stays
    EXPECT_NE(pools->Pop<StripeItemView>(), out);
    EXPECT_EQ(loader->loads, 2);
    EXPECT_TRUE(pools->TypeRegistered<StripeItemView>());
}

TEST_F(ComponentPoolTest, PoolsSurviveASceneLoadAndDisposeTearsThemDown) {
    engine().scenes().Register("Scenes/Next", [](engine::Scene) { engine::GameObject::Create("Thing"); });
    pools->RegisterType<StripeItemView>("Prefabs/UI/Common/StripeTemplate", std::nullopt, 2);
    engine::SceneManager::LoadScene("Next");
    // The new scene is in place only after a step, so the checks for surviving pools come after
    // it.
    step().Step();
    ASSERT_NE(engine::GameObject::Find("Pools"), nullptr);
    EXPECT_EQ(Inactive(PoolObject("StripeItemView")), 2);
    EXPECT_NE(pools->Pop<StripeItemView>(), nullptr);

    pools->Dispose();
    step().Step();
    EXPECT_EQ(engine::GameObject::Find("Pools"), nullptr);
    // Passing true includes inactive objects, so this covers the idle copy as well as the popped
    // one.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<StripeItemView>(true).empty());
}

TEST(PoolKeyTest, EqualNamesAndClassesMakeEqualKeysWithEqualHashes) {
    const rt::Type& stripe = rt::TypeOf<StripeItemView>();
    const rt::Type& marker = rt::TypeOf<MarkerWidget>();
    // The two names are separate strings, so equality and hash have to come from the characters
    // and not from shared storage.
    const PoolKey a{std::string("Plain"), &marker};
    const PoolKey b{std::string("Plain"), &marker};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // A missing name is a valid part of a key: two nameless keys of one class are equal and hash
    // alike.
    EXPECT_EQ((PoolKey{std::nullopt, &stripe}), (PoolKey{std::nullopt, &stripe}));
    EXPECT_EQ((PoolKey{std::nullopt, &stripe}).Hash(), (PoolKey{std::nullopt, &stripe}).Hash());
    EXPECT_FALSE((a == PoolKey{std::string("Plain"), &stripe}));
    EXPECT_FALSE((a == PoolKey{std::string("plain"), &marker})) << "names compare by their characters";
    EXPECT_EQ((PoolKey{}).Hash(), 0);
}

}  // namespace
}  // namespace fox::core::testing
