#pragma once

#include <chrono>
#include <functional>

namespace fox::engine {

class Engine;
class PacedClock;

// Runs an engine's frames at `speed` times real time with the frame step of a real-time run: each
// frame moves the clock by `step` and is due at the wall time its clock reading divided by `speed`
// gives. A frame that is early waits for its time (web requests go on meanwhile); a run that
// falls behind, because the machine cannot keep up or a frame stalled, lets the schedule slip rather
// than race to catch up, so the speed reached is what the machine allows.
class PacedRunner {
public:
    static constexpr double kDefaultStep = 1.0 / 60.0;

    PacedRunner(Engine& engine, PacedClock& clock, double speed, double step = kDefaultStep);

    // Runs frames and leaves the engine running; `keepRunning` is asked before every frame.
    void RunWhile(const std::function<bool()>& keepRunning);
    // The work of the last frame run, without the wait after it, in wall seconds.
    double lastFrameSeconds() const { return last_frame_seconds_; }
    // Wall seconds since the runner was made.
    double wallSeconds() const;
    double speed() const { return speed_; }

private:
    using WallClock = std::chrono::steady_clock;

    Engine& engine_;
    PacedClock& clock_;
    double speed_;
    double step_;
    WallClock::time_point started_ = WallClock::now();
    // The wall time at which the clock read `origin_`: frames are due from there.
    WallClock::time_point base_ = started_;
    double origin_ = 0.0;
    double last_frame_seconds_ = 0.0;
};

}  // namespace fox::engine
