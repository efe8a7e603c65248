#pragma once

#include <vector>

#include "rendering/graphics/VolumetricLight.h"

namespace fox::rendering {

// A round shaft: BaseRays rays from the top circle to the bottom one, Length below it.
class VolumetricLightRound final : public VolumetricLight {
    FOX_CLASS(VolumetricLightRound, "Tools.Rendering.VolumetricLights.VolumetricLightRound", VolumetricLight)
public:
    VolumetricLightRoundSettings Settings;

protected:
    const VolumetricLightSettings& BaseSettings() const override { return Settings; }
    std::vector<VolumetricLightTrace> CastRays() override;
    // The ray's angle over a full turn.
    float RingU(const VolumetricLightTrace& trace) const override;
};

}  // namespace fox::rendering
