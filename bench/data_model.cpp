// links: fox_shared_logic fox_bench
// A component lookup on a unit of 60 components, through the composite's cache (a hit) and through the
// unit's own map of exact types, each against a flat std::unordered_map<std::type_index, ptr> find over
// the same components, timed alternately in the same run. "ratio" is the lookup's time over the
// baseline's; the heap allocations made inside the timed loop are counted per lookup.
#include <benchmark/benchmark.h>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "shared-logic/data/UnitData.h"
#include "shared-logic/tests/data/DataTestComponents.h"

namespace {

using namespace fox::shared::protocol;

constexpr int kComponents = 60;
constexpr int kLookups = 1000;

struct Fixture {
    std::shared_ptr<UnitData> unit;
    std::unordered_map<std::type_index, std::shared_ptr<IData>> flat;

    Fixture() {
        CompositeData::DataList datas;
        for (const auto& c : test::AllComponents()) {
            if (static_cast<int>(datas.size()) == kComponents) break;
            datas.push_back(c.make());
        }
        for (const auto& d : datas) flat.emplace(std::type_index(typeid(*d)), d);
        unit = std::make_shared<UnitData>(datas);
    }
};

// Looks up a few types spread over the unit's list, so that neither side profits from one hot entry.
template <class Lookup>
long long Run(Lookup lookup) {
    long long found = 0;
    for (int i = 0; i < kLookups; i += 4) {
        found += lookup.template operator()<IdIntData>() != nullptr;
        found += lookup.template operator()<HealthData>() != nullptr;
        found += lookup.template operator()<MoveData>() != nullptr;
        found += lookup.template operator()<TeamData>() != nullptr;
    }
    return found;
}

template <class Ours>
void TimeAgainstBaseline(benchmark::State& state, const Fixture& f, Ours ours) {
    auto baseline = [&f]<class T>() {
        auto it = f.flat.find(std::type_index(typeid(T)));
        return it == f.flat.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    };
    Run(ours);  // fills the cache: the timed lookups are hits
    fox::bench::TimeAgainstBaseline(
        state, kLookups, "allocs_per_lookup", [&] { return Run(ours); }, [&] { return Run(baseline); });
}

void BM_CompositeGetDataHit(benchmark::State& state) {
    Fixture f;
    const CompositeData& composite = *f.unit;
    TimeAgainstBaseline(state, f, [&composite]<class T>() { return composite.GetData<T>(); });
}

void BM_UnitDataGetData(benchmark::State& state) {
    Fixture f;
    const UnitData& unit = *f.unit;
    TimeAgainstBaseline(state, f, [&unit]<class T>() { return unit.GetData<T>(); });
}

}  // namespace

BENCHMARK(BM_CompositeGetDataHit)->UseManualTime();
BENCHMARK(BM_UnitDataGetData)->UseManualTime();
