/*
 * Moves an alpha to a target at once or over several frames: FadeTo replaces the running fade, and
 * Run hands each blended value to the caller's callback.
 */
#include "ui/tabs/DampedFade.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/Time.h"

namespace fox::ui {

void DampedFade::FadeTo(engine::MonoBehaviour& host, float target, bool immediate, float damping, float sigma,
                        const std::function<void(float)>& apply) {
    TargetAlpha = target;
    // The old routine must end before a new one starts, or both would write CurrentAlpha.
    if (AnimationTask) host.StopCoroutine(AnimationTask);
    AnimationTask = {};
    // A routine cannot start on an inactive object: such a fade ends where it was headed.
    if (immediate || !host.gameObject() || !host.gameObject()->activeInHierarchy()) {
        CurrentAlpha = target;
        apply(CurrentAlpha);
        return;
    }
    AnimationTask = host.StartCoroutine(Run(damping, sigma, apply));
}

// `apply` is taken by value because the routine outlives the FadeTo call. With 0.02 s frames and
// damping 15, a fade to 1 goes 0, 0.3, 0.51.
engine::Coroutine DampedFade::Run(float damping, float sigma, std::function<void(float)> apply) {
    while (std::fabs(TargetAlpha - CurrentAlpha) > sigma) {
        co_await engine::NextFrame{};
        CurrentAlpha =
            engine::Mathf::Lerp(CurrentAlpha, TargetAlpha, engine::Time::unscaledDeltaTime() * damping);
        apply(CurrentAlpha);
    }
    CurrentAlpha = TargetAlpha;
    apply(TargetAlpha);
}

}  // namespace fox::ui
