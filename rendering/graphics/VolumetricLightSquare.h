#pragma once

#include <array>
#include <vector>

#include "rendering/graphics/VolumetricLight.h"

namespace fox::rendering {

// A rectangular shaft: a StartWidth opening widening by Angle over Length, its rays spread along the
// four sides (AspectRatio × BaseRaysPerSide rounded half to even on the bottom and top ones,
// BaseRaysPerSide on the others), a side's far corner being the next side's first ray.
class VolumetricLightSquare final : public VolumetricLight {
    FOX_CLASS(VolumetricLightSquare, "Tools.Rendering.VolumetricLights.VolumetricLightSquare",
              VolumetricLight)
public:
    VolumetricLightSquareSettings Settings;

protected:
    const VolumetricLightSettings& BaseSettings() const override { return Settings; }
    std::vector<VolumetricLightTrace> CastRays() override;
    // The place around the outline: 0 at the bottom left corner, a quarter a corner.
    float RingU(const VolumetricLightTrace& trace) const override { return trace.AngularFraction; }

private:
    void BuildCornerTraces();

    VolumetricLightTrace _TraceBL, _TraceBR, _TraceTR, _TraceTL;
    // The opening's and the far end's half extents (x, y).
    std::array<float, 2> _StartRect{}, _EndRect{};
    // The corners in outline order: BL, BR, TR, TL.
    const VolumetricLightTrace& _Edges(std::size_t i) const;
};

}  // namespace fox::rendering
