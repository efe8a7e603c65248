/*
 * Lays out the four corner rays of a widening rectangle, then casts rays interpolated between
 * neighbouring corners, in outline order. CastRays rebuilds the corners first, because the sides
 * are read from those members and they would otherwise keep the values of earlier settings.
 */
#include "rendering/graphics/VolumetricLightSquare.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::rendering {

using engine::Mathf;
using engine::Vector3;

void VolumetricLightSquare::BuildCornerTraces() {
    const float hw = Settings.StartWidth * 0.5f;
    const float hh = hw * Settings.AspectRatio * 0.5f;
    // How much wider the far end is than the opening. With the defaults it is (0.25 + 10 * tan
    // 22.5°) / 0.25, about 17.6, so the far half width is about 4.39. StartWidth must not be zero,
    // as hw is the divisor.
    const float k = (hw + Settings.Length * std::tan(Settings.Angle * 0.5f * Mathf::Deg2Rad)) / hw;
    const float ew = hw * k, eh = hh * k;
    _StartRect = {hw, hh};
    _EndRect = {ew, eh};
    const float requested = (Vector3(hw, hh, 0.0f) - Vector3(ew, eh, Settings.Length)).magnitude();
    const auto corner = [&](float x, float y, float fraction) {
        VolumetricLightTrace trace;
        trace.Start = {x * hw, y * hh, 0.0f};
        trace.End = {x * ew, y * eh, Settings.Length};
        trace.AngularFraction = fraction;
        trace.RequestedMagnitude = requested;
        return trace;
    };
    _TraceBL = corner(-1.0f, -1.0f, 0.0f);
    _TraceBR = corner(1.0f, -1.0f, 0.25f);
    _TraceTR = corner(1.0f, 1.0f, 0.5f);
    _TraceTL = corner(-1.0f, 1.0f, 0.75f);
}

const VolumetricLightTrace& VolumetricLightSquare::_Edges(std::size_t i) const {
    // The wrap lets the last side ask for corner 4 and get the first one back.
    switch (i % 4) {
        case 0: return _TraceBL;
        case 1: return _TraceBR;
        case 2: return _TraceTR;
        default: return _TraceTL;
    }
}

std::vector<VolumetricLightTrace> VolumetricLightSquare::CastRays() {
    BuildCornerTraces();
    const std::int32_t wide =
        Mathf::RoundToInt(Settings.AspectRatio * static_cast<float>(Settings.BaseRaysPerSide));
    std::vector<VolumetricLightTrace> traces;
    for (std::size_t side = 0; side < 4; ++side) {
        const VolumetricLightTrace& from = _Edges(side);
        const VolumetricLightTrace& to = _Edges(side + 1);
        // The last side closes the outline at a whole turn.
        const float toFraction = side == 3 ? 1.0f : to.AngularFraction;
        // With 5 rays per side, an aspect ratio of 1 gives 20 rays in all; 1.5 gives 8 + 5 + 8 + 5
        // = 26. A side whose count is 0 adds none, and the division below is not reached.
        const std::int32_t count = side % 2 == 0 ? wide : Settings.BaseRaysPerSide;
        for (std::int32_t j = 0; j < count; ++j) {
            // Stops short of 1, so a corner is not cast twice: 5 rays stand at 0, 0.2, 0.4, 0.6
            // and 0.8.
            const float t = static_cast<float>(j) / static_cast<float>(count);
            traces.push_back(CastTrace(Vector3::LerpUnclamped(from.Start, to.Start, t),
                                       Vector3::LerpUnclamped(from.End, to.End, t),
                                       Mathf::LerpUnclamped(from.AngularFraction, toFraction, t)));
        }
    }
    return traces;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::VolumetricLightSquare)
