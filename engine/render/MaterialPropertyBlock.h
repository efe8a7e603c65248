#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

// Per-renderer values drawn on top of its materials without copying them. Headless it carries the
// light probes a renderer lit by custom-provided probes uses (the first one: one renderer is one
// instance) and vector properties by property id.
class MaterialPropertyBlock {
public:
    void CopySHCoefficientArraysFrom(std::span<const SphericalHarmonicsL2> lightProbes) {
        sh_.assign(lightProbes.begin(), lightProbes.end());
    }
    const std::vector<SphericalHarmonicsL2>& shCoefficients() const { return sh_; }
    void SetVector(int nameID, const Vector4& value) { vectors_[nameID] = value; }
    // A vector never set reads as (0, 0, 0, 0).
    Vector4 GetVector(int nameID) const {
        auto it = vectors_.find(nameID);
        return it == vectors_.end() ? Vector4() : it->second;
    }
    bool isEmpty() const { return sh_.empty() && vectors_.empty(); }
    void Clear() {
        sh_.clear();
        vectors_.clear();
    }

private:
    std::vector<SphericalHarmonicsL2> sh_;
    std::map<int, Vector4> vectors_;
};

}  // namespace fox::engine
