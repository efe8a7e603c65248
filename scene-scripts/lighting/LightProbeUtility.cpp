/*
 * Takes a probe, given directly or interpolated at a position, packs it into seven vectors and
 * sets them on a property block or a material. Vectors and shader ids are paired by index alone,
 * so the order in Pack and the order of the engine's name table have to stay in step.
 */
#include "scene-scripts/lighting/LightProbeUtility.h"

#include "engine/render/LightProbes.h"
#include "engine/render/Shader.h"

namespace fox::scenescripts {

std::array<engine::Vector4, 7> LightProbeUtility::Pack(const engine::SphericalHarmonicsL2& sh) {
    std::array<engine::Vector4, 7> v;
    for (std::size_t i = 0; i < 3; ++i) {
        // Each channel fills two vectors, c and 3 + c: green, with c = 1, goes into vectors 1 and
        // 4.
        const int c = static_cast<int>(i);
        v[i] = engine::Vector4(sh(c, 3), sh(c, 1), sh(c, 2), sh(c, 0) - sh(c, 6));
        v[3 + i] = engine::Vector4(sh(c, 4), sh(c, 6), 3 * sh(c, 5), sh(c, 7));
    }
    v[6] = engine::Vector4(sh(0, 8), sh(2, 8), sh(1, 8), 1);
    return v;
}

const std::array<int, 7>& LightProbeUtility::VectorIds() {
    // A local static is initialised on the first call, so the name lookups run then and later
    // calls return the same array.
    static const std::array<int, 7> ids = [] {
        std::array<int, 7> found{};
        for (std::size_t i = 0; i < found.size(); ++i)
            found[i] = engine::Shader::PropertyToID(engine::LightProbes::kShaderVectorNames[i]);
        return found;
    }();
    return ids;
}

void LightProbeUtility::SetSHCoefficients(const engine::SphericalHarmonicsL2& sh,
                                          engine::MaterialPropertyBlock& block) {
    const auto vectors = Pack(sh);
    for (std::size_t i = 0; i < vectors.size(); ++i) block.SetVector(VectorIds()[i], vectors[i]);
}

void LightProbeUtility::SetSHCoefficients(const engine::Vector3& position,
                                          engine::MaterialPropertyBlock& block) {
    engine::SphericalHarmonicsL2 sh;
    engine::LightProbes::GetInterpolatedProbe(position, nullptr, sh);
    SetSHCoefficients(sh, block);
}

void LightProbeUtility::SetSHCoefficients(const engine::Vector3& position, engine::Material& material) {
    engine::SphericalHarmonicsL2 sh;
    engine::LightProbes::GetInterpolatedProbe(position, nullptr, sh);
    // Packed here because the overload that takes coefficients writes only to a block.
    const auto vectors = Pack(sh);
    for (std::size_t i = 0; i < vectors.size(); ++i) material.SetVector(VectorIds()[i], vectors[i]);
}

}  // namespace fox::scenescripts
