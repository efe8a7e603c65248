#pragma once

#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {

// Swells a button and lights its highlight while it is held down, and settles it back on release.
class AnimateButtonClick : public engine::MonoBehaviour {
    FOX_CLASS(AnimateButtonClick, "Tools.UI.AnimateButtonClick", engine::MonoBehaviour)
public:
    static constexpr float AlphaSigma = 0.001f;
    static constexpr float Damping = 25.0f;

    float MaxScale = 1.1f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void Start() override;

    float CurrentAlpha() const { return _CurrentAlpha; }

private:
    void AnimateTo(float target);
    engine::Coroutine Animation();
    void Apply(float alpha);

    float _TargetAlpha = 0.0f;
    float _CurrentAlpha = 0.0f;
    engine::Vector3 _InitialScale{1, 1, 1};
    engine::CoroutineHandle _AnimationTask;
};

}  // namespace fox::ui
