/*
 * Covers what runs when within a frame: FrameEvent dispatch, the providers that turn engine
 * callbacks into events, and coroutines started through helper classes. The plain FrameEvent tests
 * need no engine; the others use a fixture that steps frames and game time by hand. Coroutines and
 * callbacks write into counters or string traces owned by the test, and the checks read the order
 * of events from these. The coroutines hold those locals by reference, so the locals must exist
 * for as long as a routine can be resumed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/frame/CoroutineExecutor.h"
#include "core/frame/CoroutineExtensions.h"
#include "core/frame/CoroutineUtil.h"
#include "core/frame/DisposableHandler.h"
#include "core/frame/FrameEvent.h"
#include "core/frame/UnityEventsProvider.h"
#include "core/frame/UpdateProvider.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/coroutine/YieldInstructions.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {
namespace {

using engine::Coroutine;
using engine::CoroutineHandle;
using engine::GameObject;

// Supplies the engine for the tests that need frames. The FrameEventTest suite, without the s,
// runs without one.
class FrameEventsTest : public testing::CoreEngineTest {};

TEST(FrameEventTest, ChangesMadeDuringADispatchCountFromTheNextOne) {
    FrameEvent<> event;
    std::vector<std::string> calls;
    Callback<> late([&] { calls.push_back("late"); });
    // Declared empty first because the lambda assigned below refers to the variable itself in
    // order to unsubscribe.
    Callback<> self;
    self = Callback<>([&] {
        calls.push_back("self");
        event -= self;
        event += late;
    });
    event += self;
    // The dispatch keeps to the handlers present when it began, so late, added on the way, is not
    // called yet. The second Invoke finds self removed and runs late alone.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

TEST(FrameEventTest, DuplicatesRunTwiceAndRemoveTakesTheLastEqualOne) {
    // Callbacks bound to the same object and method compare equal even when built separately,
    // which is what lets -= find a handler from a fresh Callback.
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    } counter;
    FrameEvent<> event;
    const std::size_t empty = event.Count();
    EXPECT_EQ(empty, 1u);                          // the do-nothing handler
    event -= Callback<>(&counter, &Counter::Hit);  // never added: nothing happens
    EXPECT_EQ(event.Count(), empty);
    event += Callback<>(&counter, &Counter::Hit);
    event += Callback<>(&counter, &Counter::Hit);
    event.Invoke();
    EXPECT_EQ(counter.n, 2);
    // Takes away one of the two equal entries, so the next dispatch adds one hit, from 2 to 3, and
    // the count ends one above empty.
    event -= Callback<>(&counter, &Counter::Hit);
    event.Invoke();
    EXPECT_EQ(counter.n, 3);
    EXPECT_EQ(event.Count(), empty + 1);
}

// An owner on the heap, so that a call after its destruction is a use after free under ASan.
struct Ticker {
    Ticker(std::string n, std::vector<std::string>* c) : name(std::move(n)), calls(c) {}

    std::string name;
    std::vector<std::string>* calls;
    // Declared last and therefore destroyed first: the subscription ends while name and calls
    // still exist.
    rt::ScopedSubscription link;

    void Paused(bool paused) { calls->push_back(name + (paused ? " paused" : " resumed")); }
};

TEST(FrameEventTest, AScopedCallbackRunsWhileItsHandleLivesAndNeverOnceItsOwnerIsGone) {
    FrameEvent<bool> event;
    std::vector<std::string> calls;
    auto b = std::make_unique<Ticker>("b", &calls);
    auto c = std::make_unique<Ticker>("c", &calls);
    // Subscribed first so that it runs before b and c, and can end their subscriptions in the
    // middle of a dispatch.
    rt::ScopedSubscription first = event.Subscribe([&](bool) {
        calls.push_back("a");
        b.reset();
        if (c) c->link.Reset();
    });
    b->link = event.Subscribe<&Ticker::Paused>(b.get());
    c->link = event.Subscribe<&Ticker::Paused>(c.get());
    // The do-nothing handler plus a, b and c.
    EXPECT_EQ(event.Count(), 4u);
    // b is gone, so not even this dispatch calls it; c's reset counts from the next dispatch.
    event.Invoke(true);
    event.Invoke(false);
    // Destroying the owner takes effect at once, so b never appears, while c only reset its handle
    // and still gets the running dispatch. In the second one only a is left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c paused", "a"}));
    EXPECT_EQ(event.Count(), 2u);

    auto outlived = std::make_unique<FrameEvent<bool>>();
    c->link = outlived->Subscribe<&Ticker::Paused>(c.get());
    // The event goes before the handle, so the handle must notice this and not reach back into the
    // event when c is destroyed.
    outlived.reset();
    c.reset();  // its handle outlived the event: nothing touched
    first.Reset();
    EXPECT_EQ(event.Count(), 1u);
}

TEST_F(FrameEventsTest, UpdateProviderTicksOncePerFrameWhileActive) {
    auto* provider = GameObject::Create("Updates")->AddComponent<UpdateProvider>();
    int ticks = 0;
    provider->OnUpdate() += Callback<>([&] { ++ticks; });
    step().StepFrames(3);
    EXPECT_EQ(ticks, 3);
    // An inactive object gets no updates, so the count has to stay at 3 over the next two frames.
    provider->gameObject()->SetActive(false);
    step().StepFrames(2);
    EXPECT_EQ(ticks, 3);
}

TEST_F(FrameEventsTest, ApplicationPauseReachesSubscribers) {
    auto* provider = GameObject::Create("Events")->AddComponent<UnityEventsProvider>();
    std::vector<bool> seen;
    provider->OnApplicationPaused() += Callback<bool>([&](bool p) { seen.push_back(p); });
    // The engine message is called directly, so this checks the forwarding and its order, not when
    // the engine sends it.
    provider->OnApplicationPause(true);
    provider->OnApplicationPause(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Never ends by itself, so it runs until it is stopped or its host goes. The counter shows how
// often it was resumed.
Coroutine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await nullptr;
    }
}

TEST_F(FrameEventsTest, StartCoroutineSafeReplacesTheSlotsRoutineAndRefusesInactiveHosts) {
    auto* host = GameObject::Create("Host")->AddComponent<CoroutineExecutor>();
    CoroutineHandle slot;
    int first = 0, second = 0;
    CoroutineExtensions::StartCoroutineSafe(host, Forever(first), slot);
    // A copy of the handle is kept because the slot is overwritten by the next start, and the test
    // has to see that the old routine was stopped.
    CoroutineHandle firstHandle = slot;
    step().Step();
    CoroutineExtensions::StartCoroutineSafe(host, Forever(second), slot);
    EXPECT_FALSE(firstHandle.running());
    EXPECT_TRUE(slot.running());

    host->gameObject()->SetActive(false);
    // Cleared so that the count below covers only the two refused starts.
    log().Clear();
    CoroutineHandle held = slot;
    CoroutineExtensions::StartCoroutineSafe(host, Forever(first), slot);
    CoroutineExtensions::StartCoroutineSafe(host, Forever(first), slot);
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "can't start coroutine, gameObject is not active"));
    // A refused start leaves the slot as it was: neither emptied nor pointing to a new routine.
    EXPECT_EQ(slot, held);

    host->gameObject()->SetActive(true);
    CoroutineExtensions::StopCoroutineSafe(host, slot);
    EXPECT_FALSE(slot);
    CoroutineExtensions::StopCoroutineSafe(host, slot);  // empty slot: nothing to do
    EXPECT_FALSE(slot);
}

Coroutine WaitReal(float seconds, bool& done) {
    co_await CoroutineUtil::WaitForRealSeconds(seconds);
    done = true;
}

TEST_F(FrameEventsTest, WaitForRealSecondsIgnoresTheTimeScaleAndZeroNeedsNoFrame) {
    auto* host = GameObject::Create("Host")->AddComponent<CoroutineExecutor>();
    bool zeroDone = false;
    host->StartCoroutine(WaitReal(0.0f, zeroDone));
    // StartCoroutine runs the body up to its first real wait, and a wait of zero does not suspend,
    // so the routine is done before any frame.
    EXPECT_TRUE(zeroDone);

    // Game time stands still from here on, so a wait based on scaled time would never end. The
    // real wait of 0.5 is still open at 0.4 and over at 0.55.
    engine::Time::set_timeScale(0.0f);
    bool done = false;
    host->StartCoroutine(WaitReal(0.5f, done));
    step().RunFor(0.4);
    EXPECT_FALSE(done);
    step().RunFor(0.15);
    EXPECT_TRUE(done);
}

TEST_F(FrameEventsTest, DelayMethodWaitsGameTimeAndEndFrameRunsAfterLateUpdate) {
    auto* host = GameObject::Create("Host")->AddComponent<CoroutineExecutor>();
    std::vector<std::string> calls;
    CoroutineUtil::DelayMethod(host, 1.0f, [&] { calls.push_back("delay"); });
    CoroutineUtil::DelayMethod(host, 0.5f, nullptr);  // waits, then ends without a call
    // The 0.5 second delay without a function runs out within this span and must do so quietly.
    // The other one is due at 1.0, between 0.9 and 1.1.
    step().RunFor(0.9);
    EXPECT_TRUE(calls.empty());
    step().RunFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"delay"}));

    auto* rec = GameObject::Create("R")->AddComponent<engine::testing::Recorder>();
    rec->onUpdate = [&](engine::testing::Recorder&) {
        // The size is 1 only while calls holds just "delay", so the wait is started once.
        // LateUpdate then adds "late" as the second entry and the end of the frame adds the third.
        if (calls.size() == 1) CoroutineUtil::WaitForEndFrame(host, [&] { calls.push_back("end of frame"); });
    };
    rec->onLateUpdate = [&](engine::testing::Recorder&) { calls.push_back("late"); };
    step().Step();
    step().Step();
    // Must be fatal, since the lines below index into the vector.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[1], "late");
    EXPECT_EQ(calls[2], "end of frame");
}

Coroutine Inner(std::vector<std::string>& trace) {
    trace.push_back("inner start");
    co_await engine::WaitForSeconds(0.5f);
    trace.push_back("inner end");
}

Coroutine Outer(std::vector<std::string>& trace, bool& flag) {
    trace.push_back("outer start");
    // Awaiting a coroutine runs it at once up to its own first wait, and this one goes on only
    // after the inner one has ended.
    co_await Inner(trace);
    trace.push_back("after inner");
    co_await engine::WaitUntil([&] { return flag; });
    trace.push_back("after until");
    co_await engine::WaitForFixedUpdate();
    trace.push_back("after fixed");
    co_await engine::WaitForSecondsRealtime(0.25f);
    trace.push_back("done");
}

TEST_F(FrameEventsTest, ExecutorRoutinesNestAndEndWithTheirHost) {
    auto* host = GameObject::Create("Host")->AddComponent<CoroutineExecutor>();
    std::vector<std::string> trace;
    bool flag = false;
    CoroutineHandle h = host->StartCoroutine(Outer(trace, flag));
    // Both starts are recorded before any frame is stepped.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    // 0.6 seconds cover the inner wait of 0.5. The routine then stops at WaitUntil and stays there
    // over the next frames because flag is still false.
    step().RunFor(0.6);
    EXPECT_EQ(trace.back(), "after inner");
    step().StepFrames(3);
    EXPECT_EQ(trace.back(), "after inner");
    flag = true;
    step().StepFrames(3);
    // Once flag is set, the routine passes the fixed update too and halts at the real-time wait of
    // 0.25, which the 0.3 seconds below cover.
    EXPECT_EQ(trace.back(), "after fixed");
    step().RunFor(0.3);
    EXPECT_EQ(trace.back(), "done");
    EXPECT_FALSE(h.running());

    int steps = 0;
    CoroutineHandle forever = host->StartCoroutine(Forever(steps));
    host->StopCoroutine(forever);
    EXPECT_FALSE(forever.running());
    forever = host->StartCoroutine(Forever(steps));
    engine::Object::Destroy(host->gameObject());
    // Destroy is deferred, so a frame has to pass before the routine ends with its host.
    step().Step();
    EXPECT_FALSE(forever.running());
    // Taken after the host is gone; a higher count two frames later would mean the routine was
    // still being resumed.
    const int seen = steps;
    step().StepFrames(2);
    EXPECT_EQ(steps, seen);
}

struct DisposeProbe : rt::IDisposable {
    int disposed = 0;
    void Dispose() override { ++disposed; }
};

TEST_F(FrameEventsTest, DisposableHandlerDisposesItsContentWithItsObject) {
    // The test keeps its own share of the probe, so the count can be read after the object that
    // held it is destroyed.
    auto probe = std::make_shared<DisposeProbe>();
    auto* go = GameObject::Create("IStorage");
    go->AddComponent<DisposableHandler>()->Content = probe;
    // A handler without content has to survive destruction as well.
    GameObject::Create("Empty")->AddComponent<DisposableHandler>();
    engine::Object::Destroy(go);
    engine::Object::Destroy(GameObject::Find("Empty"));
    step().Step();
    // Exactly one call: the content must be neither skipped nor disposed twice.
    EXPECT_EQ(probe->disposed, 1);
}

}  // namespace
}  // namespace fox::core
