/*
 * Tweens a bar's x scale from where it stands to a clamped target; the timed overload keeps its
 * tween so that the next timed call can finish it first.
 */
#include "ui/views/progress/ProgressLineController.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace fox::ui {

std::shared_ptr<engine::Tween> ProgressLineController::Fill(float value, float time) {
    engine::Ref<engine::RectTransform> rect = _Transform;
    const float from = rect->transform()->localScale().x;
    auto tween = engine::Tweens::Float(from, value, time, [rect](float x) {
        if (!rect) return;
        engine::Vector3 s = rect->transform()->localScale();
        s.x = x;
        rect->transform()->set_localScale(s);
    });
    tween->SetLink(rect.get());
    return tween;
}

void ProgressLineController::SetProgress(float value) {
    if (!_Transform) return;
    Fill(engine::Mathf::Clamp01(value), 0.5f);
}

void ProgressLineController::SetProgress(float value, float time, std::function<void()> onFull) {
    if (_tween) {
        // Moved out before Kill completes it: a completion callback that calls SetProgress again
        // must find `_tween` empty.
        std::shared_ptr<engine::Tween> running = std::move(_tween);
        running->Kill(true);
    }
    if (!_Transform) return;
    value = engine::Mathf::Clamp01(value);
    if (std::fabs(time) < 0.001f) {
        // Sets y and z to 1 as well, whereas Fill leaves them as they are.
        _Transform->transform()->set_localScale({value, 1, 1});
        return;
    }
    _tween = Fill(value, time);
    if (onFull) _tween->OnComplete(std::move(onFull));
}

}  // namespace fox::ui
