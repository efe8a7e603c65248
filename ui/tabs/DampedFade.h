#pragma once

#include <functional>

#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"

namespace fox::engine {
class MonoBehaviour;
}

namespace fox::ui {

// The tab pieces' fade of an alpha towards a target: each frame a blend by unscaled frame time x
// damping (at most all the way), until within `sigma`, when the target itself is applied.
struct DampedFade {
    float TargetAlpha = 0.0f;
    float CurrentAlpha = 0.0f;
    engine::CoroutineHandle AnimationTask;

    // Stops a running fade; immediate (or on a host that cannot run routines) applies `target` at once.
    void FadeTo(engine::MonoBehaviour& host, float target, bool immediate, float damping, float sigma,
                const std::function<void(float)>& apply);

private:
    engine::Coroutine Run(float damping, float sigma, std::function<void(float)> apply);
};

}  // namespace fox::ui
