#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace fox::engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour over a normalised time: colour keys and alpha keys, each blended linearly between its
// neighbours and held beyond the first and last. Without keys it is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        SetKeys(std::move(colorKeys), std::move(alphaKeys));
    }

    const std::vector<GradientColorKey>& colorKeys() const { return color_keys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alpha_keys_; }
    // Each list sorted by time (stable).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> color_keys_;
    std::vector<GradientAlphaKey> alpha_keys_;
};

}  // namespace fox::engine
