#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::engine {

class Renderer;

// The scene's baked light probes, per client of the process. Headless there is no tetrahedral mesh:
// a place takes the nearest probe, and with none baked the ambient probe (RenderSettings).
class LightProbes {
public:
    struct Probe {
        Vector3 position{0, 0, 0};
        SphericalHarmonicsL2 coefficients;
    };

    // The names of the seven per-object vectors a probe is packed into for the shaders: the first-
    // order red, green, blue, the second-order red, green, blue, and the final one.
    static constexpr std::array<std::string_view, 7> kShaderVectorNames = {"_SHAr", "_SHAg", "_SHAb", "_SHBr",
                                                                           "_SHBg", "_SHBb", "_SHC"};

    static void SetBakedProbes(std::vector<Probe> probes);
    static const std::vector<Probe>& bakedProbes();
    // The renderer hint is accepted for the engine's form and not used.
    static void GetInterpolatedProbe(const Vector3& position, const Renderer* renderer,
                                     SphericalHarmonicsL2& probe);
};

}  // namespace fox::engine
