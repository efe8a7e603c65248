// links: fox_core fox_bench
// One frame of 500 canvas-group views fading (their tweens stepped by the engine's tween runner, each
// setting its group's alpha) against a plain loop doing the same ease and lerp over 500 structs; the
// heap allocations of the fading frames are counted per fade.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "core/ui/CanvasGroupView.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"

namespace {

constexpr int kViews = 500;
// Long enough that no fade ends while the benchmark runs.
constexpr float kFade = 1.0e7f;

struct PlainFade {
    float from = 0;
    float to = 1;
    float elapsed = 0;
    float duration = kFade;
    float alpha = 0;
};

void BM_CanvasGroupFadesOneFrame(benchmark::State& state) {
    fox::engine::Engine::Options options;
    auto clock = std::make_shared<fox::engine::ManualClock>();
    options.clock = clock;
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    fox::engine::ManualStepper step(engine, *clock);
    std::vector<fox::core::CanvasGroupView*> views;
    for (int i = 0; i < kViews; ++i) {
        auto* go = fox::engine::GameObject::Create("Fade");
        go->AddComponent<fox::engine::CanvasGroup>();
        views.push_back(go->AddComponent<fox::core::CanvasGroupView>());
    }
    for (auto* v : views) v->SetActive(true, kFade);
    step.Step(1.0 / 60.0);  // the fades take their first step; the time's delta is one frame from here on

    std::vector<PlainFade> plain(kViews);
    const float dt = 1.0f / 60.0f;
    fox::bench::TimeAgainstBaseline(
        state, kViews, "allocs_per_fade",
        [&] {
            engine.tweens().Update();
            return static_cast<long long>(views[kViews - 1]->CanvasGroup()->alpha() > 0);
        },
        [&] {
            for (PlainFade& f : plain) {
                f.elapsed += dt;
                const float t = f.elapsed / f.duration;
                f.alpha = f.from + (f.to - f.from) * fox::engine::EaseValue(fox::engine::Ease::OutQuad, t);
            }
            benchmark::DoNotOptimize(plain.data());
            return static_cast<long long>(plain[kViews - 1].alpha > 0);
        });
    if (engine.tweens().activeCount() != static_cast<std::size_t>(kViews))
        state.SkipWithError("a fade ended");
}

}  // namespace

BENCHMARK(BM_CanvasGroupFadesOneFrame)->UseManualTime();
