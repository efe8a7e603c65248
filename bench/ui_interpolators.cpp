// links: fox_ui fox_bench
// One frame of 200 curve drivers, each driving a group of 10 interpolators (colour, alpha and scale in
// turn), against the same curve step and blends over plain arrays; the heap allocations of the driven
// frames are counted per driver.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/support/TimeAgainstBaseline.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/time/ManualClock.h"
#include "engine/time/ManualStepper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/interpolators/UICanvasGroupInterpolator.h"
#include "ui/interpolators/UIColorInterpolator.h"
#include "ui/interpolators/UICurveInterpolationDriver.h"
#include "ui/interpolators/UIScaleInterpolator.h"

namespace {

constexpr int kDrivers = 200;
// Taking the three kinds in turn gives four colour members (0, 3, 6, 9), three alpha members (1,
// 4, 7) and three scale members (2, 5, 8).
constexpr int kPerGroup = 10;
// Long enough that no driver arrives while the benchmark runs.
constexpr float kTransition = 1.0e7f;

using fox::engine::Color;
using fox::engine::Vector3;

struct PlainDriver {
    float position = 0;
    std::array<Color, kPerGroup> colours{};
    std::array<float, kPerGroup> alphas{};
    std::array<Vector3, kPerGroup> scales{};
};

void BM_CurveDriversOneFrame(benchmark::State& state) {
    fox::engine::Engine::Options options;
    auto clock = std::make_shared<fox::engine::ManualClock>();
    options.clock = clock;
    options.consoleToSpdlog = false;
    fox::engine::Engine engine(options);
    // The stepper and the engine share one manual clock, so a frame lasts exactly the time passed
    // to the step, however long it takes to compute. The baseline uses the same sixtieth of a
    // second.
    fox::engine::ManualStepper step(engine, *clock);
    std::vector<fox::ui::UICurveInterpolationDriver*> drivers;
    for (int d = 0; d < kDrivers; ++d) {
        auto* root = fox::engine::GameObject::Create("Driven");
        // The root is inactive until its group is filled and the driver has its transition time.
        // The target is set only after activation.
        root->SetActive(false);
        auto* group = root->AddComponent<fox::ui::UIInterpolatorGroup>();
        for (int i = 0; i < kPerGroup; ++i) {
            auto* member = fox::engine::GameObject::Create("Member", root->transform());
            fox::ui::UIInterpolator* interpolator = nullptr;
            switch (i % 3) {
                case 0:
                    member->AddComponent<fox::engine::Image>();
                    interpolator = member->AddComponent<fox::ui::UIColorInterpolator>();
                    break;
                case 1: {
                    member->AddComponent<fox::engine::CanvasGroup>();
                    auto* alpha = member->AddComponent<fox::ui::UICanvasGroupInterpolator>();
                    alpha->DisableOnZero = false;
                    interpolator = alpha;
                    break;
                }
                default: interpolator = member->AddComponent<fox::ui::UIScaleInterpolator>(); break;
            }
            group->Interpolators.emplace_back(interpolator);
        }
        auto* driver = root->AddComponent<fox::ui::UICurveInterpolationDriver>();
        driver->_TransitioTime = kTransition;
        root->SetActive(true);
        driver->SetTargetFraction(1.0f);
        drivers.push_back(driver);
    }
    step.StepFrames(2, 1.0 / 60.0);  // every routine past its first wait

    std::vector<PlainDriver> plain(kDrivers);
    // This curve returns its input, so the blends get the plain position while the cost of
    // evaluating a curve stays in the baseline.
    const fox::engine::AnimationCurve curve = fox::engine::AnimationCurve::Linear(0, 0, 1, 1);
    const Color white = Color::white;
    const Vector3 zero{0, 0, 0}, one{1, 1, 1};
    fox::bench::TimeAgainstBaseline(
        state, kDrivers, "allocs_per_driver",
        [&] {
            // One engine frame advances all 200 drivers, which is why the item count is the number
            // of drivers: 400 allocations in a frame would be reported as 2 per driver. Whatever
            // else the engine does in a frame is timed too.
            step.Step(1.0 / 60.0);
            return static_cast<long long>(drivers.back()->CurrentFraction > 0);
        },
        [&] {
            const float dt = 1.0f / 60.0f;
            for (PlainDriver& d : plain) {
                // A frame moves the position by (1/60) / 10,000,000, about 1.7e-9. The positions
                // carry over from one iteration to the next, as they do in the real drivers.
                d.position = fox::engine::Mathf::MoveTowards(d.position, 1.0f, dt / kTransition);
                const float f = curve.Evaluate(d.position);
                for (int i = 0; i < kPerGroup; ++i) {
                    switch (i % 3) {
                        // Both ends are the same colour, so only the work of the blend matters,
                        // not its result.
                        case 0: d.colours[static_cast<std::size_t>(i)] = Color::Lerp(white, white, f); break;
                        case 1:
                            d.alphas[static_cast<std::size_t>(i)] = fox::engine::Mathf::Lerp(0, 1, f);
                            break;
                        default: d.scales[static_cast<std::size_t>(i)] = Vector3::Lerp(zero, one, f); break;
                    }
                }
            }
            // The return value depends on one position alone. Exposing the array keeps the
            // compiler from dropping the blends as unused.
            benchmark::DoNotOptimize(plain.data());
            return static_cast<long long>(plain.back().position > 0);
        });
    // A driver that had stopped would make the later frames cheaper and the ratio meaningless, so
    // the result is then reported as an error.
    for (auto* d : drivers) {
        if (!d->IsRunning()) state.SkipWithError("a driver arrived");
    }
}

}  // namespace

BENCHMARK(BM_CurveDriversOneFrame)->UseManualTime();
