#pragma once

#include <memory>

#include "engine/time/ManualClock.h"

namespace fox::engine {

class Engine;

// Drives an engine on a ManualClock for tests: one frame of a given delta, a number of frames,
// a stretch of simulated time, or hours at the engine's largest frame.
class ManualStepper {
public:
    static constexpr double kDefaultFrame = 1.0 / 60.0;

    ManualStepper(Engine& engine, ManualClock& clock) : engine_(engine), clock_(clock) {}

    // Advances the clock by `delta` seconds and runs one frame.
    void Step(double delta = kDefaultFrame);
    void StepFrames(int frames, double delta = kDefaultFrame);
    // Frames of `delta` until `seconds` of clock time have passed (the last frame is shortened).
    void RunFor(double seconds, double delta = kDefaultFrame);
    // Like RunFor with frames as long as the engine's maximum delta, so that game time keeps up
    // with the clock in the fewest frames.
    void FastForward(double seconds);
    // Moves the clock without running frames (a device asleep): the next frame sees the gap.
    void Skip(double seconds) { clock_.Advance(seconds); }

    ManualClock& clock() { return clock_; }
    Engine& engine() { return engine_; }

private:
    Engine& engine_;
    ManualClock& clock_;
};

}  // namespace fox::engine
