/*
 * Stores 27 lighting coefficients in one flat array, channel after channel, and sums them against
 * nine polynomials of a direction to get a colour.
 */
#include "engine/render/SphericalHarmonicsL2.h"

#include <algorithm>
#include <stdexcept>

namespace fox::engine {

namespace {
std::size_t IndexOf(int channel, int coefficient) {
    if (channel < 0 || channel > 2 || coefficient < 0 || coefficient >= SphericalHarmonicsL2::kCoefficients)
        throw std::out_of_range("Invalid SH index");
    // Channel 2, coefficient 4 lands at 2 * 9 + 4 = 22. Without the range check, coefficient 9 of
    // channel 0 would read channel 1's first value.
    return static_cast<std::size_t>(channel) * SphericalHarmonicsL2::kCoefficients +
           static_cast<std::size_t>(coefficient);
}
}  // namespace

float SphericalHarmonicsL2::operator()(int channel, int coefficient) const {
    return values_[IndexOf(channel, coefficient)];
}

float& SphericalHarmonicsL2::operator()(int channel, int coefficient) {
    return values_[IndexOf(channel, coefficient)];
}

Color SphericalHarmonicsL2::Evaluate(Vector3 n) const {
    const float basis[kCoefficients] = {
        1.0f, n.y, n.z, n.x, n.x * n.y, n.y * n.z, 3.0f * n.z * n.z - 1.0f, n.x * n.z, n.x * n.x - n.y * n.y};
    float rgb[3];
    for (int c = 0; c < 3; ++c) {
        float sum = 0;
        for (int k = 0; k < kCoefficients; ++k) sum += values_[IndexOf(c, k)] * basis[k];
        // A sum can fall below zero for some directions; there is no upper limit.
        rgb[c] = std::max(sum, 0.0f);
    }
    return {rgb[0], rgb[1], rgb[2], 1.0f};
}

}  // namespace fox::engine
