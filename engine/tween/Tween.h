#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace fox::engine {

class CanvasGroup;
class TweenRunner;

// One running tween of a float from a start to an end value over a duration, stepped once per
// frame by its engine's TweenRunner. The handle stays valid after the tween ends; it then only
// reports that it is no longer active. Settings return the tween for chaining. A sequence is a tween
// without a value: its duration is the sum of its intervals, and its callbacks run when the time
// reaches their place.
// Aligned to a cache line: what a step reads then fills the first two lines (see the fields).
class alignas(64) Tween : public std::enable_shared_from_this<Tween> {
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
    // After every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback) {
        on_update_ = std::move(callback);
        has_on_update_ = static_cast<bool>(on_update_);
        return *this;
    }
    // At the end of every loop, the last one included (before OnComplete).
    Tween& OnStepComplete(std::function<void()> callback) {
        on_step_complete_ = std::move(callback);
        return *this;
    }
    // When the tween is killed (completing or not) or its linked owner is destroyed; not when it
    // simply runs out.
    Tween& OnKill(std::function<void()> callback) {
        on_kill_ = std::move(callback);
        return *this;
    }
    // Plays `loops` times; -1 repeats until killed.
    Tween& SetLoops(int loops) {
        loops_ = loops;
        return *this;
    }
    // With yoyo loops every other loop runs back from the end to the start.
    enum class LoopType { Restart, Yoyo };
    Tween& SetLoops(int loops, LoopType type) {
        loops_ = loops;
        yoyo_ = type == LoopType::Yoyo;
        return *this;
    }
    // Sequences: a wait of `seconds`, and a callback at the time reached so far.
    Tween& AppendInterval(float seconds) {
        duration_ += seconds;
        return *this;
    }
    Tween& AppendCallback(std::function<void()> callback) {
        events_.push_back({duration_, std::move(callback)});
        has_events_ = true;
        return *this;
    }

    bool IsActive() const { return active_; }
    bool IsComplete() const { return complete_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }

    int completedLoops() const { return completed_loops_; }
    // Unique among the tweens of its engine's run, for a kill by id (TweenRunner::Kill).
    int id() const { return id_; }

    // Stops the tween. With `complete` it first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);
    // Plays again from the start (its delay included), even after it ended or was killed.
    void Restart();

private:
    friend class TweenRunner;
    Tween(TweenRunner* runner, float from, float to, float duration, Setter setter, int startFrame)
        : start_frame_(startFrame),
          from_(from),
          to_(to),
          duration_(duration),
          setter_(std::move(setter)),
          runner_(runner) {}
    // Back to a new tween's state, its events' room kept: the runner serves a later tween from an
    // ended one nobody holds, and lets go of what its callbacks hold at once.
    void Recycle(float from, float to, float duration, Setter setter, int startFrame);
    // One frame of `dt` seconds; false once the tween is over.
    bool Step(float dt);
    bool FullStep(float dt);
    void Finish();
    // Writes a value, unless the tween is linked to a destroyed owner.
    void Apply(float value);
    void RunEventsUpTo(float time);

    struct Event {
        float time;
        std::function<void()> callback;
    };

    // What a step reads comes first, together, up to the setter: a frame of many tweens then reads two
    // cache lines of each.
    bool active_ = true;
    bool complete_ = false;
    bool unscaled_ = false;
    bool linked_ = false;
    bool listed_ = true;  // in the runner's list
    bool has_events_ = false;
    bool has_on_update_ = false;
    Ease ease_ = Ease::OutQuad;
    int start_frame_;
    float from_;
    float to_;
    float duration_;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    float initial_delay_ = -1.0f;  // the delay as set, for Restart (-1: not yet started)
    int loops_ = 1;
    int completed_loops_ = 0;
    Ref<Object> link_;
    Setter setter_;
    CanvasGroup* alpha_target_ = nullptr;  // a fade writes the group's alpha in place of a setter
    std::size_t next_event_ = 0;
    std::vector<Event> events_;
    std::function<void()> on_update_;
    TweenRunner* runner_;
    std::function<void()> on_complete_;
    std::function<void()> on_step_complete_;
    std::function<void()> on_kill_;
    bool yoyo_ = false;
    bool reversed_ = false;  // a yoyo loop on its way back
    int id_ = 0;
};

}  // namespace fox::engine
