// links: fox_core fox_bench
// Firing a value signal on the bus, to lambdas and to member functions through scoped subscriptions,
// against a plain loop over the same number of std::functions, with the heap allocations made inside
// the timed loop counted per fire.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "core/signals/SignalBus.h"

namespace {

struct TickSignal {
    FOX_INLINE_STRUCT(TickSignal, "Bench.TickSignal")
    int value = 1;
};

// The timed loop, with the heap allocations made inside it counted per fire.
template <class Fire>
void TimeFires(benchmark::State& state, const long long& sink, Fire fire) {
    long long before = fox::bench::Allocations();
    for (auto _ : state) {
        fire();
        benchmark::DoNotOptimize(sink);
    }
    state.counters["allocs_per_fire"] = benchmark::Counter(
        static_cast<double>(fox::bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_FireSignal(benchmark::State& state) {
    fox::core::SignalBus bus;
    long long sink = 0;
    std::vector<int> ids(static_cast<std::size_t>(state.range(0)));
    for (int& id : ids) bus.Subscribe<TickSignal>([&sink](const TickSignal& s) { sink += s.value; }, &id);
    TickSignal signal;
    TimeFires(state, sink, [&bus, &signal] { bus.FireSignal(signal); });
}

void BM_FireSignalSafe(benchmark::State& state) {
    fox::core::SignalBus bus;
    long long sink = 0;
    std::vector<int> ids(static_cast<std::size_t>(state.range(0)));
    for (int& id : ids) bus.Subscribe<TickSignal>([&sink](const TickSignal& s) { sink += s.value; }, &id);
    TickSignal signal;
    bus.FireSignalSafe(signal);  // sizes the reusable copy
    TimeFires(state, sink, [&bus, &signal] { bus.FireSignalSafe(signal); });
}

// Owners connected by member function through scoped subscriptions.
struct Ticker {
    long long* sink;
    void OnTick(const TickSignal& s) { *sink += s.value; }
};

void BM_FireSignalMember(benchmark::State& state) {
    fox::core::SignalBus bus;
    long long sink = 0;
    std::vector<Ticker> owners(static_cast<std::size_t>(state.range(0)), Ticker{&sink});
    fox::rt::ScopedSubscriptions links;
    for (Ticker& owner : owners) links += bus.Subscribe<&Ticker::OnTick>(&owner);
    TickSignal signal;
    TimeFires(state, sink, [&bus, &signal] { bus.FireSignal(signal); });
}

// Baseline: the same callbacks in a vector of std::function, called in a loop.
void BM_PlainFunctionLoop(benchmark::State& state) {
    long long sink = 0;
    std::vector<std::function<void(const TickSignal&)>> callbacks;
    for (int i = 0; i < state.range(0); ++i)
        callbacks.emplace_back([&sink](const TickSignal& s) { sink += s.value; });
    TickSignal signal;
    TimeFires(state, sink, [&callbacks, &signal] {
        for (const auto& callback : callbacks) callback(signal);
    });
}

}  // namespace

BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_FireSignal)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_FireSignalSafe)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_FireSignalMember)->Arg(1)->Arg(10)->Arg(100);
