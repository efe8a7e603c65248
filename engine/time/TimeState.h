#pragma once

#include <cstdint>

namespace fox::engine {

// The frame clock of one engine: what `Time` answers. Game time is kept in double and read out as
// float where the engine's API is float.
class TimeState {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;
    static constexpr float kDefaultMaximumDeltaTime = 0.3333333f;

    void Start(double monotonicNow);
    // Starts a frame at the given monotonic reading: counts it and computes its deltas.
    void BeginFrame(double monotonicNow);
    // Whether another fixed step is due in this frame; if so, advances fixed time by one step.
    bool NextFixedStep();
    void set_inFixedTimeStep(bool v) { in_fixed_ = v; }
    void MarkLevelLoaded() { level_load_time_ = time_; }

    // Inside a fixed step the engine answers fixed time and the fixed delta, as it does.
    double time() const { return in_fixed_ ? fixed_time_ : time_; }
    double frameTime() const { return time_; }
    double unscaledTime() const { return unscaled_time_; }
    double deltaTime() const { return in_fixed_ ? fixed_delta_ : delta_; }
    double unscaledDeltaTime() const { return in_fixed_ ? fixed_delta_ : unscaled_delta_; }
    double fixedTime() const { return fixed_time_; }
    // Real time at the last fixed step, and the real length of one step at the current scale.
    double fixedUnscaledTime() const { return fixed_unscaled_time_; }
    double fixedUnscaledDeltaTime() const {
        return time_scale_ > 0.0f ? fixed_delta_ / static_cast<double>(time_scale_) : fixed_delta_;
    }
    double timeSinceLevelLoad() const { return time() - level_load_time_; }
    float fixedDeltaTime() const { return fixed_delta_; }
    float maximumDeltaTime() const { return max_delta_; }
    float timeScale() const { return time_scale_; }
    int frameCount() const { return frame_count_; }
    const int* frameCountPtr() const { return &frame_count_; }
    bool inFixedTimeStep() const { return in_fixed_; }
    double startupMonotonic() const { return startup_; }

    // Out-of-range values are refused with false (the caller logs), as the engine refuses them.
    bool set_timeScale(float scale);
    bool set_fixedDeltaTime(float step);
    void set_maximumDeltaTime(float max);

private:
    double startup_ = 0;
    double last_frame_ = 0;
    double time_ = 0;
    double unscaled_time_ = 0;
    double delta_ = 0;
    double unscaled_delta_ = 0;
    double fixed_time_ = 0;
    double fixed_unscaled_time_ = 0;
    double level_load_time_ = 0;
    float time_scale_ = 1.0f;
    float fixed_delta_ = kDefaultFixedDeltaTime;
    float max_delta_ = kDefaultMaximumDeltaTime;
    int frame_count_ = 0;
    bool in_fixed_ = false;
};

}  // namespace fox::engine
