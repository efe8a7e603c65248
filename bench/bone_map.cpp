// links: fox_battle
// Binding a 60-bone body part to an armature: each of the part's bone names looked up in the unit
// constructor's bone map (once matching exactly, once without regard to case, as for an armature that
// lists no bones of its own), against a binary search over the same names sorted. The two run in turn
// at every iteration, alternating which goes first, each over a batch of bindings; the counters
// "ratio" (exact) and "ratio_ignore_case" are the map's time over the search's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/common/construction/BoneMap.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBones = 60;
constexpr int kBatch = 64;

fox::engine::Transform* FakeBone(std::size_t i) {
    return reinterpret_cast<fox::engine::Transform*>(static_cast<std::uintptr_t>(16 * (i + 1)));
}

std::vector<std::string> BoneNames() {
    static const char* const kParts[] = {"Hips",     "Spine",    "Chest",    "Neck",  "Head",
                                         "Shoulder", "UpperArm", "LowerArm", "Hand",  "Thumb",
                                         "Index",    "Middle",   "Ring",     "Pinky", "UpperLeg"};
    std::vector<std::string> names;
    for (int i = 0; i < kBones; ++i)
        names.push_back(std::string("mixamorig:") + kParts[i % 15] + (i < 15 ? "" : std::to_string(i / 15)) +
                        (i % 2 ? "_L" : "_R"));
    return names;
}

void BM_BindThroughBoneMap_AgainstBinarySearch(benchmark::State& state) {
    const std::vector<std::string> names = BoneNames();
    fox::battle::BoneMap exact(false), folded(true);
    for (std::size_t i = 0; i < names.size(); ++i) {
        exact.Add(names[i], FakeBone(i));
        folded.Add(names[i], FakeBone(i));
    }
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::vector<fox::engine::Transform*> sortedBones(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sortedBones[i] = FakeBone(
            static_cast<std::size_t>(std::find(names.begin(), names.end(), sorted[i]) - names.begin()));
    // The part lists its bones in another order than the armature.
    std::vector<std::string> part(names.rbegin(), names.rend());
    std::vector<fox::engine::Transform*> bound(part.size());

    Clock::duration mapTime{}, foldedTime{}, searchTime{};
    auto bind = [&](const fox::battle::BoneMap& map, Clock::duration& total) {
        const auto t0 = Clock::now();
        for (int b = 0; b < kBatch; ++b)
            for (std::size_t i = 0; i < part.size(); ++i) bound[i] = map.Find(part[i]);
        benchmark::DoNotOptimize(bound.data());
        total += Clock::now() - t0;
    };
    auto search = [&] {
        const auto t0 = Clock::now();
        for (int b = 0; b < kBatch; ++b)
            for (std::size_t i = 0; i < part.size(); ++i) {
                auto it = std::lower_bound(sorted.begin(), sorted.end(), part[i]);
                bound[i] = it != sorted.end() && *it == part[i] ? sortedBones[it - sorted.begin()] : nullptr;
            }
        benchmark::DoNotOptimize(bound.data());
        searchTime += Clock::now() - t0;
    };
    bool mapFirst = true;
    for (auto _ : state) {
        if (mapFirst) {
            bind(exact, mapTime);
            bind(folded, foldedTime);
            search();
        } else {
            search();
            bind(folded, foldedTime);
            bind(exact, mapTime);
        }
        mapFirst = !mapFirst;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    state.counters["ratio"] = seconds(mapTime) / seconds(searchTime);
    state.counters["ratio_ignore_case"] = seconds(foldedTime) / seconds(searchTime);
}
BENCHMARK(BM_BindThroughBoneMap_AgainstBinarySearch);

}  // namespace
