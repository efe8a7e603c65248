#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace fox::engine {

class Engine;

// The tweens of one engine, stepped after Update and the routines. A tween made during a frame
// takes its first step in the next one.
class TweenRunner {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    std::shared_ptr<Tween> Float(float from, float to, float duration, Tween::Setter setter);
    // Fades the group's alpha from its current value; linked to the group.
    std::shared_ptr<Tween> Fade(CanvasGroup& group, float to, float duration);
    // A tween without a value, to be filled with intervals and callbacks.
    std::shared_ptr<Tween> Sequence();
    // Calls `callback` after `delay` seconds (unscaled unless `ignoreTimeScale` is false); with
    // SetLoops(-1) every `delay` seconds until killed.
    std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> callback,
                                       bool ignoreTimeScale = true);
    // Kills every tween; with `complete` each jumps to its end first.
    void KillAll(bool complete = false);
    // Kills the listed tween of that id (see Tween::id); false when none is running.
    bool Kill(int id, bool complete = false);
    std::size_t activeCount() const;

    void Update();

private:
    friend class Tween;
    void Readd(std::shared_ptr<Tween> tween);

    Engine& engine_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> killed_;
    // Ended tweens nobody held, for the next ones: bots start a sequence at every reload or crouch.
    static constexpr std::size_t kSpareTweensKept = 64;
    std::vector<std::shared_ptr<Tween>> spare_;
    bool updating_ = false;
    std::uint64_t hook_ = 0;
    int last_id_ = 0;
};

// The current engine's tweens, as game code starts them.
class Tweens {
public:
    static std::shared_ptr<Tween> Float(float from, float to, float duration, Tween::Setter setter);
    static std::shared_ptr<Tween> Fade(CanvasGroup& group, float to, float duration);
    static std::shared_ptr<Tween> Sequence();
    static std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> callback,
                                              bool ignoreTimeScale = true);
    // The current engine's tween of that id; nothing without an engine.
    static bool Kill(int id, bool complete = false);
};

}  // namespace fox::engine
