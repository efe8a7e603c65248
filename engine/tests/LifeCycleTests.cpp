/*
 * Pins the order in which components get their messages, through creation, frames, activation
 * changes, destruction, exceptions and shutdown. Recorder components write lines such as
 * "A.Update" into a trace, and Take hands back what has gathered since the last call and empties
 * it. The tests step the engine by hand with chosen frame times and compare the trace, usually as
 * a whole list, so an extra message fails as surely as a missing one. Set-up lines have to be
 * taken out first, or they turn up in the next comparison.
 */
#include <stdexcept>

#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// With the fixed step raised to 100 seconds, the 0.01 frames of these tests never add up to one,
// so FixedUpdate lines stay out of the expected lists.
class LifeCycleTest : public EngineTest {
protected:
    // Fixed steps only where a test asks for them.
    void NoFixedSteps() { Time::set_fixedDeltaTime(100.0f); }
};

// A component that overrides only Update, to see that the frame loop skips the rest.
class UpdateOnly : public MonoBehaviour {
    FOX_INLINE_CLASS(UpdateOnly, "Tests.UpdateOnly", MonoBehaviour)
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(LifeCycleTest, MessagesFollowTheEngineOrder) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable"}));  // at once, inside AddComponent

    step().Step(0.02);  // one fixed step
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    step().Step(0.02);
    EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    Object::Destroy(a);
    EXPECT_TRUE(Take().empty());  // destruction waits for the end of the frame
    step().Step(0.02);
    EXPECT_EQ(Take(), (Lines{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    step().Step(0.02);
    EXPECT_TRUE(Take().empty());
}

// B is made inside A.Update, after this frame's starts are done, so it wakes at once but gets
// neither Update nor LateUpdate until the next frame.
TEST_F(LifeCycleTest, ObjectsMadeDuringAFrameStartOnTheNextBeforeTheirUpdate) {
    GameObject* a = GameObject::Create("A");
    auto* ra = a->AddComponent<Recorder>();
    bool made = false;
    ra->onUpdate = [&](Recorder&) {
        // Without this guard every later A.Update would make another B.
        if (made) return;
        made = true;
        GameObject::Create("B")->AddComponent<Recorder>();
    };
    step().Step(0.01);  // no fixed step yet
    EXPECT_EQ(Take(), (Lines{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "B.Awake", "B.OnEnable",
                             "A.LateUpdate"}));
    // The two frames of 0.01 add up to the fixed step of 0.02, so FixedUpdate runs now, and
    // B.Start still comes before it.
    step().Step(0.01);
    EXPECT_EQ(Take(), (Lines{"B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                             "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyDuringIterationIsSafe) {
    NoFixedSteps();
    std::vector<Recorder*> r;
    // Creation order sets the order of the walk, so B, C and D all come after A, whose callback
    // destroys some of them.
    for (const char* n : {"A", "B", "C", "D"}) r.push_back(GameObject::Create(n)->AddComponent<Recorder>());
    step().Step(0.01);
    Take();
    // The handles are taken while the objects live. Unlike the raw pointers in r, they can be
    // tested after the destruction and then read as false.
    Ref<GameObject> b = r[1]->gameObject(), c = r[2]->gameObject(), a = r[0]->gameObject();
    r[0]->onUpdate = [&](Recorder& self) {
        Object::DestroyImmediate(b.get());            // later in the list: no Update for B this frame
        Object::Destroy(c.get());                     // deferred: C still updates
        // This call comes last in the callback because self is destroyed by it and must not be
        // used afterwards.
        Object::DestroyImmediate(self.gameObject());  // itself, from inside its own Update
    };
    step().Step(0.01);
    // B's two lines come before A's because the immediate destruction runs inside A.Update. C,
    // only marked, goes through the whole frame and leaves after the last LateUpdate.
    EXPECT_EQ(Take(),
              (Lines{"A.Update", "B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy", "C.Update",
                     "D.Update", "C.LateUpdate", "D.LateUpdate", "C.OnDisable", "C.OnDestroy"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    step().Step(0.01);
    EXPECT_EQ(Take(), (Lines{"D.Update", "D.LateUpdate"}));
    // Only D is left. Its transform and Recorder do not add to the count.
    EXPECT_EQ(engine().world().objectCount(), 1u);
}

TEST_F(LifeCycleTest, InactiveParentsHoldBackAwakeUntilActivated) {
    NoFixedSteps();
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    auto* rc = child->AddComponent<Recorder>();
    step().Step(0.01);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    // Awake and OnEnable run inside SetActive itself, with no step between. Start waits for the
    // next frame.
    EXPECT_EQ(Take(), (Lines{"C.Awake", "C.OnEnable"}));
    step().Step(0.01);
    EXPECT_EQ(Take(), (Lines{"C.Start", "C.Update", "C.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"C.OnDisable"}));
    step().Step(0.01);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    step().Step(0.01);
    EXPECT_EQ(Take(), (Lines{"C.OnEnable", "C.Update", "C.LateUpdate"}));  // Awake and Start only once

    // A disabled behaviour is awake but gets neither OnEnable nor Start until enabled.
    GameObject* d = GameObject::Create("D");
    // AddComponent on an active object would run Awake and OnEnable at once, so D is switched off
    // until its Recorder has been disabled.
    d->SetActive(false);
    auto* rd = d->AddComponent<Recorder>();
    rd->set_enabled(false);
    d->SetActive(true);
    step().Step(0.01);
    EXPECT_EQ(Take(), (Lines{"D.Awake", "C.Update", "C.LateUpdate"}));
    rd->set_enabled(true);
    EXPECT_EQ(Take(), (Lines{"D.OnEnable"}));
    step().Step(0.01);
    // Starts come before all updates of the frame, so D.Start precedes C.Update although C is the
    // older object.
    EXPECT_EQ(Take(), (Lines{"D.Start", "C.Update", "D.Update", "C.LateUpdate", "D.LateUpdate"}));
    (void)rc;
}

TEST_F(LifeCycleTest, DestroyingATreeDisablesThenDestroysParentFirst) {
    GameObject* p = GameObject::Create("P");
    p->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("C", p->transform());
    c->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off", p->transform());
    off->SetActive(false);
    off->AddComponent<Recorder>();  // never awake: no OnDestroy either
    Take();
    Object::DestroyImmediate(p);
    // The two passes go over the whole tree: C is already disabled when P gets OnDestroy, rather
    // than P being finished before C is touched.
    EXPECT_EQ(Take(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_EQ(engine().world().objectCount(), 0u);
}

TEST_F(LifeCycleTest, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    GameObject::Create("B")->AddComponent<Recorder>();
    // The throw leaves only A's Update. B.Update in the same frame and A's own LateUpdate must
    // still appear in the trace.
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    step().Step(0.01);
    Lines t = Take();
    EXPECT_NE(std::find(t.begin(), t.end(), "B.Update"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "A.LateUpdate"), t.end());
    ASSERT_EQ(log().Count(LogType::Exception), 1u);
    const LogEntry e = log().entries().back();
    EXPECT_EQ(e.message, "std::runtime_error: boom");
    EXPECT_NE(e.stackTrace.find("Tests.Recorder.Update"), std::string::npos);
    // The context is the component that threw, not its GameObject.
    EXPECT_EQ(e.contextInstanceId, a->GetInstanceID());
}

TEST_F(LifeCycleTest, OnlyOverriddenPhasesAreWalked) {
    auto* u = GameObject::Create("U")->AddComponent<UpdateOnly>();
    step().StepFrames(3, 0.02);
    EXPECT_EQ(u->updates, 3);
    // updateCount is the number of components in the Update walk, not of calls: it is 1 after
    // three frames and drops to 0 once the component is disabled.
    EXPECT_EQ(engine().world().updateCount(), 1u);
    u->set_enabled(false);
    step().Step(0.02);
    EXPECT_EQ(u->updates, 3);
    EXPECT_EQ(engine().world().updateCount(), 0u);
}

TEST_F(LifeCycleTest, ApplicationNoticesReachActiveComponents) {
    GameObject::Create("A")->AddComponent<Recorder>();
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    // This Recorder never wakes, so it adds no line below, neither for the notices nor at
    // shutdown.
    off->AddComponent<Recorder>();
    Take();
    bool heard = false;
    engine().applicationPaused += [&](bool p) { heard = p; };
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(true);  // no change, no message
    engine().SetApplicationFocus(false);
    EXPECT_TRUE(heard);
    EXPECT_EQ(Take(), (Lines{"A.Pause(true)", "A.Focus(false)"}));
    engine().Shutdown();
    // Quit is sent while A is still enabled; disabling and destroying follow.
    EXPECT_EQ(Take(), (Lines{"A.Quit", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifeCycleTest, ComponentDestroyAndDisableDuringAwake) {
    NoFixedSteps();
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>();
    Take();
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), r);  // still there until the end of the frame
    step().Step(0.01);
    // A component marked for destruction before its first frame still gets its Start and a full
    // frame. Only the component goes, and the GameObject stays.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);

    // Disabling itself in Awake: no OnEnable.
    GameObject* b = GameObject::Create("B");
    // B must be inactive while onAwake is set, since adding a Recorder to an active object would
    // run Awake before the hook exists.
    b->SetActive(false);
    auto* rb = b->AddComponent<Recorder>();
    rb->onAwake = [](Recorder& self) { self.set_enabled(false); };
    b->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"B.Awake"}));
    EXPECT_FALSE(rb->isActiveAndEnabled());

    // The transform cannot be destroyed on its own.
    Object::Destroy(b->transform());
    EXPECT_TRUE(log().Contains(LogType::Error, "Can't destroy Transform component of 'B'"));
}

TEST_F(LifeCycleTest, DelayedDestroyUsesGameTime) {
    GameObject* a = GameObject::Create("A");
    Ref<GameObject> h = a;
    Object::Destroy(a, 0.5f);
    // Nine frames of 0.05 make 0.45, short of the 0.5 delay. The tenth reaches it and the object
    // goes in that frame.
    step().RunFor(0.45, 0.05);
    EXPECT_TRUE(h);
    step().Step(0.05);
    EXPECT_FALSE(h);
}

}  // namespace
}  // namespace fox::engine::testing
