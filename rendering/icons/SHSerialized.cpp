/*
 * Flattens a probe into one float array and rebuilds it, both directions sharing one index
 * function so that their layouts cannot drift apart.
 */
#include "rendering/icons/SHSerialized.h"

namespace fox::rendering::lightprobes {

namespace {
constexpr int kCoefficients = engine::SphericalHarmonicsL2::kCoefficients;

// Channel-major, as the probe's values are stored.
std::size_t ShValueIndex(int channel, int coefficient) {
    // Channel 1, coefficient 4 gives 1 × 9 + 4 = 13.
    return static_cast<std::size_t>(channel) * kCoefficients + static_cast<std::size_t>(coefficient);
}
}  // namespace

SHSerialized::SHSerialized(const engine::SphericalHarmonicsL2& probe) : Values(kValues) {
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < kCoefficients; ++k) Values[ShValueIndex(c, k)] = probe(c, k);
}

engine::SphericalHarmonicsL2 SHSerialized::ExtractSH() const {
    engine::SphericalHarmonicsL2 probe;
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < kCoefficients; ++k) {
            const std::size_t i = ShValueIndex(c, k);
            // A default-constructed record has no values, so every read is skipped; entries past
            // the 27th are never reached.
            if (i < Values.size()) probe(c, k) = Values[i];
        }
    }
    return probe;
}

}  // namespace fox::rendering::lightprobes

FOX_TYPE(fox::rendering::lightprobes::SHSerialized)
