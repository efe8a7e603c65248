#pragma once

#include <functional>

namespace fox::engine {

class Engine;

// Runs an engine's frames in real time for the app until it is asked to quit (or `keepRunning`
// says no).
class RealTimeRunner {
public:
    explicit RealTimeRunner(Engine& engine) : engine_(engine) {}

    // Frames per second to aim at; 0 or less runs frames back to back. The wait for the next frame
    // ends early when a web request finishes (Engine::WaitBetweenFrames).
    void set_targetFrameRate(int fps) { target_fps_ = fps; }
    int targetFrameRate() const { return target_fps_; }
    // The work of the last frame run, without the wait after it.
    double lastFrameSeconds() const { return last_frame_seconds_; }

    // Runs frames and leaves the engine running, for a host with more to do in it afterwards;
    // `keepRunning` is asked before every frame.
    void RunWhile(const std::function<bool()>& keepRunning);
    // Runs frames, then shuts the engine down.
    void Run(const std::function<bool()>& keepRunning = {});

private:
    Engine& engine_;
    int target_fps_ = 60;
    double last_frame_seconds_ = 0.0;
};

}  // namespace fox::engine
