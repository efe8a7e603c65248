/*
 * Turns linear tween progress into eased progress, one closed formula per curve. The function
 * keeps no state, so a tween can evaluate it for whichever time it has reached. Tween's Step and
 * FullStep carry their own inline copy of the OutQuad formula, so a change to that curve has to be
 * made there too.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace fox::engine {

float EaseValue(Ease ease, float t) {
    constexpr float kHalfPi = 1.57079633f;
    constexpr float kPi = 3.14159265f;
    // Both ends return exact values, so rounding in sin, cos or pow cannot leave a finished tween
    // slightly off its target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            // The second half mirrors the first: t = 0.75 gives -0.25 * -0.5 * -0.5 + 1 = 0.9375,
            // which is 1 - 4 * 0.25^3.
            return t < 0.5f ? 4.0f * t * t * t : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        // At t = 0.5 this is 2^-5, about 0.031. Near t = 0 it approaches 2^-10 rather than 0.
        case Ease::InExpo: return std::pow(2.0f, 10.0f * (t - 1.0f));
    }
    return t;
}

}  // namespace fox::engine
