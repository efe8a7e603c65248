// links: fox_menu fox_bench
// One frame of 1,000 running menu countdowns (ShopTimer, each stepped by the frame-event provider's
// update) against a plain loop doing the same subtraction and whole-second test over 1,000 structs;
// the heap allocations of the stepped frames are counted per timer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/time/Time.h"
#include "menu/shop/ShopTimer.h"

namespace {

constexpr int kTimers = 1000;
// Long enough that no countdown ends while the benchmark runs.
constexpr double kTimeToGo = 1.0e7;

struct PlainCountdown {
    double endTime = kTimeToGo;
    double lastResult = 0;
    long long secondTicks = 0;
};

void BM_ShopTimersOneFrame(benchmark::State& state) {
    fox::engine::Engine::Options options;
    auto clock = std::make_shared<fox::engine::ManualClock>();
    options.clock = clock;
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    fox::engine::ManualStepper step(engine, *clock);
    auto* provider = fox::engine::GameObject::Create("Frames")->AddComponent<fox::core::UnityEventProvider>();
    std::vector<std::shared_ptr<fox::menu::ShopTimer>> timers;
    long long ticks = 0;
    for (int i = 0; i < kTimers; ++i) {
        auto timer = std::make_shared<fox::menu::ShopTimer>(provider, kTimeToGo, nullptr);
        timer->OnSecondTick.Add([&ticks](const fox::rt::TimeSpan&, fox::menu::ShopTimer&) { ++ticks; });
        timer->Run();
        timers.push_back(std::move(timer));
    }
    step.Step(1.0 / 60.0);  // every countdown has had its first second tick

    std::vector<PlainCountdown> plain(kTimers);
    fox::bench::TimeAgainstBaseline(
        state, kTimers, "allocs_per_timer",
        [&] {
            provider->OnUpdate().Invoke();
            return ticks;
        },
        [&] {
            const double now = fox::engine::Time::unscaledTimeAsDouble();
            for (PlainCountdown& c : plain) {
                const double remaining = std::max(c.endTime - now, 0.0);
                if (std::floor(c.lastResult) != std::floor(remaining)) {
                    ++c.secondTicks;
                    c.lastResult = remaining;
                }
            }
            benchmark::DoNotOptimize(plain.data());
            return plain[kTimers - 1].secondTicks;
        });
    for (const auto& timer : timers)
        if (!timer->IsRunning()) state.SkipWithError("a countdown ended");
}

}  // namespace

BENCHMARK(BM_ShopTimersOneFrame)->UseManualTime();
