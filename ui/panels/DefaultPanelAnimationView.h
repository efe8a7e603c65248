#pragma once

#include "ui/panels/FadingPanelAnimationView.h"

namespace fox::ui {

// Fades its canvas group towards the target exponentially, at rate `Damping` per second (scaled
// time), never by less than Epsylon a frame.
class DefaultPanelAnimationView : public FadingPanelAnimationView {
    FOX_CLASS(DefaultPanelAnimationView, "UI.DefaultPanelAnimationView", FadingPanelAnimationView)
public:
    float Damping = 7.0f;

    void SetState(float state) override;
    float TargetFraction() const { return _TargetFraction; }
    bool IsAnimating() const { return _AnimationRoutine.running(); }

protected:
    engine::Coroutine UpdateFractionTask() override;
};

}  // namespace fox::ui
