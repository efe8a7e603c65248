// links: fox_runtime
// Decimal division against double division of the same operands (the baseline), measured in one run.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "runtime/Decimal.h"

namespace {

using fox::rt::Decimal;

// Parallel lists: index i holds the same pair in all four, as Decimal in a and b and as double in
// da and db.
struct Operands {
    std::vector<Decimal> a, b;
    std::vector<double> da, db;
};

// Half the pairs are the shared rules' draws (seed / 233280), half mixed magnitudes and scales.
const Operands& Pairs() {
    // Built on the first call and then shared, so all three benchmarks divide the same operands.
    // The fixed seed makes the draws repeatable.
    static const Operands ops = [] {
        Operands o;
        std::mt19937 rng(12345);
        std::uniform_int_distribution<int> seed(0, 233279);
        std::uniform_int_distribution<int64_t> big(1, 1'000'000'000'000);
        std::uniform_int_distribution<int> scale(0, 6);
        for (int i = 0; i < 1024; ++i) {
            Decimal x, y;
            // The even places hold the rules' pairs. BM_DecimalMultiplyTruncate relies on this
            // order when it steps by two.
            if (i % 2 == 0) {
                x = Decimal(seed(rng));
                y = Decimal(233280);
            } else {
                // nx can reach 10^12, which needs more than 32 bits, so it is split into two
                // words: 5,000,000,000 becomes 1 and 705,032,704. ny lies between 1 and 100,000,
                // so it fits in one word and is never a zero divisor.
                const int64_t nx = big(rng), ny = big(rng) % 100000 + 1;
                x = Decimal::FromParts(static_cast<uint32_t>(nx), static_cast<uint32_t>(nx >> 32), 0, false,
                                       static_cast<uint8_t>(scale(rng)));
                y = Decimal::FromParts(static_cast<uint32_t>(ny), 0, 0, false,
                                       static_cast<uint8_t>(scale(rng)));
            }
            o.a.push_back(x);
            o.b.push_back(y);
            o.da.push_back(x.ToDouble());
            o.db.push_back(y.ToDouble());
        }
        return o;
    }();
    return ops;
}

void BM_DoubleDivide(benchmark::State& state) {
    const Operands& o = Pairs();
    for (auto _ : state) {
        for (size_t i = 0; i < o.da.size(); ++i) {
            double q = o.da[i] / o.db[i];
            benchmark::DoNotOptimize(q);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(o.da.size()));
}
BENCHMARK(BM_DoubleDivide);

void BM_DecimalDivide(benchmark::State& state) {
    const Operands& o = Pairs();
    for (auto _ : state) {
        for (size_t i = 0; i < o.a.size(); ++i) {
            Decimal q = o.a[i] / o.b[i];
            benchmark::DoNotOptimize(q);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(o.a.size()));
}
BENCHMARK(BM_DecimalDivide);

void BM_DecimalMultiplyTruncate(benchmark::State& state) {
    // The rules' RandomInt: quotient times a bound, truncated.
    const Operands& o = Pairs();
    for (auto _ : state) {
        // Takes only the even places, where the divisor is 233280; hence half the item count
        // below.
        for (size_t i = 0; i < o.a.size(); i += 2) {
            // A seed of 116640 gives 0.5, then 50. The largest, 233279, gives 99.9995..., which
            // truncates to 99, so the result stays within 0 to 99.
            int r = (o.a[i] / o.b[i] * 100).ToInt32();
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(o.a.size() / 2));
}
BENCHMARK(BM_DecimalMultiplyTruncate);

}  // namespace
