/*
 * Checks the object tree and what hangs on it: component lookup, searches by name, path, tag and
 * type, reparenting, sibling order, cloning, handles, layers and activation. Small component
 * classes serve as probes, each with one trait that a test needs, such as an interface, a handle
 * to remap or a member that cannot be copied. Tests build a tree in the fixture's fresh engine,
 * act on it and compare pointers, poses, log entries or the recorder trace. Where the trace is
 * used, it is emptied after the setup so that only the action under test shows.
 */
#include <cmath>

#include "engine/scene/ITransformParentChanged.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

class HierarchyTest : public EngineTest {};

// Has no component base, so lookups and handles are also tried with a type that is only an
// interface.
class IDamageable {
    FOX_INLINE_INTERFACE(IDamageable, "Tests.IDamageable")
public:
    virtual int Health() const = 0;
};

class Unit : public MonoBehaviour, public IDamageable {
    FOX_INLINE_CLASS(Unit, "Tests.Unit", MonoBehaviour, IDamageable)
public:
    int health = 10;
    int Health() const override { return health; }
};

// Names only Unit in its macro and reaches IDamageable through it, which lets the lookups test
// inherited interfaces and base types.
class Boss : public Unit {
    FOX_INLINE_CLASS(Boss, "Tests.Boss", Unit)
};

class Marker : public MonoBehaviour {
    FOX_INLINE_CLASS(Marker, "Tests.Marker", MonoBehaviour)
};

// Holds a handle into its own tree and one outside it.
class Linker : public MonoBehaviour {
    FOX_INLINE_CLASS(Linker, "Tests.Linker", MonoBehaviour)
public:
    Ref<Transform> inside;
    Ref<GameObject> outside;
    int copiedValue = 0;
    // Passes on both handles without deciding which one changes. After Instantiate, the one into
    // the cloned tree points at its counterpart in the copy and the other keeps its target.
    // copiedValue is no handle, so it is left to the ordinary copy.
    void RemapReferences(const ObjectRemap& remap) override {
        remap(inside);
        remap(outside);
    }
};

// Holds a member that does not copy; its clone hook makes a fresh one.
class Owner : public MonoBehaviour {
    FOX_INLINE_CLASS(Owner, "Tests.Owner", MonoBehaviour)
public:
    std::unique_ptr<int> value = std::make_unique<int>(1);
    // The unique_ptr member removes the implicit copy constructor, so the copy is built by hand
    // with an int of its own. The added 100 marks a value that came through this hook: 5 becomes
    // 105.
    std::unique_ptr<Component> CloneComponent() const override {
        auto copy = std::make_unique<Owner>();
        *copy->value = *value + 100;
        return copy;
    }
};

// Counts the parent changes it is told of.
class ParentWatcher : public MonoBehaviour, public ITransformParentChanged {
    // The macro names only MonoBehaviour; the listener interface is a plain C++ base here, unlike
    // IDamageable in Unit.
    FOX_INLINE_CLASS(ParentWatcher, "Tests.ParentWatcher", MonoBehaviour)
public:
    int told = 0;
    void OnTransformParentChanged() override { ++told; }
};

// Compares each axis with a tolerance of 1e-4, because poses that went through a rotation and a
// scale carry float rounding. A NaN on any axis makes the result false.
bool Near(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

TEST_F(HierarchyTest, LookupByTypeBaseInterfaceAndRuntimeType) {
    GameObject* go = GameObject::Create("G");
    auto* m = go->AddComponent<Marker>();
    auto* b = go->AddComponent<Boss>();
    auto* u = go->AddComponent<Unit>();
    EXPECT_EQ(go->GetComponent<Boss>(), b);
    EXPECT_EQ(go->GetComponent<Unit>(), b);  // first that is a Unit
    // With several bases, the interface part of an object may sit at another address than the
    // object itself, so the expected pointer is converted before the comparison.
    EXPECT_EQ(go->GetComponent<IDamageable>(), static_cast<IDamageable*>(b));
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    EXPECT_EQ(go->GetComponents<Unit>(), (std::vector<Unit*>{b, u}));
    // Marker, Boss and Unit; the Transform that comes with the object is not a MonoBehaviour.
    EXPECT_EQ(go->GetComponents<MonoBehaviour>().size(), 3u);
    EXPECT_EQ(go->GetComponent(rt::TypeOf<IDamageable>()), b);
    EXPECT_EQ(go->GetComponent(*rt::Type::Find("Tests.Marker")), m);
    EXPECT_EQ(go->GetComponent(rt::TypeOf<Behaviour>()), m);
    EXPECT_EQ(go->GetComponentExact(rt::TypeOf<Unit>()), u);  // not the Boss before it
    Unit* found = nullptr;
    EXPECT_TRUE(m->TryGetComponent(found));
    EXPECT_EQ(found, b);
    EXPECT_EQ(b->name(), "G");
    EXPECT_EQ(b->ToString(), "G (Tests.Boss)");
}

TEST_F(HierarchyTest, ChildrenAndParentsWithAndWithoutInactive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root->transform());
    GameObject* a1 = GameObject::Create("A1", a->transform());
    GameObject* b = GameObject::Create("B", root->transform());
    auto* ua1 = a1->AddComponent<Unit>();
    auto* ub = b->AddComponent<Unit>();
    // Switches off A1 as well, although A1's own flag stays on.
    a->SetActive(false);
    // A1 comes before B in depth-first order but is skipped as inactive, so the answer is B's
    // unit.
    EXPECT_EQ(root->GetComponentInChildren<Unit>(), ub);
    EXPECT_EQ(root->GetComponentInChildren<Unit>(true), ua1);  // depth first, inactive included
    EXPECT_EQ(root->GetComponentsInChildren<Unit>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Unit>(true).size(), 2u);
    auto* rootUnit = root->AddComponent<Unit>();
    EXPECT_EQ(a1->GetComponentInParent<Unit>(), rootUnit);  // A1 and A are inactive, Root is not
    EXPECT_EQ(a1->GetComponentInParent<Unit>(true), ua1);
    EXPECT_EQ(ub->GetComponentInParent<Unit>(), ub);
    // The search starts at the object itself and goes upward, nearest first.
    EXPECT_EQ(ub->GetComponentsInParent<Unit>(), (std::vector<Unit*>{ub, rootUnit}));
    // A path lookup from a transform finds inactive children: A is off here. GameObject::Find, in
    // contrast, sees only active objects.
    EXPECT_EQ(root->transform()->Find("A/A1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("A/none"), nullptr);
    EXPECT_EQ(a1->transform()->root(), root->transform());
    EXPECT_TRUE(a1->transform()->IsChildOf(root->transform()));
    EXPECT_FALSE(root->transform()->IsChildOf(a1->transform()));
}

TEST_F(HierarchyTest, FindByNamePathTagAndType) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    GameObject* other = GameObject::Create("Leaf");
    // The root-level Leaf is tagged first, yet the tag search below lists the nested one first:
    // the result follows the hierarchy, not the order of tagging.
    other->set_tag("Player");
    leaf->set_tag("Player");
    EXPECT_EQ(GameObject::Find("Mid"), mid);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(GameObject::Find("/Mid"), nullptr);  // not a root
    EXPECT_EQ(GameObject::Find("/Root"), root);
    EXPECT_EQ(GameObject::Find("Leaf"), leaf);  // the engine's order: scenes, roots, depth first
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{leaf, other}));
    mid->SetActive(false);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), nullptr);  // only active objects
    // The nested Leaf went inactive with its parent Mid, so the search passes on to the other one.
    EXPECT_EQ(GameObject::FindWithTag("Player"), other);
    EXPECT_TRUE(leaf->CompareTag("Player"));

    other->AddComponent<Unit>();
    leaf->AddComponent<Boss>();
    EXPECT_EQ(Object::FindObjectsOfType<Unit>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<Unit>(true).size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<IDamageable>(true).size(), 2u);
    EXPECT_NE(Object::FindObjectOfType<Unit>(), nullptr);
    // Only Root and the root-level Leaf are still active; Mid is off and takes its child with it.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 2u);
}

TEST_F(HierarchyTest, ReparentKeepsOrResetsTheWorldPose) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->set_position({10, 0, 0});
    parent->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->set_localScale({2, 2, 2});
    GameObject* a = GameObject::Create("A");
    a->transform()->set_position({10, 0, 4});
    a->transform()->SetParent(parent->transform(), true);
    EXPECT_TRUE(Near(a->transform()->position(), {10, 0, 4}));
    // The world offset from the parent is (0, 0, 4). Undoing the 90 degree turn about y gives (-4,
    // 0, 0), and dividing by the scale of 2 gives (-2, 0, 0).
    EXPECT_TRUE(Near(a->transform()->localPosition(), {-2, 0, 0}));  // rotated and scaled into the parent
    EXPECT_TRUE(Near(a->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(a->transform()->lossyScale(), {1, 1, 1}));

    GameObject* b = GameObject::Create("B");
    b->transform()->set_localPosition({1, 0, 0});
    b->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(Near(b->transform()->localPosition(), {1, 0, 0}));
    // Here the local values stay and the world pose moves: (1, 0, 0) is scaled to (2, 0, 0),
    // turned to (0, 0, -2) and added to the parent's (10, 0, 0).
    EXPECT_TRUE(Near(b->transform()->position(), {10, 0, -2}));
    EXPECT_TRUE(Near(parent->transform()->InverseTransformPoint(b->transform()->position()), {1, 0, 0}));

    // Cycles are refused.
    parent->transform()->SetParent(b->transform());
    // B already sits below this object, so the call leaves it a root and logs an error instead.
    EXPECT_EQ(parent->transform()->parent(), nullptr);
    EXPECT_TRUE(log().Contains(LogType::Error, "child of itself"));
}

TEST_F(HierarchyTest, AParentChangeIsToldToTheEnabledListenersOfTheObjectAndBelow) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* moved = GameObject::Create("Moved");
    auto* own = moved->AddComponent<ParentWatcher>();
    auto* child = GameObject::Create("Child", moved->transform())->AddComponent<ParentWatcher>();
    auto* off = GameObject::Create("Off", moved->transform())->AddComponent<ParentWatcher>();
    // Only the component is disabled; its object stays active, so the missing call is due to the
    // component's own state.
    off->set_enabled(false);
    moved->transform()->SetParent(a->transform());
    moved->transform()->SetParent(a->transform());  // no change
    EXPECT_EQ(own->told, 1);
    EXPECT_EQ(child->told, 1);
    EXPECT_EQ(off->told, 0);
    // A move of an indirect parent counts; a refused move tells nobody.
    a->transform()->SetParent(b->transform());
    // Moved still has A as its parent. It was A that went under B, and the news reached the
    // listeners further down.
    EXPECT_EQ(own->told, 2);
    EXPECT_EQ(child->told, 2);
    // B is now above A, which is above Moved, so this would close a loop.
    b->transform()->SetParent(moved->transform());
    EXPECT_EQ(own->told, 2);
    EXPECT_NE(log().Count(LogType::Error), 0u);
}

TEST_F(HierarchyTest, SiblingOrder) {
    GameObject* p = GameObject::Create("P");
    GameObject* a = GameObject::Create("A", p->transform());
    GameObject* b = GameObject::Create("B", p->transform());
    GameObject* c = GameObject::Create("C", p->transform());
    // The order becomes C, A, B, which puts A at index 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Now C, B, A.
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(p->transform()->GetChild(2), a->transform());
    // Now B, C, A.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(p->transform()->childCount(), 3);
    // One past the last valid index answers null.
    EXPECT_EQ(p->transform()->GetChild(3), nullptr);
    EXPECT_EQ(p->transform()->GetSiblingIndex(), 0);  // first root
}

TEST_F(HierarchyTest, InstantiateCopiesTheTreeWithCloneNamesAndRemappedHandles) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* proto = GameObject::Create("Proto");
    proto->set_layer(5);
    proto->set_tag("Enemy");
    proto->transform()->set_position({1, 2, 3});
    GameObject* gun = GameObject::Create("Gun", proto->transform());
    // Switched off on its own, so the test can see that the copy keeps a child's own active flag.
    gun->SetActive(false);
    auto* link = proto->AddComponent<Linker>();
    link->inside = gun->transform();
    link->outside = outside;
    link->copiedValue = 42;
    auto* unit = gun->AddComponent<Unit>();
    unit->health = 7;

    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->set_position({100, 0, 0});
    GameObject* copy = Object::Instantiate(proto, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Proto(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_TRUE(Near(copy->transform()->localPosition(), {1, 2, 3}));  // local values kept under the parent
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Enemy");
    Transform* copyGun = copy->transform()->Find("Gun");
    ASSERT_NE(copyGun, nullptr);
    EXPECT_EQ(copyGun->gameObject()->name(), "Gun");  // only the root is renamed
    EXPECT_FALSE(copyGun->gameObject()->activeSelf());
    auto* copyLink = copy->GetComponent<Linker>();
    EXPECT_EQ(copyLink->copiedValue, 42);
    EXPECT_EQ(copyLink->inside.get(), copyGun);   // into the copy
    EXPECT_EQ(copyLink->outside.get(), outside);  // outside stays
    EXPECT_EQ(copyGun->GetComponent<Unit>()->health, 7);

    // A component original answers the copy's matching component; without a parent the copy is a
    // root at the original's world pose.
    Unit* unitCopy = Object::Instantiate(unit);
    EXPECT_EQ(unitCopy->gameObject()->name(), "Gun(Clone)");
    EXPECT_EQ(unitCopy->health, 7);
    EXPECT_EQ(unitCopy->transform()->parent(), nullptr);
    // Gun has no local offset, so its world position is Proto's (1, 2, 3), and the copy gets it as
    // a root.
    EXPECT_TRUE(Near(unitCopy->transform()->position(), gun->transform()->position()));

    *proto->AddComponent<Owner>()->value = 5;
    // The stored 5 went through Owner's clone hook, which adds 100.
    EXPECT_EQ(*Object::Instantiate(proto)->GetComponent<Owner>()->value, 105);

    // The given pose replaces the original's position of (1, 2, 3).
    GameObject* placed = Object::Instantiate(proto, Vector3{5, 5, 5}, Quaternion::identity);
    EXPECT_TRUE(Near(placed->transform()->position(), {5, 5, 5}));
    EXPECT_THROW(Object::Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
}

TEST_F(HierarchyTest, InstantiateAwakesTheCopyOnlyOnceItIsWhole) {
    GameObject* proto = GameObject::Create("Proto");
    // Done before the recorders are added, so the template's own Awake does not run and cannot mix
    // with the copy's.
    proto->SetActive(false);  // a template that sits inactive
    auto* rp = proto->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("Child", proto->transform());
    child->AddComponent<Recorder>();
    // The hook is copied along with the component and receives the copy as its argument, so it
    // looks for the child in the clone, not in the template.
    rp->onAwake = [](Recorder& self) {
        // The whole copy exists when the root's Awake runs.
        Trace().push_back(self.transform()->Find("Child") ? "child there" : "child missing");
    };
    Take();
    GameObject* off = Object::Instantiate(proto);
    EXPECT_TRUE(Take().empty());  // copies of an inactive template stay inactive
    off->SetActive(true);
    // Awake was held back until this first activation. The root gets both Awake and OnEnable
    // before the child gets its Awake.
    EXPECT_EQ(Take(), (Lines{"Proto(Clone).Awake", "child there", "Proto(Clone).OnEnable", "Child.Awake",
                             "Child.OnEnable"}));
}

TEST_F(HierarchyTest, HandlesReadNullOnceTheObjectIsGone) {
    GameObject* go = GameObject::Create("G");
    auto* unit = go->AddComponent<Unit>();
    Ref<GameObject> obj = go;
    Ref<Unit> u = unit;
    Ref<IDamageable> d = static_cast<IDamageable*>(unit);
    // A handle to a base type can be made from a handle to a derived one, and it goes null with
    // the same object.
    Ref<Component> asComponent = u;
    EXPECT_EQ(d->Health(), 10);
    Object::Destroy(go);
    EXPECT_TRUE(obj && u && d);  // until the end of the frame
    // Destroy only schedules the removal; the handles turn null once a frame has run to its end.
    step().Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(u);
    EXPECT_FALSE(d);
    EXPECT_FALSE(asComponent);
    EXPECT_TRUE(obj == nullptr);
    // Handles compare by what they read now, so one that never had a target equals one whose
    // target is gone.
    EXPECT_EQ(Ref<GameObject>(nullptr), obj);

    GameObject* g2 = GameObject::Create("G2");
    Ref<GameObject> h2 = g2;
    Object::DestroyImmediate(g2);
    EXPECT_FALSE(h2);
    EXPECT_FALSE(Ref<GameObject>(g2));  // a handle made from a destroyed object is null too
}

TEST_F(HierarchyTest, LayersByNameAndNumber) {
    engine().layers().SetLayerName(8, "Interaction/Ally");
    engine().layers().SetLayerName(9, "Base");
    EXPECT_EQ(LayerMask::NameToLayer("Interaction/Ally"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    // An unknown name answers -1, since 0 is a real layer.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Base");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // The unknown name adds no bit, so the mask is 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Interaction/Ally", "Base", "Nope"}), (1 << 8) | (1 << 9));
    GameObject* go = GameObject::Create("G");
    // Valid layers are 0 to 31. The first number past them is refused with an error and the object
    // keeps layer 0.
    go->set_layer(32);
    EXPECT_EQ(go->layer(), 0);
    EXPECT_TRUE(log().Contains(LogType::Error, "range [0...31]"));
}

TEST_F(HierarchyTest, ActivationFollowsReparenting) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Recorder>();
    // Drops the Awake and OnEnable lines from the setup.
    Take();
    // C's own flag is not touched; it turns inactive only because its new parent is.
    c->transform()->SetParent(off->transform());
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
    // Back at the root, C is active again and gets OnEnable without a second Awake.
    c->transform()->SetParent(nullptr);
    EXPECT_EQ(Take(), (Lines{"C.OnEnable"}));
    // Off and C are both roots now.
    EXPECT_EQ(c->scene().rootCount(), 2);
}

}  // namespace
}  // namespace fox::engine::testing
