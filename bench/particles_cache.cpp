// links: fox_core fox_engine fox_runtime fox_bench
// The particle cache's late frame with 1,000 effects on one shared system, against a memcpy of the
// same 1,000 particle records in the same run, with the heap allocations inside the timed loop counted.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/TimeAgainstBaseline.h"
#include "core/particles/ParticlesCache.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox;

constexpr int kEffects = 1000;

struct CacheScene {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    core::ParticlesCache* cache = nullptr;

    CacheScene() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<engine::Engine>(options);
        auto* root = engine::GameObject::Create("Cache");
        root->SetActive(false);
        auto* system =
            engine::GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
        system->set_maxParticles(kEffects);
        system->set_startLifetime(1e9f);
        cache = root->AddComponent<core::ParticlesCache>();
        root->SetActive(true);
        for (int i = 0; i < kEffects; ++i) {
            auto ref = cache->AddParticle("Sparks", {static_cast<float>(i), 0, 0},
                                          {0, static_cast<float>(i), 0}, (i % 2) == 0, {255, 255, 255, 255});
            (*ref)->StartSize = 1.5f;
            (*ref)->ApplyStartSize = true;
        }
        cache->LateUpdate();  // the first late frame settles the particle count
    }
};

void BM_MemcpyParticles(benchmark::State& state) {
    std::vector<engine::Particle> from(kEffects), to(kEffects);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(engine::Particle) * kEffects);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_MemcpyParticles);

void BM_ParticlesCacheLateFrame(benchmark::State& state) {
    CacheScene scene;
    const long long before = bench::Allocations();
    for (auto _ : state) {
        scene.cache->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_ParticlesCacheLateFrame);

// Both in every iteration, so that they see the same load: counter "ratio" (the goal is at most 4).
void BM_ParticlesCacheAgainstMemcpy(benchmark::State& state) {
    CacheScene scene;
    std::vector<engine::Particle> from(kEffects), to(kEffects);
    bench::TimeAgainstBaseline(
        state, kEffects, "allocs_per_effect",
        [&] {
            scene.cache->LateUpdate();
            benchmark::ClobberMemory();
            return 1LL;
        },
        [&] {
            std::memcpy(to.data(), from.data(), sizeof(engine::Particle) * kEffects);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
            return 1LL;
        });
}
BENCHMARK(BM_ParticlesCacheAgainstMemcpy)->UseManualTime();

}  // namespace
