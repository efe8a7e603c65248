/*
 * Owns the running tweens of an engine and steps them from a hook in its Update loop. Float makes
 * the tween behind each of the other factories, which then only configure it. Ended tweens stay in
 * the list until the sweep at the end of Update, which drops them and keeps unheld ones as spares
 * for Float. Callbacks may start, kill or restart tweens during a step, and the order of the steps
 * here allows for that. The Tweens functions forward to the runner of the current engine.
 */
#include "engine/tween/TweenRunner.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::engine {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it before the runner is gone.
    hook_ = engine_.AddLoopHook(PlayerLoopPoint::Update, [this] { Update(); }).id;
}

TweenRunner::~TweenRunner() {
    engine_.RemoveLoopHook(rt::Subscription{hook_});
}

std::shared_ptr<Tween> TweenRunner::Float(float from, float to, float duration, Tween::Setter setter) {
    std::shared_ptr<Tween> t;
    if (spare_.empty()) {
        t.reset(new Tween(this, from, to, duration, std::move(setter), engine_.time().frameCount()));
    } else {
        t = std::move(spare_.back());
        spare_.pop_back();
        t->Recycle(from, to, duration, std::move(setter), engine_.time().frameCount());
    }
    // Recycling resets the id to 0, so a reused tween gets a new one and an old id cannot kill it.
    t->id_ = ++last_id_;
    tweens_.push_back(t);
    return t;
}

std::shared_ptr<Tween> TweenRunner::Fade(CanvasGroup& group, float to, float duration) {
    // The start alpha is read now, not at the first step: changes to the group during a delay do
    // not move the starting point.
    std::shared_ptr<Tween> t = Float(group.alpha(), to, duration, nullptr);
    t->alpha_target_ = &group;
    t->SetLink(&group);
    return t;
}

std::shared_ptr<Tween> TweenRunner::Sequence() {
    // The duration starts at zero and grows with each AppendInterval.
    return Float(0.0f, 0.0f, 0.0f, nullptr);
}

std::shared_ptr<Tween> TweenRunner::DelayedCall(float delay, std::function<void()> callback,
                                                bool ignoreTimeScale) {
    std::shared_ptr<Tween> t = Sequence();
    // The wait is the tween's duration, not its delay, because a delay is used up once while the
    // duration counts again in each loop. Running the callback on step completion makes it fire at
    // the end of each loop.
    t->AppendInterval(delay).OnStepComplete(std::move(callback)).SetUnscaled(ignoreTimeScale);
    return t;
}

void TweenRunner::Readd(std::shared_ptr<Tween> tween) {
    tween->listed_ = true;
    // Stamped with the current frame, so a restarted tween that had left the list waits for the
    // next frame like a new one.
    tween->start_frame_ = engine_.time().frameCount();
    tweens_.push_back(std::move(tween));
}

void TweenRunner::KillAll(bool complete) {
    std::vector<std::shared_ptr<Tween>> all;
    // The list is emptied first, so tweens started by the kill callbacks land in the new list and
    // survive this call.
    all.swap(tweens_);
    for (auto& t : all) {
        // Cleared before Kill, so that a callback that restarts the tween puts it back in the
        // list.
        t->listed_ = false;
        t->Kill(complete);
    }
    // A running Update still steps the tween it was at: keep the killed ones alive until it ends.
    if (updating_) killed_.insert(killed_.end(), all.begin(), all.end());
}

bool TweenRunner::Kill(int id, bool complete) {
    for (const auto& t : tweens_) {
        if (t->id_ != id || !t->IsActive()) continue;
        // Kill may end the runner's hold on it: keep it alive through its callbacks.
        const std::shared_ptr<Tween> held = t;
        held->Kill(complete);
        // Returning at once matters: a callback may have grown the list and invalidated the loop's
        // iterators.
        return true;
    }
    return false;
}

std::size_t TweenRunner::activeCount() const {
    std::size_t n = 0;
    for (const auto& t : tweens_) n += t->IsActive() ? 1 : 0;
    return n;
}

void TweenRunner::Update() {
    if (tweens_.empty()) return;
    const int frame = engine_.time().frameCount();
    const float scaled = static_cast<float>(engine_.time().deltaTime());
    const float unscaled = static_cast<float>(engine_.time().unscaledDeltaTime());
    // Tweens started by a callback join the list and wait for the next frame. The list owns every
    // tween it holds (KillAll during a step hands them to `killed_`), so a plain pointer will do and a
    // frame costs no reference counting.
    updating_ = true;
    bool ended = false;
    // Indexed, with the size read again each time, because a step's callbacks can append to the
    // list or swap it out.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t->active_) {
            ended = true;
            continue;
        }
        // A tween made in frame 10 is passed over in frame 10 and first stepped in frame 11.
        if (t->start_frame_ >= frame) continue;
        try {
            ended |= !t->Step(t->unscaled_ ? unscaled : scaled);
        } catch (...) {
            // An exception from a callback or setter ends just this tween; the others still get
            // their step.
            t->active_ = false;
            ended = true;
            engine_.console().LogException(std::current_exception(), nullptr, "tween");
        }
    }
    updating_ = false;
    killed_.clear();
    if (!ended) return;
    std::erase_if(tweens_, [this](std::shared_ptr<Tween>& t) {
        // A tween restarted from its own completion callback reported its end but is active again,
        // so it stays.
        if (t->IsActive()) return false;
        t->listed_ = false;
        // Only the list holds it: no handle can restart or read it any more.
        if (t.use_count() == 1 && spare_.size() < kSpareTweensKept) {
            // Recycled now rather than at reuse, so the objects captured by its callbacks are
            // released. The zeros are placeholders that Float overwrites.
            t->Recycle(0.0f, 0.0f, 0.0f, nullptr, 0);
            spare_.push_back(std::move(t));
        }
        return true;
    });
}

std::shared_ptr<Tween> Tweens::Float(float from, float to, float duration, Tween::Setter setter) {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return e->tweens().Float(from, to, duration, std::move(setter));
}

namespace {
TweenRunner& CurrentRunner() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine: create a fox::engine::Engine first");
    return e->tweens();
}
}  // namespace

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup& group, float to, float duration) {
    return CurrentRunner().Fade(group, to, duration);
}

std::shared_ptr<Tween> Tweens::Sequence() {
    return CurrentRunner().Sequence();
}

std::shared_ptr<Tween> Tweens::DelayedCall(float delay, std::function<void()> callback,
                                           bool ignoreTimeScale) {
    return CurrentRunner().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

bool Tweens::Kill(int id, bool complete) {
    // Unlike the factories, which throw without an engine, a kill then simply reports that nothing
    // was found.
    Engine* e = Engine::Current();
    return e ? e->tweens().Kill(id, complete) : false;
}

}  // namespace fox::engine
