#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/AllocationCounter.h"

namespace fox::bench {

// Times `ours` and then `baseline` (each one run of `items` items, returning a sink value) in every
// iteration, so that both see the same machine load. The manual time is ours; the counters are "ratio"
// (our time over the baseline's) and `allocsCounter`, the heap allocations per item of our runs.
template <class Ours, class Baseline>
void TimeAgainstBaseline(benchmark::State& state, long long items, const std::string& allocsCounter,
                         Ours ours, Baseline baseline) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, baselineTime{};
    long long allocations = 0;
    long long sink = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        long long before = Allocations();
        sink += ours();
        allocations += Allocations() - before;
        auto t1 = Clock::now();
        sink += baseline();
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        baselineTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(baselineTime).count();
    state.counters[allocsCounter] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * items);
}

}  // namespace fox::bench
