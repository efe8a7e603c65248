#include "engine/tween/Tween.h"

#include <utility>

#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::engine {

Tween& Tween::SetLink(const Object* owner) {
    link_ = Ref<Object>(const_cast<Object*>(owner));
    linked_ = owner != nullptr;
    return *this;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        Finish();
    } else {
        active_ = false;
    }
    if (on_kill_) std::exchange(on_kill_, nullptr)();
}

void Tween::Restart() {
    if (reversed_) {
        std::swap(from_, to_);
        reversed_ = false;
    }
    if (initial_delay_ >= 0.0f) delay_ = initial_delay_;
    elapsed_ = 0.0f;
    next_event_ = 0;
    completed_loops_ = 0;
    complete_ = false;
    active_ = true;
    Apply(from_);
    if (!listed_ && runner_) runner_->Readd(shared_from_this());
}

void Tween::Recycle(float from, float to, float duration, Setter setter, int startFrame) {
    std::vector<Event> events = std::move(events_);
    events.clear();
    // The handle's own weak reference stays: enable_shared_from_this does not take part in assignment.
    *this = Tween(runner_, from, to, duration, std::move(setter), startFrame);
    events_ = std::move(events);
}

void Tween::Apply(float value) {
    if (linked_ && !link_) return;
    if (alpha_target_) {
        alpha_target_->set_alpha(value);
    } else if (setter_) {
        setter_(value);
    }
}

void Tween::RunEventsUpTo(float time) {
    while (next_event_ < events_.size() && events_[next_event_].time <= time) {
        const std::size_t i = next_event_++;
        if (events_[i].callback) events_[i].callback();
        if (!active_) return;  // a callback killed it
    }
}

void Tween::Finish() {
    active_ = false;
    complete_ = true;
    elapsed_ = duration_;
    ++completed_loops_;
    // A tween never reaches into its destroyed owner, not even when completed by a kill.
    Apply(to_);
    RunEventsUpTo(duration_ + 1.0f);
    next_event_ = events_.size();
    if (on_step_complete_) on_step_complete_();
    if (on_complete_) on_complete_();
}

bool Tween::Step(float dt) {
    // A fade between its first and last step with nothing to call: most of a frame of many fades.
    // It computes what the full step below does, and leaves every other case to it untouched.
    if (active_ && alpha_target_ && !has_events_ && !has_on_update_ && ease_ == Ease::OutQuad &&
        delay_ <= 0.0f && initial_delay_ >= 0.0f && duration_ > 0.0f) {
        const float elapsed = elapsed_ + dt;
        const float t = elapsed / duration_;
        if (elapsed < duration_ && t > 0.0f && t < 1.0f && (!linked_ || link_)) {
            elapsed_ = elapsed;
            alpha_target_->set_alpha(from_ + (to_ - from_) * (-t * (t - 2.0f)));
            return true;
        }
    }
    return FullStep(dt);
}

bool Tween::FullStep(float dt) {
    if (!active_) return false;
    if (linked_ && !link_) {
        active_ = false;
        if (on_kill_) std::exchange(on_kill_, nullptr)();
        return false;
    }
    if (initial_delay_ < 0.0f) initial_delay_ = delay_;
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) return true;
        dt = -delay_;  // what is left of this frame after the delay
        delay_ = 0.0f;
    }
    elapsed_ += dt;
    // Loops but the last wrap round; the time left over goes into the next loop.
    while (elapsed_ >= duration_ && (loops_ < 0 || completed_loops_ + 1 < loops_)) {
        Apply(to_);
        RunEventsUpTo(duration_);
        if (!active_) return false;
        ++completed_loops_;
        next_event_ = 0;
        if (yoyo_) {
            std::swap(from_, to_);
            reversed_ = !reversed_;
        }
        elapsed_ = duration_ > 0.0f ? elapsed_ - duration_ : 0.0f;
        if (on_step_complete_) on_step_complete_();
        if (!active_) return false;
        if (duration_ <= 0.0f) return true;  // an empty loop ends once per frame
    }
    if (elapsed_ >= duration_ && (loops_ >= 0 && completed_loops_ + 1 >= loops_)) {
        Finish();
        return false;
    }
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    // The default ease inline, as EaseValue computes it: a frame of many fades spends little else.
    const float eased =
        ease_ == Ease::OutQuad && t > 0.0f && t < 1.0f ? -t * (t - 2.0f) : EaseValue(ease_, t);
    const float x = from_ + (to_ - from_) * eased;
    if (alpha_target_) {
        alpha_target_->set_alpha(x);
    } else if (setter_) {
        setter_(x);
    }
    if (has_events_) RunEventsUpTo(elapsed_);
    if (active_ && has_on_update_) on_update_();
    return active_;
}

}  // namespace fox::engine
