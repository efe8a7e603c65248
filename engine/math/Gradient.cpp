/*
 * Blends between colour and alpha keys to give a colour for a time. SetKeys sorts both lists
 * before storing them, and Evaluate depends on that order, because the sampler scans forward and
 * stops at the first key that is not before the time. The two lists are independent, so their
 * lengths and key times may differ.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace fox::engine {

namespace {

// The keys' value at `time`: linear between the two around it, held outside them.
template <class Key, class Value, class Blend>
Value SampleGradientKeys(const std::vector<Key>& keys, float time, Value none, Value (*valueOf)(const Key&),
                         Blend blend) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return valueOf(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        // Keys at 0.2 and 0.6 sampled at 0.3 give a span of 0.4 and t = 0.25.
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return blend(valueOf(keys[i - 1]), valueOf(keys[i]), t);
    }
    return valueOf(keys.back());
}

Color GradientKeyColor(const GradientColorKey& key) {
    return key.color;
}
float GradientKeyAlpha(const GradientAlphaKey& key) {
    return key.alpha;
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Keys with equal times keep the caller's order, which gives a hard step: the shared time
    // itself yields the first of them, and later times start from the last.
    std::stable_sort(colorKeys.begin(), colorKeys.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
    color_keys_ = std::move(colorKeys);
    alpha_keys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    Color c = SampleGradientKeys(color_keys_, time, Color::white, &GradientKeyColor,
                                 [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
    // Replaces the alpha blended from the colour keys, so a colour key's own alpha has no effect.
    c.a = SampleGradientKeys(alpha_keys_, time, 1.0f, &GradientKeyAlpha,
                             [](float a, float b, float t) { return a + (b - a) * t; });
    return c;
}

}  // namespace fox::engine
