#pragma once

#include <cstdint>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/LayerMask.h"

namespace fox::rendering {

// What a shaft's bake reads: the geometry that stops its rays, its depth along local z, and the fade
// towards each ray's end.
struct VolumetricLightSettings {
    engine::LayerMask Layers;
    float Length = 10.0f;
    // The rectangular opening's width (the square shaft's only).
    float StartWidth = 0.5f;
    float AttenuationDistance = 1.5f;
    // The fade by the distance from the ray's end over AttenuationDistance.
    engine::AnimationCurve AttenuationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::int32_t HeightSubdivisions = 6;
};

struct VolumetricLightRoundSettings : VolumetricLightSettings {
    float RadiusTop = 1.0f;
    float RadiusBottom = 5.0f;
    std::int32_t BaseRays = 25;
};

struct VolumetricLightSquareSettings : VolumetricLightSettings {
    float AspectRatio = 1.0f;
    // The full opening angle, in degrees.
    float Angle = 45.0f;
    std::int32_t BaseRaysPerSide = 5;
};

}  // namespace fox::rendering
