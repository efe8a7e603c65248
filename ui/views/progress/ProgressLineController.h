#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace fox::ui {

// Fills a progress bar by scaling its rectangle along x between 0 and 1.
class ProgressLineController {
public:
    explicit ProgressLineController(engine::RectTransform* rect) : _Transform(rect) {}

    // To `value` (clamped to [0, 1]) over 0.5 seconds.
    void SetProgress(float value);
    // Completes a fill this started before; below 1 ms the scale is set at once and `onFull` is not
    // called, else the fill runs over `time` seconds and `onFull` (may be empty) runs at its end.
    void SetProgress(float value, float time, std::function<void()> onFull);

private:
    std::shared_ptr<engine::Tween> Fill(float value, float time);

    engine::Ref<engine::RectTransform> _Transform;
    std::shared_ptr<engine::Tween> _tween;
};

}  // namespace fox::ui
