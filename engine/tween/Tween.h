#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace fox::engine {

class TweenRunner;

// One running tween of a float from a start to an end value over a duration, stepped once per
// frame by its engine's TweenRunner. The handle stays valid after the tween ends; it then only
// reports that it is no longer active. Settings return the tween for chaining.
class Tween {
public:
    using Setter = std::function<void(float)>;

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Seconds to wait before the first step.
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // Runs on unscaled (real frame) time instead of game time.
    Tween& SetUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    // Killed without completing when this engine object is destroyed, so the setter never reaches
    // into a destroyed object.
    Tween& SetLink(const Object* owner);
    Tween& OnComplete(std::function<void()> callback) {
        on_complete_ = std::move(callback);
        return *this;
    }

    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }

    // Stops the tween. With `complete` it first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);

private:
    friend class TweenRunner;
    Tween(float from, float to, float duration, Setter setter, int startFrame)
        : from_(from), to_(to), duration_(duration), setter_(std::move(setter)), start_frame_(startFrame) {}
    // One frame of `dt` seconds; false once the tween is over.
    bool Step(float dt);
    void Finish();

    float from_;
    float to_;
    float duration_;
    Setter setter_;
    std::function<void()> on_complete_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    bool unscaled_ = false;
    bool linked_ = false;
    Ref<Object> link_;
    int start_frame_;
    bool active_ = true;
    bool complete_ = false;
};

}  // namespace fox::engine
