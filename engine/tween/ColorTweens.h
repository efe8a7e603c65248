#pragma once

#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/tween/TweenRunner.h"

namespace fox::engine {

// A colour tween of the current engine: the setter gets the colour between `from` and `to`, so the
// tween's ease and yoyo loops apply to the colour too.
inline std::shared_ptr<Tween> ColorTween(Color from, Color to, float duration,
                                         std::function<void(Color)> setter) {
    return Tweens::Float(0.0f, 1.0f, duration, [from, to, setter = std::move(setter)](float t) {
        setter(Color::LerpUnclamped(from, to, t));
    });
}

}  // namespace fox::engine
