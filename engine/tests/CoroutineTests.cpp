/*
 * Tests when the coroutines of a component start, resume, end and are freed. Routines and the Host
 * component write lines to a shared trace; a test steps the engine frame by frame, takes the lines
 * gathered since the last Take and compares their order and frame numbers. Alive counts routine
 * frames, which shows that ended, stopped or failed routines leave nothing behind. The expected
 * numbers depend on how many steps ran before, so an added Step shifts the ones after it.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/tests/EngineTestSupport.h"

namespace fox::engine::testing {
namespace {

// Logs its own phases, so that the trace shows where in a frame a routine resumed, for instance
// between Update and LateUpdate.
class Host : public MonoBehaviour {
    FOX_INLINE_CLASS(Host, "Tests.CoroutineHost", MonoBehaviour)
public:
    void Update() override { Trace().push_back("Update"); }
    void LateUpdate() override { Trace().push_back("LateUpdate"); }
    void FixedUpdate() override { Trace().push_back("FixedUpdate"); }
};

class CoroutineTest : public EngineTest {
protected:
    CoroutineTest() {
        Time::set_fixedDeltaTime(100.0f);  // fixed steps only where a test asks for them
        // A plain pointer to a component the world owns; it is good until a test destroys the
        // object.
        host_ = GameObject::Create("Host")->AddComponent<Host>();
    }

    Host* host_ = nullptr;
};

// Counts live routine frames, to see that each is freed.
struct Alive {
    // One counter shared by the routines. An Alive is a local of the routine, so it goes when the
    // body ends and also when a waiting routine's frame is destroyed.
    static int& count() {
        static int n = 0;
        return n;
    }
    Alive() { ++count(); }
    ~Alive() { --count(); }
};

// Waits n times: Frames(2) started in frame 1 logs frame@1, frame@2 and done@3. Frames(0) ends
// inside StartCoroutine.
Coroutine Frames(int n) {
    Alive alive;
    for (int i = 0; i < n; ++i) {
        Trace().push_back("frame@" + std::to_string(Time::frameCount()));
        co_await nullptr;
    }
    Trace().push_back("done@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, YieldNullResumesOncePerFrameAfterUpdate) {
    // Runs frame 1 first and drops its lines, so the trace below starts with the routine.
    step().Step();
    Take();
    CoroutineHandle h = host_->StartCoroutine(Frames(2));
    EXPECT_EQ(Take(), (Lines{"frame@1"}));  // first step at once
    EXPECT_TRUE(h.running());
    step().Step();
    EXPECT_EQ(Take(), (Lines{"Update", "frame@2", "LateUpdate"}));
    step().Step();
    EXPECT_EQ(Take(), (Lines{"Update", "done@3", "LateUpdate"}));
    EXPECT_FALSE(h.running());
    EXPECT_EQ(Alive::count(), 0);
    EXPECT_EQ(engine().coroutines().runningCount(), 0u);
}

// The frame number logged after the wait tells how long it lasted.
Coroutine Seconds(float s, bool realtime) {
    if (realtime) {
        co_await WaitForSecondsRealtime(s);
    } else {
        co_await WaitForSeconds(s);
    }
    Trace().push_back("waited@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, SecondsFollowTheScaleAndRealSecondsDoNot) {
    // At half speed, 1.0 second of real time takes 10 steps of 0.1, while 1.0 second of game time
    // takes 20. Hence the two waits end in frames 10 and 20.
    Time::set_timeScale(0.5f);
    host_->StartCoroutine(Seconds(1.0f, false));
    host_->StartCoroutine(Seconds(1.0f, true));
    step().RunFor(0.9, 0.1);
    EXPECT_TRUE(std::find(Trace().begin(), Trace().end(), "waited@10") == Trace().end());
    Take();
    step().Step(0.1);  // real 1.0: the real-time wait ends; game time is at 0.5
    EXPECT_EQ(Take(), (Lines{"Update", "waited@10", "LateUpdate"}));
    step().RunFor(0.9, 0.1);
    Take();
    step().Step(0.1);  // game time 1.0
    EXPECT_EQ(Take(), (Lines{"Update", "waited@20", "LateUpdate"}));

    // A zero wait still lasts a frame; a zero real-time wait does not wait at all.
    Time::set_timeScale(1);
    host_->StartCoroutine(Seconds(0, false));
    host_->StartCoroutine(Seconds(0, true));
    // This line comes from the real-time routine, which ran through at its start; the scaled one
    // follows in frame 21.
    EXPECT_EQ(Take(), (Lines{"waited@20"}));
    step().Step();
    EXPECT_EQ(Take(), (Lines{"Update", "waited@21", "LateUpdate"}));

    // With the game paused, real time still runs out.
    Time::set_timeScale(0);
    host_->StartCoroutine(Seconds(0.5f, true));
    // Five steps of 0.1 from frame 21 lead to frame 26, where the half second of real time is
    // over.
    step().RunFor(0.5, 0.1);
    EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "waited@26"), 1);
}

Coroutine EndOfFrameAndFixed() {
    co_await WaitForEndOfFrame();
    Trace().push_back("end of frame@" + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate();
    Trace().push_back("after fixed@" + std::to_string(Time::frameCount()));
    co_await WaitForEndOfFrame();
    Trace().push_back("end of frame@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, EndOfFrameAndFixedUpdateWaits) {
    Time::set_fixedDeltaTime(0.02f);
    // Brings the clock to 0.01, half a fixed step. The next three frames are at 0.02, 0.03 and
    // 0.04, so the first and the last have a fixed step and the middle one has none.
    step().Step(0.01);
    Take();
    host_->StartCoroutine(EndOfFrameAndFixed());
    step().Step(0.01);  // fixed step at 0.02
    EXPECT_EQ(Take(), (Lines{"FixedUpdate", "Update", "LateUpdate", "end of frame@2"}));
    step().Step(0.01);  // no fixed step in this frame
    EXPECT_EQ(Take(), (Lines{"Update", "LateUpdate"}));
    step().Step(0.01);
    // The routine goes on after FixedUpdate and before Update, and its new end-of-frame wait is
    // still met in the same frame.
    EXPECT_EQ(Take(), (Lines{"FixedUpdate", "after fixed@4", "Update", "LateUpdate", "end of frame@4"}));
}

// The routine's frame keeps the references, not the values, so the test's variables must outlive
// the routine; changing them from outside is what ends the waits.
Coroutine Conditions(const bool& go, const int& n) {
    co_await WaitUntil([&] { return go; });
    Trace().push_back("until@" + std::to_string(Time::frameCount()));
    co_await WaitWhile([&] { return n < 3; });
    Trace().push_back("while@" + std::to_string(Time::frameCount()));
    co_await WaitUntil([] { return true; });  // already true: no wait
    Trace().push_back("no wait@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, PredicatesAreCheckedEachFrame) {
    bool go = false;
    int n = 0;
    host_->StartCoroutine(Conditions(go, n));
    step().StepFrames(2);
    // Set between frames, so it is seen in frame 3. There the routine goes on to the second wait,
    // which holds because n is still 0, until n = 5 is seen in frame 4.
    go = true;
    step().Step();
    n = 5;
    step().Step();
    Lines t = Take();
    // Leaves out the host's lines, as just the routine's own order matters here.
    t.erase(std::remove_if(t.begin(), t.end(),
                           [](const std::string& s) { return s == "Update" || s == "LateUpdate"; }),
            t.end());
    EXPECT_EQ(t, (Lines{"until@3", "while@4", "no wait@4"}));
}

// What a wait takes: a predicate that owns what it holds only when it is named (one built inside the
// co_await would be released twice, see AwaitablePredicate), one that owns nothing as it comes.
struct OwningCheck {
    // The shared pointer makes this predicate own something that must be released exactly once.
    std::shared_ptr<int> held;
    bool operator()() const { return held != nullptr; }
};
struct PointerCheck {
    // A plain pointer has nothing to release, so a temporary of this type is accepted.
    const bool* go;
    bool operator()() const { return *go; }
};
// Temporaries of an owning type are refused and named objects are accepted, const or not.
// std::function falls under the same rule, since it may hold captures that own something.
static_assert(!std::is_constructible_v<WaitUntil, OwningCheck>);
static_assert(!std::is_constructible_v<WaitWhile, OwningCheck&&>);
static_assert(std::is_constructible_v<WaitUntil, OwningCheck&>);
static_assert(std::is_constructible_v<WaitWhile, const OwningCheck&>);
static_assert(std::is_constructible_v<WaitUntil, PointerCheck>);
static_assert(!std::is_constructible_v<WaitUntil, std::function<bool()>>);
static_assert(std::is_constructible_v<WaitWhile, const std::function<bool()>&>);

// Both lambdas are locals of the routine and hold a copy of held, as the parameter does. The
// copies go when the routine's frame does, which the use count in the test makes visible.
Coroutine NamedOwningPredicates(std::shared_ptr<int> held, const bool& go) {
    auto until = [held, &go] { return held && go; };
    co_await WaitUntil(until);
    auto whilst = [held, &go] { return held && go; };
    co_await WaitWhile(whilst);
    Trace().push_back("owning done");
}

TEST_F(CoroutineTest, APredicateOwningItsCapturesReleasesThemOnceWhetherTheRoutineEndsOrIsStopped) {
    auto held = std::make_shared<int>(7);
    bool go = false;
    host_->StartCoroutine(NamedOwningPredicates(held, go));
    step().StepFrames(2);
    EXPECT_GT(held.use_count(), 1);
    // Ends the first wait, but the second holds for as long as go is true. Setting go back to
    // false then lets the routine finish, so both kinds of wait are passed.
    go = true;
    step().Step();
    go = false;
    step().Step();
    const Lines trace = Take();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "owning done"), trace.end());
    EXPECT_EQ(held.use_count(), 1);

    // go is false again, so the routine is stopped inside its first wait; the count must still
    // return to 1.
    host_->StartCoroutine(NamedOwningPredicates(held, go));
    step().Step();
    host_->StopAllCoroutines();
    EXPECT_EQ(held.use_count(), 1);
}

// The failure comes after a wait, so the error is thrown while the scheduler resumes the routine,
// not inside StartCoroutine.
Coroutine Inner(bool fail) {
    Alive alive;
    Trace().push_back("inner start@" + std::to_string(Time::frameCount()));
    co_await nullptr;
    if (fail) throw std::runtime_error("inner failed");
    Trace().push_back("inner end@" + std::to_string(Time::frameCount()));
}

Coroutine Outer(bool fail) {
    Alive alive;
    Trace().push_back("outer start");
    try {
        // An error thrown by the inner routine comes out of this co_await, even frames later, and
        // can be caught like one from a plain call.
        co_await Inner(fail);
    } catch (const std::runtime_error& e) {
        Trace().push_back(std::string("caught ") + e.what());
    }
    Trace().push_back("outer end@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, NestedRoutinesRunInlineAndPassTheirErrorsUp) {
    host_->StartCoroutine(Outer(false));
    // Both routines have run to the inner wait within StartCoroutine; the two live frames below
    // are the outer and the inner one.
    EXPECT_EQ(Take(), (Lines{"outer start", "inner start@0"}));
    EXPECT_EQ(Alive::count(), 2);
    step().Step();
    // The outer routine goes on in the frame in which the inner one ends, with no extra frame
    // between them.
    EXPECT_EQ(Take(), (Lines{"Update", "inner end@1", "outer end@1", "LateUpdate"}));
    EXPECT_EQ(Alive::count(), 0);

    host_->StartCoroutine(Outer(true));
    step().Step();
    EXPECT_EQ(Take(), (Lines{"outer start", "inner start@1", "Update", "caught inner failed", "outer end@2",
                             "LateUpdate"}));
    // An error caught by the outer routine is not logged.
    EXPECT_EQ(log().Count(LogType::Exception), 0u);
}

Coroutine Throws() {
    co_await nullptr;
    throw std::logic_error("routine broke");
}

TEST_F(CoroutineTest, AnExceptionEndsOnlyItsRoutine) {
    host_->StartCoroutine(Throws());
    // Started after the failing routine, so it shows that the error does not cut short the frame's
    // work on the others.
    CoroutineHandle other = host_->StartCoroutine(Frames(3));
    step().Step();
    EXPECT_EQ(log().Count(LogType::Exception), 1u);
    EXPECT_EQ(log().entries().back().message, "std::logic_error: routine broke");
    EXPECT_TRUE(other.running());
    EXPECT_EQ(engine().coroutines().runningCount(), 1u);
}

TEST_F(CoroutineTest, StoppingByHandleAllAndWithTheHost) {
    CoroutineHandle a = host_->StartCoroutine(Frames(100));
    CoroutineHandle b = host_->StartCoroutine(Frames(100));
    EXPECT_EQ(Alive::count(), 2);
    host_->StopCoroutine(a);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    EXPECT_EQ(Alive::count(), 1);  // the stopped frame is freed at once
    host_->StopCoroutine(a);       // stale handles are harmless
    host_->StopAllCoroutines();
    EXPECT_EQ(Alive::count(), 0);

    // Disabling the component keeps its routines; deactivating the object ends them.
    CoroutineHandle c = host_->StartCoroutine(Frames(100));
    host_->set_enabled(false);
    step().Step();
    EXPECT_TRUE(c.running());
    host_->gameObject()->SetActive(false);
    EXPECT_FALSE(c.running());
    // Object and component are switched on again so that the host can start the next routine.
    host_->gameObject()->SetActive(true);
    host_->set_enabled(true);

    CoroutineHandle d = host_->StartCoroutine(Frames(100));
    // Destroy takes effect at the end of the frame, so a step is needed before the handle is
    // checked.
    Object::Destroy(host_->gameObject());
    step().Step();
    EXPECT_FALSE(d.running());
    EXPECT_EQ(Alive::count(), 0);
}

// An ended routine's room serves the routines started after it: a handle kept from the ended one
// must neither see them as its own nor stop them, and a routine waiting on it must go on.
TEST_F(CoroutineTest, AHandleOfAnEndedRoutineStaysEndedWhileLaterRoutinesRun) {
    std::vector<CoroutineHandle> ended;
    // Each routine ends before the next starts, so a later one can take over the room of an
    // earlier one.
    for (int i = 0; i < 3; ++i) {
        ended.push_back(host_->StartCoroutine(Frames(1)));
        step().Step();
        EXPECT_FALSE(ended.back().running());
    }
    host_->StartCoroutine(Frames(0));  // ends at its start, its handle let go at once
    std::vector<CoroutineHandle> later;
    // These run for 100 frames, so they are all still live while the old handles are compared with
    // them and used to stop routines.
    for (int i = 0; i < 4; ++i) later.push_back(host_->StartCoroutine(Frames(100)));
    for (const CoroutineHandle& old : ended) {
        EXPECT_FALSE(old.running());
        for (const CoroutineHandle& now : later) EXPECT_FALSE(old == now);
        host_->StopCoroutine(old);
    }
    for (const CoroutineHandle& now : later) EXPECT_TRUE(now.running());
    // Four live frames confirm that stopping through the old handles ended none of the later
    // routines.
    EXPECT_EQ(Alive::count(), 4);

    // Waiting on an ended routine goes on, though the room it ran in is taken again.
    Take();
    // The handle is a parameter because parameters are copied into the routine's frame, whereas
    // captures would stay in the lambda object.
    auto waiter = [](CoroutineHandle on) -> Coroutine {
        co_await on;
        Trace().push_back("waited@" + std::to_string(Time::frameCount()));
    };
    CoroutineHandle short_one = host_->StartCoroutine(Frames(1));
    host_->StartCoroutine(waiter(short_one));
    step().Step();
    // Started once short_one has ended, so that its room can be taken before the last step. The
    // test asks for one resumption of the waiter and leaves open in which of the two frames it
    // happens.
    host_->StartCoroutine(Frames(100));
    step().Step();
    const Lines lines = Take();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("waited@"); }),
              1);
    host_->StopAllCoroutines();
    EXPECT_EQ(Alive::count(), 0);
}

TEST_F(CoroutineTest, AnInactiveHostStartsNothing) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    auto* h = off->AddComponent<Host>();
    CoroutineHandle handle = h->StartCoroutine(Frames(1));
    // The refused start gives an empty handle, and the count below shows that no routine frame is
    // left over.
    EXPECT_FALSE(handle);
    EXPECT_EQ(Alive::count(), 0);
    EXPECT_TRUE(log().Contains(
        LogType::Error, "Coroutine couldn't be started because the the game object 'Off' is inactive!"));
}

// The first wait is needed: StartCoroutine runs the routine up to it before it returns, so *self
// is filled in only afterwards. Stopping itself lets the body run on to its next wait, where it
// ends.
Coroutine StopsItself(Host* host, CoroutineHandle* self) {
    Alive alive;
    co_await nullptr;
    host->StopCoroutine(*self);
    Trace().push_back("runs to its next wait");
    co_await nullptr;
    Trace().push_back("never");
}

// The host goes while its own routine is running, so the routine must not touch host after this
// call. The next wait is where it ends.
Coroutine DestroysItsHost(Host* host) {
    Alive alive;
    co_await nullptr;
    Object::DestroyImmediate(host->gameObject());
    co_await nullptr;
    Trace().push_back("never");
}

TEST_F(CoroutineTest, ARoutineCanEndItselfOrItsHost) {
    CoroutineHandle self;
    self = host_->StartCoroutine(StopsItself(host_, &self));
    step().Step();
    EXPECT_EQ(Take(), (Lines{"Update", "runs to its next wait", "LateUpdate"}));
    EXPECT_FALSE(self.running());
    EXPECT_EQ(Alive::count(), 0);

    host_->StartCoroutine(DestroysItsHost(host_));
    // The host object is destroyed in the first of these frames, so host_ must not be used from
    // here on.
    step().StepFrames(2);
    Lines t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "never"), 0);
    EXPECT_EQ(Alive::count(), 0);
}

// Waits for a routine and then for an operation, logging the frame in which each wait is over.
Coroutine WaitsFor(CoroutineHandle other, std::shared_ptr<AsyncOperation> op) {
    co_await other;
    Trace().push_back("other ended@" + std::to_string(Time::frameCount()));
    co_await op;
    Trace().push_back("op done@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, AwaitingAnotherRoutineAndAnOperation) {
    CoroutineHandle other = host_->StartCoroutine(Frames(2));
    auto op = std::make_shared<AsyncOperation>();
    host_->StartCoroutine(WaitsFor(other, op));
    // The other routine ends in frame 2, and its waiter goes on in that frame too. The operation
    // is completed by hand after frame 3, so the second wait ends in frame 4.
    step().StepFrames(3);
    op->Complete();
    step().Step();
    Lines t = Take();
    t.erase(std::remove_if(t.begin(), t.end(),
                           [](const std::string& s) { return s == "Update" || s == "LateUpdate"; }),
            t.end());
    EXPECT_EQ(t, (Lines{"frame@0", "frame@1", "done@2", "other ended@2", "op done@4"}));
}

}  // namespace
}  // namespace fox::engine::testing
