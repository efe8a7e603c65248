#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace fox::engine {

// Second-order spherical-harmonics lighting: nine coefficients per colour channel in the standard
// real order (constant, y, z, x, xy, yz, 3z²-1, xz, x²-y²). The coefficients are the shader's: the
// light from a direction n is their sum with those polynomials of n, no further constants.
struct SphericalHarmonicsL2 {
    static constexpr int kCoefficients = 9;

    // channel 0..2 (red, green, blue), coefficient 0..8; std::out_of_range outside.
    float operator()(int channel, int coefficient) const;
    float& operator()(int channel, int coefficient);

    // The light reaching a surface whose normal is `n` (unit length), each channel at least 0.
    Color Evaluate(Vector3 n) const;

    friend bool operator==(const SphericalHarmonicsL2&, const SphericalHarmonicsL2&) = default;

private:
    std::array<float, 3 * kCoefficients> values_{};
};

}  // namespace fox::engine
