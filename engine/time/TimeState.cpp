#include "engine/time/TimeState.h"

#include <algorithm>
#include <cmath>

namespace fox::engine {

void TimeState::Start(double monotonicNow) {
    startup_ = monotonicNow;
    last_frame_ = monotonicNow;
}

void TimeState::BeginFrame(double monotonicNow) {
    ++frame_count_;
    double real = std::max(0.0, monotonicNow - last_frame_);
    last_frame_ = monotonicNow;
    unscaled_delta_ = real;
    unscaled_time_ += real;
    // The maximum delta bounds how far game time, and with it the fixed-step catch-up, can move in
    // one frame after a stall.
    delta_ = std::min(real, static_cast<double>(max_delta_)) * static_cast<double>(time_scale_);
    time_ += delta_;
}

bool TimeState::NextFixedStep() {
    // Tolerance for the rounding of many added float steps.
    const double step = static_cast<double>(fixed_delta_);
    if (fixed_time_ + step > time_ + 1e-7) return false;
    fixed_time_ += step;
    // The step stands for a moment inside this frame: as far back in real time as its game time
    // lies behind the frame's.
    const double behind = time_scale_ > 0.0f ? (time_ - fixed_time_) / static_cast<double>(time_scale_) : 0.0;
    fixed_unscaled_time_ = std::max(0.0, unscaled_time_ - behind);
    return true;
}

bool TimeState::set_timeScale(float scale) {
    if (!(scale >= 0.0f && scale <= 100.0f)) return false;
    time_scale_ = scale;
    return true;
}

bool TimeState::set_fixedDeltaTime(float step) {
    if (!(step >= 0.0001f) || !std::isfinite(step)) return false;
    fixed_delta_ = step;
    if (max_delta_ < fixed_delta_) max_delta_ = fixed_delta_;
    return true;
}

void TimeState::set_maximumDeltaTime(float max) {
    if (!std::isfinite(max)) return;
    max_delta_ = std::max(max, fixed_delta_);
}

}  // namespace fox::engine
