#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

class Renderer;

// The scene's baked light probes, per client of the process: where each was baked and its lighting.
// Headless there is no tetrahedral mesh: lighting between probes is the probes blended by inverse
// squared distance, exact at a probe; with none baked it is the ambient probe (RenderSettings).
class LightProbes {
public:
    // The names of the seven per-object vectors a probe is packed into for the shaders: the first-
    // order red, green, blue, the second-order red, green, blue, and the final one.
    static constexpr std::array<std::string_view, 7> kShaderVectorNames = {"_SHAr", "_SHAg", "_SHAb", "_SHBr",
                                                                           "_SHBg", "_SHBb", "_SHC"};

    // std::invalid_argument when the two lists differ in length.
    static void SetBakedProbes(std::vector<Vector3> positions, std::vector<SphericalHarmonicsL2> probes);
    static const std::vector<Vector3>& positions();
    static const std::vector<SphericalHarmonicsL2>& bakedProbes();
    static int count();

    // The renderer is accepted as the engine's call takes it; no renderer's probe anchor changes the
    // result here.
    static void GetInterpolatedProbe(Vector3 position, const Renderer* renderer, SphericalHarmonicsL2& probe);
    // One probe and one occlusion value per position, in order; no light is shadow-masked here, so
    // every occlusion value is (1, 1, 1, 1).
    static void CalculateInterpolatedLightAndOcclusionProbes(std::span<const Vector3> positions,
                                                             std::vector<SphericalHarmonicsL2>& lightProbes,
                                                             std::vector<Vector4>& occlusionProbes);
};

}  // namespace fox::engine
