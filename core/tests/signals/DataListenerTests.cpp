/*
 * Drives the listening service with create and kill signals on a bus and checks what its listeners
 * do while the engine is stepped in slices of 0.1 seconds. The fixture registers the executor, the
 * bus and the context before it loads the service. The callbacks write to one trace, whose entries
 * and order show which listener ran and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/contexts/GameContext.h"
#include "core/contexts/ServiceInitializationExtensions.h"
#include "core/di/EngineObjectPtr.h"
#include "core/frame/CoroutineExecutor.h"
#include "core/signals/SignalBus.h"
#include "core/signals/listeners/DataListeningContextService.h"
#include "core/tests/CoreEngineTest.h"
#include "engine/coroutine/YieldInstructions.h"

namespace fox::core::testing {
namespace {

class Health : public rt::Object {
    FOX_INLINE_CLASS(Health, "Test.Listeners.Health", rt::Object)
public:
    // The tests change this directly and tell nobody, so a listener notices only by checking again
    // as the engine steps.
    int value = 100;
};

class DataListenerTest : public CoreEngineTest {
protected:
    DataListenerTest() {
        auto* executor = engine::GameObject::Create("Executor")->AddComponent<CoroutineExecutor>();
        container().RegisterInstance<ICoroutineExecutor>(ShareEngineObject<ICoroutineExecutor>(executor));
        container().RegisterInstance<SignalBus>(bus);
        container().RegisterInstance<GameContext>(context);
        // Comes last, after the executor, the bus and the context are in the container for the
        // service to find.
        service = ServiceInitializationExtensions::RegisterAndLoadNewService<DataListeningContextService>(
            container());
    }

    // Unloading drops the context's hold on its services (they hold it too).
    ~DataListenerTest() override { context->UnloadService(); }

    // Wraps a check on Health in the untyped form the signal wants. The cast result is used
    // without a null test, which holds because the provider below hands out the fixture's own
    // Health. Without a reset the listener fires once; with one it fires again after each period.
    CreateListenerSignal Watch(rt::Guid id, std::function<bool(const Health&)> when,
                               std::optional<float> reset) {
        return CreateListenerSignal{[when](const ObjectPtr& g) { return when(*ObjectCast<Health>(g)); },
                                    [this] { trace.push_back("fired"); },
                                    [this](GameContext&) { return ObjectPtr(health); }, id, reset};
    }

    // These are built before the constructor body runs, which registers the bus and the context.
    std::shared_ptr<SignalBus> bus = std::make_shared<SignalBus>();
    std::shared_ptr<GameContext> context = std::make_shared<GameContext>();
    std::shared_ptr<Health> health = std::make_shared<Health>();
    std::shared_ptr<DataListeningContextService> service;
    std::vector<std::string> trace;
};

TEST_F(DataListenerTest, AResetTimerFiresAgainEveryPeriodUntilKilled) {
    const rt::Guid id = rt::Guid::NewGuid();
    bus->FireSignal(Watch(
        id, [](const Health&) { return true; }, 2.0f));
    EXPECT_EQ(trace.size(), 1u);  // true at once
    step().RunFor(5.0, 0.1);
    EXPECT_EQ(trace.size(), 3u);  // 0, 2 and 4 s
    bus->FireSignal(KillListenerSignal{id});
    // Had the listener lived on, it would have fired again at 6, 8 and 10 s.
    step().RunFor(6.0, 0.1);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_FALSE(service->HasListener(id));
    bus->FireSignal(KillListenerSignal{id});  // twice: harmless
}

TEST_F(DataListenerTest, WithoutResetItFiresOnceAndItsIdIsRefusedUntilKilled) {
    const rt::Guid id = rt::Guid::NewGuid();
    bus->FireSignal(Watch(
        id, [](const Health& h) { return h.value <= 0; }, std::nullopt));
    step().RunFor(1.0, 0.1);
    EXPECT_TRUE(trace.empty());
    health->value = 0;
    // The value stays at 0 for the whole 3 s, yet the listener fires only once.
    step().RunFor(3.0, 0.1);
    EXPECT_EQ(trace.size(), 1u);

    // The condition is true already, so an accepted listener would have fired at once; the trace
    // staying at 1 shows the refusal.
    bus->FireSignal(Watch(
        id, [](const Health&) { return true; }, std::nullopt));
    EXPECT_TRUE(
        log().Contains(engine::LogType::Error, "tried to create new listener, but there's already one"));
    EXPECT_EQ(trace.size(), 1u);  // the ended routine still holds its id

    bus->FireSignal(KillListenerSignal{id});
    bus->FireSignal(Watch(
        id, [](const Health&) { return true; }, std::nullopt));
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(DataListenerTest, ACheckThatFailsStartsOverAndTheRestartedRunEntersAndExitsFirst) {
    bool shown = true, gone = false;
    int entered = 0;
    // The {} means no reset routine, and the last member is the delay, 1 s here, after which the
    // condition is checked again before entering.
    CreateSimpleSignalListener listener{[&] { return shown; },
                                        [&] { trace.push_back("enter " + std::to_string(++entered)); },
                                        [&] { trace.push_back("exit"); },
                                        rt::Guid::NewGuid(),
                                        "notice",
                                        {},
                                        [&] { return gone; },
                                        1.0f};
    bus->FireSignal(listener);
    step().RunFor(0.5, 0.1);
    shown = false;
    step().RunFor(1.0, 0.1);  // the check fails: a fresh run waits for the condition
    EXPECT_TRUE(trace.empty());
    shown = true;
    step().RunFor(1.5, 0.1);  // the fresh run's check passes
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 1"}));
    gone = true;
    step().RunFor(0.3, 0.1);
    // Two pairs come from one listener: the run whose check failed waits for the fresh run it
    // started, then goes on to its own enter and exit. As gone is true by then, the second exit
    // follows at once.
    EXPECT_EQ(trace, (std::vector<std::string>{"enter 1", "exit", "enter 2", "exit"}));
    step().RunFor(3.0, 0.1);
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(DataListenerTest, ASimpleListenerWithAResetRoutineWatchesAgainAfterIt) {
    bool shown = false, gone = false;
    // The lambda captures nothing, so the coroutine does not depend on the lambda object staying
    // alive while it waits.
    auto pause = []() -> engine::Coroutine { co_await engine::WaitForSeconds(1.0f); };
    bus->FireSignal(CreateSimpleSignalListener{[&] { return shown; }, [&] { trace.push_back("enter"); },
                                               [&] { trace.push_back("exit"); }, rt::Guid::NewGuid(), "n",
                                               pause, [&] { return gone; }, std::nullopt});
    shown = true;
    step().Step(0.1);
    gone = true;
    step().Step(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter", "exit"}));
    step().RunFor(0.5, 0.1);
    EXPECT_EQ(trace.size(), 2u);  // still in the reset routine
    // This goes to 1.5 s after the first exit, past the 1 s pause. Both conditions still hold, so
    // the new watch enters and exits right away, and its own pause keeps a third pair out of this
    // window.
    step().RunFor(1.0, 0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST_F(DataListenerTest, UnloadingTheBattleStopsEveryListener) {
    bool ready = false;
    const rt::Guid a = rt::Guid::NewGuid(), b = rt::Guid::NewGuid();
    bus->FireSignal(Watch(
        a, [&](const Health&) { return ready; }, 1.0f));
    bus->FireSignal(CreateSimpleSignalListener{[&] { return ready; },
                                               [&] { trace.push_back("enter"); },
                                               [&] { trace.push_back("exit"); },
                                               b,
                                               "n",
                                               {},
                                               [] { return true; },
                                               std::nullopt});
    // The fixture's destructor unloads the context again, so a second call has to be harmless. The
    // service can still be asked afterwards because the fixture holds it too.
    context->UnloadService();
    EXPECT_FALSE(service->HasListener(a));
    EXPECT_FALSE(service->HasListener(b));
    // Set only after the unload: a listener still running would now see its condition met and
    // write to the trace.
    ready = true;
    step().RunFor(2.0, 0.1);
    EXPECT_TRUE(trace.empty());
    bus->FireSignal(Watch(
        a, [](const Health&) { return true; }, std::nullopt));  // no longer subscribed
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace fox::core::testing
