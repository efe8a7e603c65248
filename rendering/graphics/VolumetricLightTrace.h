#pragma once

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace fox::rendering {

// One ray of a shaft's outline in the light's space: from Start to where it stopped, with its place
// around the outline and its length had nothing stopped it (in world units).
struct VolumetricLightTrace {
    float AngularFraction = 0.0f;
    engine::Vector3 Start;
    engine::Vector3 End;
    float RequestedMagnitude = 0.0f;

    engine::Vector3 Direction() const { return (End - Start).normalized(); }
    engine::Vector3 Position(float fraction) const {
        return engine::Vector3::Lerp(Start, End, engine::Mathf::Clamp01(fraction));
    }
    float Magnitude() const { return (End - Start).magnitude(); }
};

struct VolumetricLightData {
    // In outline order.
    std::vector<VolumetricLightTrace> LightTraces;
};

}  // namespace fox::rendering
