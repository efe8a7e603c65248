#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// A fading view with a fade duration of its own, used when a request asks for -1.
class AdjustableCanvasGroupView : public core::CanvasGroupView {
    FOX_CLASS(AdjustableCanvasGroupView, "AdjustableCanvasGroupView", core::CanvasGroupView)
public:
    static constexpr float OwnDuration = -1.0f;
    float _FadeDuration = 0.3f;

    // The group's interactable flags always follow the request, never the final alpha.
    void SetActive(bool isActive, float fadeDuration, std::function<void()> onEnd = {},
                   bool setOffInteractableOnZero = false) override {
        (void)setOffInteractableOnZero;
        core::CanvasGroupView::SetActive(isActive, fadeDuration == OwnDuration ? _FadeDuration : fadeDuration,
                                         std::move(onEnd), false);
    }
};

}  // namespace fox::ui
