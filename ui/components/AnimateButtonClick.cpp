/*
 * Eases a button between rest (0) and pressed (1). Start hooks pointer events to AnimateTo, which
 * restarts the coroutine towards the new target, and Apply turns the current value into highlight
 * alpha and scale.
 */
#include "ui/components/AnimateButtonClick.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventTrigger.h"

namespace fox::ui {

void AnimateButtonClick::Start() {
    // Taken before the first Apply, which multiplies this scale.
    _InitialScale = transform()->localScale();
    _CurrentAlpha = _TargetAlpha;
    Apply(_CurrentAlpha);
    auto* trigger = GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<AnimateButtonClick> self(this);
    trigger->Add(engine::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
        if (self) self->AnimateTo(1.0f);
    });
    trigger->Add(engine::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
        if (self) self->AnimateTo(0.0f);
    });
}

void AnimateButtonClick::AnimateTo(float target) {
    _TargetAlpha = target;
    // One coroutine writes at a time; the new one continues from the current value, so a quick
    // release does not jump.
    if (_AnimationTask) StopCoroutine(_AnimationTask);
    _AnimationTask = StartCoroutine(Animation());
}

engine::Coroutine AnimateButtonClick::Animation() {
    while (std::fabs(_TargetAlpha - _CurrentAlpha) > AlphaSigma) {
        co_await engine::NextFrame{};
        // With 0.02 s frames the factor is 0.5: half the remaining gap closes each frame.
        _CurrentAlpha = engine::Mathf::Lerp(_CurrentAlpha, _TargetAlpha, engine::Time::deltaTime() * Damping);
        Apply(_CurrentAlpha);
    }
    // The loop ends up to AlphaSigma short of the target.
    Apply(_TargetAlpha);
}

void AnimateButtonClick::Apply(float alpha) {
    if (CanvasGroup) CanvasGroup->set_alpha(alpha);
    transform()->set_localScale(_InitialScale * engine::Mathf::LerpUnclamped(1.0f, MaxScale, alpha));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::AnimateButtonClick)
