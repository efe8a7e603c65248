#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

class Renderer;

// The scene's baked light probes, per client of the process: where each was baked and its lighting.
// Lighting between them is the probes blended by inverse squared distance, exact at a probe.
class LightProbes {
public:
    // std::invalid_argument when the two lists differ in length.
    static void SetBakedProbes(std::vector<Vector3> positions, std::vector<SphericalHarmonicsL2> probes);
    static const std::vector<Vector3>& positions();
    static const std::vector<SphericalHarmonicsL2>& bakedProbes();
    static int count();

    // All-zero lighting while the scene has no probes. The renderer is accepted as the engine's call
    // takes it; no renderer's probe anchor changes the result here.
    static void GetInterpolatedProbe(Vector3 position, const Renderer* renderer, SphericalHarmonicsL2& probe);
    // One probe and one occlusion value per position, in order; no light is shadow-masked here, so
    // every occlusion value is (1, 1, 1, 1).
    static void CalculateInterpolatedLightAndOcclusionProbes(std::span<const Vector3> positions,
                                                             std::vector<SphericalHarmonicsL2>& lightProbes,
                                                             std::vector<Vector4>& occlusionProbes);
};

}  // namespace fox::engine
