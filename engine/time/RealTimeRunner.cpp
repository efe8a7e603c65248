/*
 * Runs frames back to back on the engine's own clock and hands what is left of each frame's budget
 * to the engine's wait.
 */
#include "engine/time/RealTimeRunner.h"

#include "engine/core/Engine.h"

namespace fox::engine {

void RealTimeRunner::RunWhile(const std::function<bool()>& keepRunning) {
    while (!engine_.quitRequested() && !engine_.isShutDown() && (!keepRunning || keepRunning())) {
        const double start = engine_.clock().MonotonicSeconds();
        engine_.RunFrame();
        last_frame_seconds_ = engine_.clock().MonotonicSeconds() - start;
        if (target_fps_ > 0) {
            const double budget = 1.0 / target_fps_;
            // At 60 fps the budget is about 16.7 ms: a 10 ms frame leaves 6.7 ms to wait, a 20 ms
            // frame none, and the overrun is not taken from the next frame.
            const double left = budget - (engine_.clock().MonotonicSeconds() - start);
            if (left > 0) engine_.WaitBetweenFrames(left);
        }
    }
}

void RealTimeRunner::Run(const std::function<bool()>& keepRunning) {
    RunWhile(keepRunning);
    engine_.Shutdown();
}

}  // namespace fox::engine
