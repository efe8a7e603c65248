/*
 * Casts evenly spaced rays between two circles, storing each ray's angle in radians as its
 * AngularFraction, which RingU scales to the range 0 to 1.
 */
#include "rendering/graphics/VolumetricLightRound.h"

#include <cmath>

namespace fox::rendering {

namespace {

constexpr float kShaftFullTurn = 6.2831855f;

}  // namespace

std::vector<VolumetricLightTrace> VolumetricLightRound::CastRays() {
    std::vector<VolumetricLightTrace> traces;
    for (std::int32_t i = 0; i < Settings.BaseRays; ++i) {
        // With 25 rays the step is 14.4 degrees and the last ray stands at 345.6, so the first is
        // not repeated. Zero rays give an empty list, at which Bake stops.
        const float theta = kShaftFullTurn / static_cast<float>(Settings.BaseRays) * static_cast<float>(i);
        const float c = std::cos(theta), s = std::sin(theta);
        traces.push_back(CastTrace({c * Settings.RadiusTop, s * Settings.RadiusTop, 0.0f},
                                   {c * Settings.RadiusBottom, s * Settings.RadiusBottom, Settings.Length},
                                   theta));
    }
    return traces;
}

float VolumetricLightRound::RingU(const VolumetricLightTrace& trace) const {
    return trace.AngularFraction / kShaftFullTurn;
}

}  // namespace fox::rendering

FOX_TYPE(fox::rendering::VolumetricLightRound)
