#include "engine/tween/Tween.h"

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
}

void Tween::Finish() {
    active_ = false;
    complete_ = true;
    elapsed_ = duration_;
    if (setter_) setter_(to_);
    if (on_complete_) on_complete_();
}

bool Tween::Step(float dt) {
    if (!active_) return false;
    if (linked_ && !link_) {
        active_ = false;
        return false;
    }
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) return true;
        dt = -delay_;  // what is left of this frame after the delay
        delay_ = 0.0f;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        Finish();
        return false;
    }
    const float x = from_ + (to_ - from_) * EaseValue(ease_, elapsed_ / duration_);
    if (setter_) setter_(x);
    return active_;
}

}  // namespace fox::engine
