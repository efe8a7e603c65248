#pragma once

#include <vector>

#include "engine/render/SphericalHarmonicsL2.h"
#include "runtime/Object.h"

namespace fox::rendering::lightprobes {

// The stored form of one second-order spherical-harmonics probe: 27 floats, channel × 9 +
// coefficient (red 0-8, green 9-17, blue 18-26).
struct SHSerialized {
    FOX_STRUCT(SHSerialized, "Tools.Lightprobes.SHSerialized")
    static constexpr int kValues = 3 * engine::SphericalHarmonicsL2::kCoefficients;

    std::vector<float> Values;

    SHSerialized() = default;
    explicit SHSerialized(const engine::SphericalHarmonicsL2& probe);
    // Values missing from a short stored array read 0.
    engine::SphericalHarmonicsL2 ExtractSH() const;
};

}  // namespace fox::rendering::lightprobes
