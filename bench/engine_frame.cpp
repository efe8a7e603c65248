// links: fox_engine fox_runtime
// One engine frame with 1,000 components that each override Update, against a plain loop of
// 1,000 virtual calls on the same components in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace fox::engine;

constexpr int kComponents = 1000;

// The count gives Update a visible effect and lets the engine benchmark prove that its frames
// really reached the components.
class Spinner : public MonoBehaviour {
    FOX_INLINE_CLASS(Spinner, "Bench.Spinner", MonoBehaviour)
public:
    long long ticks = 0;
    void Update() override { ++ticks; }
};

// The clock is shared with the engine and moves only when Frame advances it, so frame time doesn't
// depend on the machine's speed. The component pointers are plain, non-owning ones.
struct Scene1000 {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Engine> engine;
    std::vector<Component*> components;

    Scene1000() {
        Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<Engine>(options);
        for (int i = 0; i < kComponents; ++i) {
            components.push_back(GameObject::Create("S" + std::to_string(i))->AddComponent<Spinner>());
        }
        Frame();  // Start runs in the first frame
    }
    void Frame() {
        // A sixtieth of a second, 10^9 / 60 rounded up. The clock moves first, so the frame sees
        // the new time.
        clock->AdvanceNanoseconds(16666667);
        engine->RunFrame();
    }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene1000 s;
    std::vector<Component*> list = s.components;
    // Hides the list's contents from the compiler, so it can't work out the concrete type and skip
    // the virtual call.
    benchmark::DoNotOptimize(list.data());
    for (auto _ : state) {
        for (Component* c : list) c->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_PlainVirtualLoop);

void BM_EngineFrame(benchmark::State& state) {
    Scene1000 s;
    for (auto _ : state) s.Frame();
    state.SetItemsProcessed(state.iterations() * kComponents);
    // The frame run in the constructor may add a tick beyond the timed ones, so the test is for
    // too few, not for an exact match.
    if (static_cast<Spinner*>(s.components[0])->ticks < static_cast<long long>(state.iterations())) {
        state.SkipWithError("Update was not called every frame");
    }
}
BENCHMARK(BM_EngineFrame);

}  // namespace
