// links: fox_battle fox_core fox_engine fox_runtime fox_bench
// Seven minutes of stepped fire at 10 shots a second (60 frames a second): the trail lifetime
// controller's per-frame Update against a fixed ring buffer doing the same pauses and stops on the
// same trails, in the same run. Counters: "ratio" (ours over the ring's time, the goal at most 2) and
// "max_tracked", the most entries the controller held (at most the last 2 s of shots, 20).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "battle/hud/vfx/VfxLifetimeController.h"
#include "core/effects/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/time/Time.h"

namespace {

using namespace fox;

constexpr int kFrames = 7 * 60 * 60;
constexpr int kFramesPerShot = 6;
constexpr int kTrails = 64;  // reused in turn: far more than the 12 a 1.2 s trail keeps alive
constexpr float kTrailLife = 1.2f;

// The same schedule kept in fixed arrays with a head per kind: what the lists cost at the least.
class RingBuffer {
public:
    void Add(core::ParticleEffect* trail, float pauseAt, float stopAt) {
        const std::size_t at = tail_++ % kSize;
        trails_[at] = trail;
        pause_[at] = pauseAt;
        stop_[at] = stopAt;
    }
    void Update(float now) {
        while (paused_ < tail_ && pause_[paused_ % kSize] < now) trails_[paused_++ % kSize]->Pause();
        while (stopped_ < tail_ && stop_[stopped_ % kSize] < now) trails_[stopped_++ % kSize]->Stop();
    }

private:
    static constexpr std::size_t kSize = 64;
    std::array<core::ParticleEffect*, kSize> trails_{};
    std::array<float, kSize> pause_{}, stop_{};
    std::size_t tail_ = 0, paused_ = 0, stopped_ = 0;
};

struct Scene {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ManualStepper> stepper;
    std::vector<core::ParticleEffect*> trails;

    Scene() {
        engine::Engine::Options options;
        options.clock = clock;
        options.consoleToSpdlog = false;
        engine = std::make_unique<engine::Engine>(options);
        stepper = std::make_unique<engine::ManualStepper>(*engine, *clock);
        for (int i = 0; i < kTrails; ++i) {
            auto* object = engine::GameObject::Create("Trace");
            engine::GameObject::Create("Particles", object->transform())
                ->AddComponent<engine::ParticleSystem>()
                ->set_startSpeed(300.0f);
            object->SetActive(false);
            trails.push_back(object->AddComponent<core::ParticleEffect>());
        }
    }
};

void BM_VfxLifetimeAgainstRingBuffer(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    Clock::duration oursTime{}, ringTime{};
    std::size_t maxTracked = 0;
    for (auto _ : state) {
        battle::hud::VfxLifetimeController ours;
        RingBuffer ring;
        Clock::duration iteration{};
        for (int frame = 0, shot = 0; frame < kFrames; ++frame) {
            scene.stepper->Step(1.0 / 60);
            if (frame % kFramesPerShot == 0) {
                core::ParticleEffect* trail = scene.trails[static_cast<std::size_t>(shot % kTrails)];
                // Hits from 10 m to 90 m at 300 m/s, the shortest at the 0.035 s floor.
                const float bulletLife = std::max(static_cast<float>(10 + (shot * 37) % 81) / 300.0f, 0.035f);
                ours.AddNewBullet(nullptr, trail, {}, engine::Quaternion::identity, bulletLife, kTrailLife);
                const float now = engine::Time::time();
                ring.Add(trail, now + bulletLife, now + kTrailLife);
                ++shot;
            }
            const float now = engine::Time::time();
            const auto t0 = Clock::now();
            ours.Update();
            const auto t1 = Clock::now();
            ring.Update(now);
            const auto t2 = Clock::now();
            oursTime += t1 - t0;
            ringTime += t2 - t1;
            iteration += t1 - t0;
            maxTracked = std::max(maxTracked, ours.Tracked());
        }
        state.SetIterationTime(std::chrono::duration<double>(iteration).count());
    }
    state.counters["ratio"] =
        std::chrono::duration<double>(oursTime).count() / std::chrono::duration<double>(ringTime).count();
    state.counters["max_tracked"] = static_cast<double>(maxTracked);
    state.SetItemsProcessed(state.iterations() * kFrames);
}
BENCHMARK(BM_VfxLifetimeAgainstRingBuffer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
