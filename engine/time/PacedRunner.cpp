#include "engine/time/PacedRunner.h"

#include "engine/core/Engine.h"
#include "engine/time/PacedClock.h"

namespace fox::engine {

namespace {

// How far a run may fall behind its schedule before the schedule slips: a few frames' worth, so that
// one slow frame is made up but a long stall is not.
constexpr double kSlackFrames = 4.0;

}  // namespace

PacedRunner::PacedRunner(Engine& engine, PacedClock& clock, double speed, double step)
    : engine_(engine),
      clock_(clock),
      speed_(speed > 0 ? speed : 1.0),
      step_(step > 0 ? step : kDefaultStep),
      origin_(clock.MonotonicSeconds()) {}

double PacedRunner::wallSeconds() const {
    return std::chrono::duration<double>(WallClock::now() - started_).count();
}

void PacedRunner::RunWhile(const std::function<bool()>& keepRunning) {
    using Seconds = std::chrono::duration<double>;
    while (!engine_.quitRequested() && !engine_.isShutDown() && (!keepRunning || keepRunning())) {
        clock_.Advance(step_);
        const auto start = WallClock::now();
        engine_.RunFrame();
        const auto end = WallClock::now();
        last_frame_seconds_ = Seconds(end - start).count();
        const auto due = base_ + std::chrono::duration_cast<WallClock::duration>(
                                     Seconds((clock_.MonotonicSeconds() - origin_) / speed_));
        if (Seconds(end - due).count() > kSlackFrames * step_ / speed_) {
            base_ = end;
            origin_ = clock_.MonotonicSeconds();
            continue;
        }
        // A finished web request ends a wait early; the frame still keeps its time.
        for (auto now = end; now < due; now = WallClock::now())
            engine_.WaitBetweenFrames(Seconds(due - now).count());
    }
}

}  // namespace fox::engine
