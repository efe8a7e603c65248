// links: fox_battle fox_bench
// The per-unit controller machinery: 10 slots of 7 controllers ticked on the frame, fixed-step and
// late-frame events of the event provider against a plain loop of virtual calls over the same 70
// objects; and one unit-addressed signal dispatched to 5 routes against a direct find in an
// unordered_map by type_index followed by five calls. Each against its baseline in the same run.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "battle/common/controllers/DataControllersProcessor.h"
#include "battle/common/controllers/SignalSubscription.h"
#include "battle/common/units/controllers/IDataGroupController.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/frame/UnityEventProvider.h"
#include "shared-logic/data/IdIntData.h"

namespace {

using fox::battle::DataControllersProcessor;
using fox::battle::SignalSubscription;

// Each tick phase adds its own weight to one shared total, so a lost or doubled phase would change
// the sum: a frame over 70 controllers adds 70 + 140 + 210 = 420.
class Counter : public fox::rt::Object, public fox::battle::IDataGroupController {
    FOX_INLINE_CLASS(Counter, "Bench.Counter", fox::rt::Object, fox::battle::IDataGroupController)
public:
    // The pointer is borrowed, not owned. Both benchmarks declare the total before the processor
    // and the vectors that hold the counters, so it is destroyed after them.
    explicit Counter(long long* sink) : _Sink(sink) {}
    void UpdateController() override { ++*_Sink; }
    void FixedUpdateController() override { *_Sink += 2; }
    void LateUpdateController() override { *_Sink += 3; }
    void Initialize() override {}
    void OnSignal(const int value) { *_Sink += value; }

private:
    long long* _Sink;
};

// Each N makes a separate type with its own class name. The dispatch benchmark needs that, because
// a route names its controller by type: five routes need five types.
template <int N>
class CounterOf final : public Counter {
    FOX_INLINE_CLASS(CounterOf, Name(), Counter)
public:
    using Counter::Counter;

private:
    // The static string keeps the returned pointer valid after the call; a local one would leave
    // it dangling. Each N has a string of its own.
    static const char* Name() {
        static const std::string name = "Bench.Counter" + std::to_string(N);
        return name.c_str();
    }
};

// Data carries the id of the addressed unit; Value is what a handler adds to the total.
struct UnitSignal {
    FOX_INLINE_STRUCT(UnitSignal, "Bench.UnitSignal")
    std::shared_ptr<fox::shared::protocol::IdIntData> Data;
    int Value = 1;
};

constexpr int kSlots = 10;
constexpr int kControllers = 7;

void BM_ControllerTicks(benchmark::State& state) {
    long long sink = 0;
    DataControllersProcessor processor([] { return true; }, kSlots);
    std::vector<std::shared_ptr<Counter>> plain;
    for (int slot = 0; slot < kSlots; ++slot) {
        DataControllersProcessor::Controllers controllers;
        for (int i = 0; i < kControllers; ++i) {
            // The same object goes to the processor and to the plain list, so both sides touch the
            // same memory and differ only in how the calls reach it.
            auto counter = std::make_shared<Counter>(&sink);
            controllers.push_back(counter);
            plain.push_back(counter);
        }
        // The slots are set up at 0, 10, 20 and so on up to 90. The list is moved away, which is
        // why a new one is made on each turn of the loop.
        processor.SetupControllers(slot * 10, std::move(controllers));
    }
    fox::core::UnityEventProvider events;
    processor.SubscribeTicks(events);
    fox::bench::TimeAgainstBaseline(
        state, 1, "allocs_per_frame",
        [&] {
            events.Update();
            events.FixedUpdate();
            events.LateUpdate();
            return sink;
        },
        [&] {
            // One pass per phase over all 70 objects, in the order in which the other side raises
            // its three events. The cast makes the call go through the interface.
            for (const auto& c : plain)
                static_cast<fox::battle::IDataGroupController&>(*c).UpdateController();
            for (const auto& c : plain)
                static_cast<fox::battle::IDataGroupController&>(*c).FixedUpdateController();
            for (const auto& c : plain)
                static_cast<fox::battle::IDataGroupController&>(*c).LateUpdateController();
            // Forces the total to be treated as written to memory, so the additions can't be
            // merged or dropped across runs.
            benchmark::ClobberMemory();
            return sink;
        });
}
// With manual time the reported figure is what the benchmark sets for each iteration, not the wall
// time of the whole loop body.
BENCHMARK(BM_ControllerTicks)->UseManualTime();

// The outer lambda turns a controller into its handler. The handler keeps a reference to that
// controller, so it must not be called once the controller is gone.
template <class T>
std::shared_ptr<SignalSubscription<>> RouteTo() {
    return SignalSubscription<UnitSignal, T>::Subscribe(
        [](T& c) { return [&c](const UnitSignal& s) { c.OnSignal(s.Value); }; });
}

void BM_RouteDispatch(benchmark::State& state) {
    long long sink = 0;
    DataControllersProcessor processor([] { return true; }, kSlots);
    processor.SetupControllers(30,
                               {std::make_shared<CounterOf<1>>(&sink), std::make_shared<CounterOf<2>>(&sink),
                                std::make_shared<CounterOf<3>>(&sink), std::make_shared<CounterOf<4>>(&sink),
                                std::make_shared<CounterOf<5>>(&sink)});
    processor.SetupSubscriptions(30,
                                 {RouteTo<CounterOf<1>>(), RouteTo<CounterOf<2>>(), RouteTo<CounterOf<3>>(),
                                  RouteTo<CounterOf<4>>(), RouteTo<CounterOf<5>>()});
    const UnitSignal signal{std::make_shared<fox::shared::protocol::IdIntData>(31), 1};
    processor.OnSignal(signal);  // each route asks for its handler once

    // These own the counters; the lambdas below hold raw pointers to them. Declared before the
    // map, they are destroyed after it.
    std::vector<std::shared_ptr<Counter>> targets;
    for (int i = 0; i < 5; ++i) targets.push_back(std::make_shared<Counter>(&sink));
    std::unordered_map<std::type_index, std::vector<std::function<void(const UnitSignal&)>>> direct;
    for (const auto& t : targets) {
        Counter* c = t.get();
        direct[std::type_index(typeid(UnitSignal))].push_back(
            [c](const UnitSignal& s) { c->OnSignal(s.Value); });
    }
    // With Value 1 and five handlers, one run of either side adds 100 * 5 = 500 to the total.
    constexpr int kDispatches = 100;
    fox::bench::TimeAgainstBaseline(
        state, kDispatches, "allocs_per_dispatch",
        [&] {
            for (int i = 0; i < kDispatches; ++i) processor.OnSignal(signal);
            return sink;
        },
        [&] {
            for (int i = 0; i < kDispatches; ++i) {
                const UnitSignal* s = &signal;
                // Hides the signal behind an opaque pointer; otherwise the compiler could fold its
                // constant Value into the calls.
                benchmark::DoNotOptimize(s);
                // The lookup is repeated for each dispatch so that the baseline pays for it every
                // time. The result is used without an end check because the key was inserted
                // above.
                auto it = direct.find(std::type_index(typeid(UnitSignal)));
                for (const auto& call : it->second) call(*s);
            }
            return sink;
        });
}
BENCHMARK(BM_RouteDispatch)->UseManualTime();

}  // namespace
