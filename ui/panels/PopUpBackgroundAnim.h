#pragma once

#include "core/ui/CanvasGroupFader.h"
#include "engine/core/Ref.h"
#include "ui/panels/CameraBlurEffect.h"

namespace fox::ui {

// The blurred pop-up background: the fader's approach drives the strength of the blur on the camera
// of its canvas instead of the group's alpha.
class PopUpBackgroundAnim : public core::CanvasGroupFader {
    FOX_CLASS(PopUpBackgroundAnim, "CorvidLib.UI.PopUpBackgroundAnim", core::CanvasGroupFader)
public:
    engine::Ref<CameraBlurEffect> _blur;
    float _blurCoeff = 4.0f;

    void SetPopupBackgroundState(bool state) override;
    float CurrentAlpha() const override { return _currentValue; }
    void CurrentAlpha(float value) override;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::CanvasGroupFader::RemapReferences(remap);
        remap(_blur);
    }

protected:
    void Start() override;

private:
    float _currentValue = 0.0f;
};

}  // namespace fox::ui
