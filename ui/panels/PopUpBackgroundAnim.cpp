/*
 * Finds or adds a blur component on the camera of the root canvas, switched off at first, then
 * steers it from the fader's state and value. Without a canvas or camera _blur stays empty and
 * only the value is kept.
 */
#include "ui/panels/PopUpBackgroundAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace fox::ui {

void PopUpBackgroundAnim::Start() {
    engine::Canvas* canvas = transform()->root()->gameObject()->GetComponent<engine::Canvas>();
    engine::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (camera == nullptr) return;
    CameraBlurEffect* blur = camera->GetComponent<CameraBlurEffect>();
    if (blur == nullptr) blur = camera->gameObject()->AddComponent<CameraBlurEffect>();
    _blur = engine::Ref<CameraBlurEffect>(blur);
    blur->set_enabled(false);
}

void PopUpBackgroundAnim::SetPopupBackgroundState(bool state) {
    core::CanvasGroupFader::SetPopupBackgroundState(state);
    if (_blur) _blur->set_enabled(state);
}

void PopUpBackgroundAnim::CurrentAlpha(float value) {
    _currentValue = value;
    if (!_blur) return;
    // With a coefficient of 4, a value of 0.5 gives size 4 in one iteration; just above it the
    // size drops to about 2 but runs twice, reaching 4 again at 1.0.
    if (value > 0.5f) {
        _blur->blurSize = _blurCoeff * value;
        _blur->blurIterations = 2;
    } else {
        _blur->blurSize = 2.0f * value * _blurCoeff;
        _blur->blurIterations = 1;
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::PopUpBackgroundAnim)
