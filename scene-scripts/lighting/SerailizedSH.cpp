/*
 * Converts between the engine's probe and a flat array of floats, leaving the layout to
 * SHSerialized in both directions.
 */
#include "scene-scripts/lighting/SerailizedSH.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "rendering/icons/SHSerialized.h"

namespace fox::scenescripts {

void SerailizedSH::Set(const engine::SphericalHarmonicsL2& sh) {
    LightCoeffs = rendering::lightprobes::SHSerialized(sh).Values;
}

std::optional<engine::SphericalHarmonicsL2> SerailizedSH::Get() const {
    // The array is a public vector and can have any length, so it is checked before the
    // conversion: 26 floats log an error and give no probe.
    if (LightCoeffs.size() != kValues) {
        core::ConsoleLog::LogError("SerailizedSH holds " + std::to_string(LightCoeffs.size()) +
                                   " coefficients instead of 27");
        return std::nullopt;
    }
    rendering::lightprobes::SHSerialized stored;
    stored.Values = LightCoeffs;
    return stored.ExtractSH();
}

}  // namespace fox::scenescripts

FOX_TYPE(fox::scenescripts::SerailizedSH)
FOX_TYPE(fox::scenescripts::LigthprobeContainer)
