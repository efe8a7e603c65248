#pragma once

namespace fox::engine {

// Easing curves of the tween scheduler; OutQuad is the default, as the tweening library's is.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo
};

// The eased fraction for a progress t in [0, 1]; 0 and 1 map to themselves.
float EaseValue(Ease ease, float t);

}  // namespace fox::engine
