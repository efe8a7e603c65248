#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SphericalHarmonicsL2.h"

namespace fox::scenescripts {

// Writes a probe into the seven per-object ambient vectors the shaders read, in the order first-order
// red, green, blue, second-order red, green, blue, then the final vector.
class LightProbeUtility {
public:
    // The seven vectors of a probe s[channel, coefficient]: A = (s3, s1, s2, s0 - s6) and
    // B = (s4, s6, 3·s5, s7) per channel, C = (red 8, blue 8, green 8, 1).
    static std::array<engine::Vector4, 7> Pack(const engine::SphericalHarmonicsL2& sh);

    // The scene's probes at a world position.
    static void SetSHCoefficients(const engine::Vector3& position, engine::MaterialPropertyBlock& block);
    static void SetSHCoefficients(const engine::SphericalHarmonicsL2& sh,
                                  engine::MaterialPropertyBlock& block);
    // Onto the material, so every user of it sees them.
    static void SetSHCoefficients(const engine::Vector3& position, engine::Material& material);

    // The shader ids of the seven vectors, looked up once.
    static const std::array<int, 7>& VectorIds();
};

}  // namespace fox::scenescripts
