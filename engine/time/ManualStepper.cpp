/*
 * Moves the clock first and runs the frame after it, so that each frame sees the time just added.
 */
#include "engine/time/ManualStepper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace fox::engine {

void ManualStepper::Step(double delta) {
    clock_.Advance(delta);
    engine_.RunFrame();
}

void ManualStepper::StepFrames(int frames, double delta) {
    for (int i = 0; i < frames; ++i) Step(delta);
}

void ManualStepper::RunFor(double seconds, double delta) {
    if (!(delta > 0) || !(seconds > 0)) return;
    const std::int64_t total = std::llround(seconds * 1e9);
    // At least 1 ns: a delta that rounds to zero would leave `done` standing still and the loop
    // endless.
    const std::int64_t step = std::max<std::int64_t>(1, std::llround(delta * 1e9));
    for (std::int64_t done = 0; done < total;) {
        // RunFor(0.05, 0.02) runs frames of 20, 20 and 10 ms.
        const std::int64_t n = std::min(step, total - done);
        clock_.AdvanceNanoseconds(n);
        engine_.RunFrame();
        done += n;
    }
}

void ManualStepper::FastForward(double seconds) {
    RunFor(seconds, static_cast<double>(engine_.time().maximumDeltaTime()));
}

}  // namespace fox::engine
