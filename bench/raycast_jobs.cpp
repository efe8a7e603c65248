// links: fox_battle fox_core fox_engine fox_runtime fox_bench
// 500 rays a frame through the ray-cast queue against the same rays through the physics batch
// alone, interleaved in one run: the overhead ratio and the allocations per frame beyond the one
// result array.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "battle/common/shooting/RayCastJobUtils.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox::engine;
using fox::battle::RayCastJobUtils;

constexpr int kRays = 500;

// A ring of 40 boxes around the origin, and rays fanned out over it (some pass above).
struct Arena {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Engine> engine;
    std::vector<Vector3> directions;

    Arena() {
        Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<Engine>(options);
        for (int i = 0; i < 40; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / 40;
            GameObject* go = GameObject::Create("Box");
            go->transform()->set_position({20 * std::cos(a), 0, 20 * std::sin(a)});
            go->AddComponent<BoxCollider>()->set_size({2, 2, 2});
        }
        for (int i = 0; i < kRays; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / kRays;
            directions.push_back(Vector3{std::cos(a), static_cast<float>(i % 5) * 0.02f, std::sin(a)});
        }
    }
};

double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

void BM_RayCastJobsAgainstBatch(benchmark::State& state) {
    Arena arena;
    std::vector<RaycastCommand> commands(kRays);
    std::vector<RaycastHit> results(kRays);
    std::vector<RaycastHit> answer;
    const Vector3* directions = arena.directions.data();
    auto jobs = [&] {
        RayCastJobUtils::RayCastJob(
            kRays, [](int) { return 100.0f; }, -1, [directions](int k) { return directions[k]; },
            [](int) {
                return Vector3{0, 0, 0};
            },
            [&answer](std::span<const RaycastHit> hits) { answer.assign(hits.begin(), hits.end()); });
        RayCastJobUtils::ExecuteQueuedRayCasts();
    };
    auto batch = [&] {
        for (int k = 0; k < kRays; ++k) commands[k] = RaycastCommand{{0, 0, 0}, directions[k], 100.0f, -1};
        Physics::RaycastBatch(commands, results);
        benchmark::DoNotOptimize(results.data());
    };
    jobs();  // first use sizes the queue and the arrays
    double jobSeconds = 0, batchSeconds = 0;
    long allocations = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        batch();
        batchSeconds += Seconds(t0);
        const long long before = fox::bench::Allocations();
        t0 = std::chrono::steady_clock::now();
        jobs();
        const double elapsed = Seconds(t0);
        allocations += fox::bench::Allocations() - before;
        jobSeconds += elapsed;
        state.SetIterationTime(elapsed);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["batch_us"] = batchSeconds / n * 1e6;
    state.counters["jobs_us"] = jobSeconds / n * 1e6;
    state.counters["overhead_pct"] = (jobSeconds / batchSeconds - 1) * 100;
    // The one result array of the request; anything more is the queue's own.
    state.counters["allocs_beyond_results"] = static_cast<double>(allocations) / n - 1;
    if (answer.size() != kRays || answer[0].collider == nullptr)
        state.SkipWithError("rays were not answered");
}
BENCHMARK(BM_RayCastJobsAgainstBatch)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
