/*
 * Counts a time span down on a provider's update event and reports progress through callbacks. The
 * constructor subscribes Tick at once, but Tick does nothing until Run sets the state to RUNNING.
 * Stop halts the count and keeps the remaining time, so a later Run resumes it. Reaching the end
 * does not refill the time, so a repeat needs ResetTime before Run.
 */
#include "core/frame/Timer.h"

#include <cmath>

#include "core/logging/ConsoleLog.h"
#include "engine/time/Time.h"

namespace fox::core {

Timer::Timer(IUpdateProvider* provider, float timeToRun) : provider_(provider), time_to_run_(timeToRun) {
    engine_bound_ = dynamic_cast<const engine::Object*>(provider) != nullptr;
    if (engine_bound_) provider_ref_ = engine::Ref<IUpdateProvider>(provider);
    if (IUpdateProvider* p = LiveProvider()) tick_ = p->OnUpdate().Subscribe<&Timer::Tick>(this);
    ResetTime();
}

Timer::Timer(IUpdateProvider* provider, float timeToRun, EndCallback onEnd) : Timer(provider, timeToRun) {
    on_end_ = std::move(onEnd);
}

Timer::Timer(IUpdateProvider* provider, float timeToRun, EndCallback onEnd, UpdateCallback onUpdate)
    : Timer(provider, timeToRun, std::move(onEnd)) {
    on_update_ = std::move(onUpdate);
}

IUpdateProvider* Timer::LiveProvider() const {
    return engine_bound_ ? provider_ref_.get() : provider_;
}

void Timer::SetCallbacks(EndCallback onEnd, UpdateCallback onUpdate, SecondCallback onSecond) {
    on_end_ = std::move(onEnd);
    on_update_ = std::move(onUpdate);
    on_second_ = std::move(onSecond);
}

void Timer::ResetTime() {
    remaining_ = time_to_run_;
    // Rounding up counts a started second as whole: with 2.5 left this holds 3, and Tick first
    // reports 2 when the remaining time is 2.0 or less.
    last_second_ = static_cast<int>(std::ceil(remaining_));
}

void Timer::SetNewTime(float seconds) {
    if (state_ == State::RUNNING) {
        ConsoleLog::Write(LogType::Error, "You cannot set new time while timer is running");
        return;
    }
    time_to_run_ = seconds;
    ResetTime();
}

void Timer::Dispose() {
    tick_.Reset();
}

void Timer::Tick() {
    if (state_ != State::RUNNING) return;
    remaining_ -= unscaled_ ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    const int second = static_cast<int>(std::ceil(remaining_));
    // A long frame reports just the second it lands on: going from 3.2 to 1.9 reports 2 and skips
    // 3.
    if (second != last_second_ && on_second_) on_second_(second);
    last_second_ = second;
    if (on_update_) on_update_(remaining_, remaining_ / time_to_run_);
    if (remaining_ <= 0.0f) {
        // IDLE comes before the callback so that the callback can set a new time and call Run; set
        // afterwards, it would undo that restart.
        state_ = State::IDLE;
        if (on_end_) on_end_();
    }
}

}  // namespace fox::core

FOX_TYPE(fox::core::Timer)
