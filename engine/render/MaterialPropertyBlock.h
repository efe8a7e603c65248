#pragma once

#include <span>
#include <vector>

#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

// Per-renderer values drawn on top of its materials without copying them. Headless it carries the
// light probes a renderer lit by custom-provided probes uses (the first one: one renderer is one
// instance).
class MaterialPropertyBlock {
public:
    void CopySHCoefficientArraysFrom(std::span<const SphericalHarmonicsL2> lightProbes) {
        sh_.assign(lightProbes.begin(), lightProbes.end());
    }
    const std::vector<SphericalHarmonicsL2>& shCoefficients() const { return sh_; }
    bool isEmpty() const { return sh_.empty(); }
    void Clear() { sh_.clear(); }

private:
    std::vector<SphericalHarmonicsL2> sh_;
};

}  // namespace fox::engine
