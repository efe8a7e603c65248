#pragma once

#include <functional>
#include <memory>

#include "core/frame/IUpdateProvider.h"
#include "engine/core/Ref.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"

namespace fox::core {

// A countdown on an update provider: while running, each frame takes its time off the remaining
// time and reports the remaining seconds, the remaining fraction and each new whole second, then
// the end once nothing is left. Dispose (or destruction) unsubscribes it.
class Timer final : public rt::Object, public rt::IDisposable {
    FOX_CLASS(Timer, "CorvidLib.Utils.Timer", rt::Object, rt::IDisposable)
public:
    enum class State { NULL_ = 0, IDLE = 1, RUNNING = 2 };
    using EndCallback = std::function<void()>;
    using UpdateCallback = std::function<void(float remaining, float fraction)>;
    using SecondCallback = std::function<void(int secondsLeft)>;

    // `provider` is a scene component implementing IUpdateProvider (or any IUpdateProvider that is
    // an engine object); the timer stops ticking once it is destroyed.
    Timer(IUpdateProvider* provider, float timeToRun);
    Timer(IUpdateProvider* provider, float timeToRun, EndCallback onEnd);
    Timer(IUpdateProvider* provider, float timeToRun, EndCallback onEnd, UpdateCallback onUpdate);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Replaces all three callbacks; the update and second callbacks are unset unless given.
    void SetCallbacks(EndCallback onEnd, UpdateCallback onUpdate = {}, SecondCallback onSecond = {});
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    void Run() { state_ = State::RUNNING; }
    void Stop() { state_ = State::IDLE; }
    void ResetTime();
    // Refused with a logged error while running.
    void SetNewTime(float seconds);
    void Dispose() override;

    State state() const { return state_; }
    float RemainingTime() const { return remaining_; }
    float TimeToRun() const { return time_to_run_; }

private:
    void Tick();

    IUpdateProvider* LiveProvider() const;

    IUpdateProvider* provider_;
    engine::Ref<IUpdateProvider> provider_ref_;  // liveness, when the provider is an engine object
    bool engine_bound_ = false;
    float time_to_run_;
    State state_ = State::NULL_;
    EndCallback on_end_ = [] {};
    UpdateCallback on_update_ = [](float, float) {};
    SecondCallback on_second_;
    bool unscaled_ = false;
    float remaining_ = 0.0f;
    int last_second_ = 0;
    rt::ScopedSubscription tick_;  // last: it ends before the callbacks go
};

}  // namespace fox::core
