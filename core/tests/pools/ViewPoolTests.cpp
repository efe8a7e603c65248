/*
 * Covers four ways of keeping instances for reuse: id-marked pools that can borrow from one
 * another, a fixed-size spawn pool, stacks per resource key, and a stack where only the top object
 * is active. The id-marked pools record the user of an instance in a marker component, so pools
 * sharing an instance see the same id. The spawn pool and the keyed stacks instead hand instances
 * out and take them back explicitly. The objects of the single-active stack add and remove
 * themselves as they are created and destroyed, and a trace of switch callbacks shows the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/ObjectPool.h"
#include "core/pools/Pool.h"
#include "core/pools/ResourceCachePool.h"
#include "core/pools/SingleObjectStack.h"
#include "core/tests/CoreEngineTest.h"

namespace fox::core::testing {
namespace {

class ItemView : public engine::MonoBehaviour {
    FOX_INLINE_CLASS(ItemView, "Test.Pools.ItemView", engine::MonoBehaviour)
public:
    int created = 0;
};

// Implements IPoolable to supply its own marker, which spares the pool from adding one to the
// view's object.
class PoolableView final : public engine::MonoBehaviour, public IPoolable {
    FOX_INLINE_CLASS(PoolableView, "Test.Pools.PoolableView", engine::MonoBehaviour, IPoolable)
public:
    PoolObjectMarker* GetPoolObjectMarker() override {
        // The true argument includes inactive objects, so the marker is found while the view is
        // switched off in its pool.
        return gameObject()->GetComponentInChildren<PoolObjectMarker>(true);
    }
};

class ViewPoolTest : public CoreEngineTest {
protected:
    // The template is an ordinary scene object outside parent, so parent's child count covers
    // pooled copies only.
    ViewPoolTest() {
        auto* go = engine::GameObject::Create("Template");
        prefab = go->AddComponent<ItemView>();
        parent = engine::GameObject::Create("Parent")->transform();
    }
    ItemView* prefab = nullptr;
    engine::Transform* parent = nullptr;
};

TEST_F(ViewPoolTest, APreparedPoolCopiesTheTemplateAndCallsBackForEach) {
    int calls = 0;
    // Copies are made in the constructor, which calls back once for each: 3 copies, 3 calls. They
    // wait inactive under parent.
    Pool<ItemView> pool(3, prefab, parent, [&](ItemView*) { ++calls; });
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(pool.Objects().size(), 3u);
    for (ItemView* v : pool.Objects()) {
        EXPECT_EQ(v->transform()->parent(), parent);
        EXPECT_FALSE(v->gameObject()->activeSelf());
    }
}

TEST_F(ViewPoolTest, AChainedPoolBorrowsFromItsSourceAndBothListTheInstance) {
    std::vector<ItemView*> sourceMade;
    const Pool<ItemView>::Callback made = [&](ItemView* v) { sourceMade.push_back(v); };
    Pool<ItemView> source(0, prefab, parent, made);
    Pool<ItemView> child(&source);
    // Nothing is listed anywhere yet, so the request passes from child to source, which makes the
    // copy. The instance is then listed in both pools, and the callback has run once.
    ItemView* a = child.GetOrCreateObjectFromPoolById(prefab, parent, 7, true, made);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(sourceMade, (std::vector<ItemView*>{a}));  // the source made it, with the callback passed on
    EXPECT_EQ(source.Objects(), (std::vector<ItemView*>{a}));
    EXPECT_EQ(child.Objects(), (std::vector<ItemView*>{a}));
    // A plain view gets its marker on its own object, and the id keeps the type it was given.
    EXPECT_EQ(std::get<int>(a->GetComponent<PoolObjectMarker>()->Id), 7);
    EXPECT_TRUE(a->gameObject()->activeSelf());

    EXPECT_EQ(child.GetOrCreateObjectFromPoolById(prefab, parent, 7), a);  // one id, one instance
    EXPECT_EQ(child.GetObjectFromPoolById(7), a);
    EXPECT_EQ(child.GetObjectFromPoolById(std::int64_t{7}), nullptr);  // same number, another kind

    // Refreshing the source clears the id in the marker, and that marker is shared with the child.
    // Id 7 is therefore gone for both, and asking for 8 lends the same instance again.
    source.Refresh();
    ItemView* b = child.GetOrCreateObjectFromPoolById(prefab, parent, 8);  // a is free again in the source
    EXPECT_EQ(b, a);
    EXPECT_EQ(child.Objects().size(), 2u);  // listed twice: found again through the source
}

TEST_F(ViewPoolTest, AnUnchainedPoolCopiesAnewForANewIdEvenWhenInstancesAreFree) {
    Pool<ItemView> pool(0, prefab, parent);
    // This overload takes no template and copies the one given to the constructor. The false
    // argument leaves the copy inactive.
    ItemView* a = pool.GetOrCreateObjectFromPoolById(parent, std::string("a"), false);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    pool.Refresh();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(a->GetComponent<PoolObjectMarker>()->Id));
    // After Refresh the first instance has no id, yet it is not reused: without a source pool, an
    // unknown id means a new copy. The list grows from 1 to 2.
    ItemView* b = pool.GetOrCreateObjectFromPoolById(parent, std::string("b"));
    EXPECT_NE(b, a);
    EXPECT_EQ(pool.Objects().size(), 2u);

    auto* added = engine::GameObject::Create("Added")->AddComponent<ItemView>();
    // An id belongs to one instance at a time, so a taken id leaves the list at 2. Under the free
    // id c the same object is accepted.
    pool.AddObjectToPoolById(std::string("b"), added);  // the id is taken
    EXPECT_EQ(pool.Objects().size(), 2u);
    pool.AddObjectToPoolById(std::string("c"), added);
    EXPECT_EQ(pool.GetObjectFromPoolById(std::string("c")), added);
}

TEST_F(ViewPoolTest, ManyFromAPoolTakeMatchingThenSourceFreeThenNewCopies) {
    Pool<ItemView> source(2, prefab, parent);
    // The prepared copies are given markers here, and the source then lends both of them as free.
    for (ItemView* v : source.Objects()) v->gameObject()->AddComponent<PoolObjectMarker>();
    Pool<ItemView> child(&source);
    int made = 0;
    // Three are wanted. The child lists none that could match, the source lends its two, and one
    // more is made there, so the source ends with 3 and the callback runs once.
    auto got = child.GetOrCreateObjectsFromPool(
        prefab, parent, [](ItemView*) { return true; }, 3, [&](ItemView*) { ++made; });
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], source.Objects()[0]);
    EXPECT_EQ(got[1], source.Objects()[1]);
    EXPECT_EQ(made, 1);  // the source made the third, for the same count
    EXPECT_EQ(source.Objects().size(), 3u);
    EXPECT_TRUE(child.Objects().empty());  // borrowed ones are not listed here
}

TEST_F(ViewPoolTest, APoolableViewKeepsItsOwnMarker) {
    auto* go = engine::GameObject::Create("PoolableTemplate");
    auto* poolablePrefab = go->AddComponent<PoolableView>();
    // The marker sits on a child object of the template, so a copy brings its own along. The pool
    // writes the id there and adds nothing to the view's object.
    engine::GameObject::Create("Marker", go->transform())->AddComponent<PoolObjectMarker>();
    Pool<PoolableView> pool(0, poolablePrefab, parent);
    PoolableView* v = pool.GetOrCreateObjectFromPoolById(parent, 1);
    EXPECT_EQ(v->GetComponent<PoolObjectMarker>(), nullptr);
    EXPECT_EQ(std::get<int>(v->GetPoolObjectMarker()->Id), 1);
    EXPECT_EQ(pool.GetObjectFromPoolById(1), v);
}

TEST_F(ViewPoolTest, AnObjectPoolSpawnsItsPreparedCopiesOnlyAndTakesBackAnyInstance) {
    ObjectPool<ItemView> pool(2, prefab, parent);
    EXPECT_EQ(parent->childCount(), 2);
    // A null parent detaches the instance from the pool's parent. The position given is the world
    // position.
    ItemView* a = pool.Spawn(engine::Vector3{1, 2, 3}, engine::Quaternion::identity, nullptr);
    ItemView* b = pool.Spawn();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(a->transform()->position().y, 2.0f);
    EXPECT_EQ(a->transform()->parent(), nullptr);
    // The size is fixed at construction: two copies are out, so a third Spawn yields null.
    EXPECT_EQ(pool.Spawn(), nullptr);  // all out: no new copy
    EXPECT_EQ(parent->childCount(), 0);

    auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<ItemView>();
    // Recycle does not ask where an instance came from. The stranger is moved under parent,
    // switched off and handed out by the next Spawn.
    pool.Recycle(stranger);
    EXPECT_EQ(stranger->transform()->parent(), parent);
    EXPECT_FALSE(stranger->gameObject()->activeSelf());
    EXPECT_EQ(pool.Spawn(parent), stranger);
    EXPECT_EQ(stranger->transform()->parent(), parent);
}

// Stands in for a loaded resource cache. The test fills both lists itself, so that the key item
// goes with the prefab.
class Cache final : public rt::Object, public IResourceCacheProvider {
    FOX_INLINE_CLASS(Cache, "Test.Pools.Cache", rt::Object, IResourceCacheProvider)
public:
    bool Loaded() const override { return true; }
    void Load() override {}
    void Unload() override {}
    std::vector<std::string> GetLoadedKeys() override { return keys; }
    std::vector<engine::Object*> GetLoadedObjects() override { return objects; }
    std::vector<std::string> keys;
    std::vector<engine::Object*> objects;
};

TEST_F(ViewPoolTest, AResourceCachePoolKeepsAStackPerKey) {
    Cache cache;
    cache.keys = {"item"};
    cache.objects = {prefab};
    auto* pools = engine::GameObject::Create("Cache")->AddComponent<ResourceCachePool>();
    // Two copies are made for the key at once, under a host object named after the key with Host
    // added.
    pools->Initialize(&cache, 2);
    const GameObjectPool* pool = pools->Find("item");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Host->name(), "itemHost");
    EXPECT_EQ(pool->Instances.size(), 2u);
    // The two prepared copies go to a and b, so c finds the stack empty and is copied on demand.
    // An empty stack is no error, while an unknown key is.
    ItemView* a = pools->Pop<ItemView>("item");
    ItemView* b = pools->Pop<ItemView>("item", false);
    ItemView* c = pools->Pop<ItemView>("item");  // stack empty: a new copy under the host
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(c->transform()->parent(), pool->Host->transform());
    pools->Push(a, "item");
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pools->Pop<ItemView>("item"), a);

    EXPECT_EQ(pools->Pop<ItemView>("none"), nullptr);
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "pool not exists for type Test.Pools.ItemView and id none"));
    // Pushing to an unknown key logs its own message, without the type that Pop names.
    pools->Push(a, "none");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "pool not exists for id none"));
}

class Screen final : public SingleObject<Screen> {
    FOX_INLINE_CLASS(Screen, "Test.Pools.Screen", SingleObject<Screen>)
};

class SingleObjectStackTest : public CoreEngineTest {
protected:
    SingleObjectStackTest() {
        // The stack has to be in the container before a Screen is made, because a Screen puts
        // itself on the stack when its component is added.
        container().RegisterInstance<SingleObjectStack<Screen>>(stack);
        stack->OnObjectSwitched = [this](Screen* s, bool on) {
            trace.push_back(s->name() + (on ? " on" : " off"));
        };
    }
    // The engine goes after the fixture's members, and its objects still take themselves off then.
    ~SingleObjectStackTest() override {
        // The container also holds the stack, so it can outlive this fixture. The first callback
        // captures this and writes to trace, so it must be replaced before trace is destroyed.
        stack->OnObjectSwitched = [](Screen*, bool) {};
    }
    Screen* Make(const std::string& name) { return engine::GameObject::Create(name)->AddComponent<Screen>(); }

    std::shared_ptr<SingleObjectStack<Screen>> stack = std::make_shared<SingleObjectStack<Screen>>();
    std::vector<std::string> trace;
};

TEST_F(SingleObjectStackTest, OnlyTheTopIsOnAndRePushingMovesAnObjectUp) {
    Screen* a = Make("a");
    Make("b");
    // The old top goes off before the new one comes on, so two objects are never reported on
    // together.
    EXPECT_EQ(trace, (std::vector<std::string>{"a on", "a off", "b on"}));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    trace.clear();
    // The object is already in the stack, so it is moved and not added again: from a, b to b, a,
    // with the count still 2.
    stack->Push(a);
    EXPECT_EQ(trace, (std::vector<std::string>{"b off", "a on"}));  // the old top once
    EXPECT_EQ(stack->TopObject(), a);
    EXPECT_EQ(stack->Count(), 2u);
    stack->Push(nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Can't push null to objects stack"));
}

TEST_F(SingleObjectStackTest, RemovingTheTopSwitchesTheNextOnAndTheOnlyObjectStays) {
    Screen* a = Make("a");
    Screen* b = Make("b");
    Screen* c = Make("c");
    trace.clear();
    stack->RemoveObject(b);  // not the top: no switching
    EXPECT_TRUE(trace.empty());
    // With b already gone, a is next below c and is switched on after c goes off.
    stack->RemoveObject(c);
    EXPECT_EQ(trace, (std::vector<std::string>{"c off", "a on"}));
    // The last object cannot be removed this way: it stays as the top and the count stays 1.
    stack->RemoveObject(a);
    EXPECT_EQ(stack->TopObject(), a);
    EXPECT_EQ(stack->Count(), 1u);
}

TEST_F(SingleObjectStackTest, ADestroyedObjectTakesItselfOff) {
    Screen* a = Make("a");
    Screen* b = Make("b");
    trace.clear();
    // DestroyImmediate finishes within the call, so the stack can be checked without a frame step.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(stack->TopObject(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fox::core::testing
