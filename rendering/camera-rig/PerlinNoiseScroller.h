#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "rendering/camera-rig/RigSettings.h"

namespace fox::rendering::camerarig {

// Walks along the engine's Perlin noise: three rows of it sampled at one phase, centred on zero.
class PerlinNoiseScroller {
public:
    PerlinNoiseScroller(const engine::Ref<PerlinNoiseData>& data, float phase)
        : m_data(data), phase_(phase) {}

    // Moves the phase on by the frame's time at the data's frequency; nothing without data.
    void UpdateNoise(float deltaTime);
    engine::Vector3 Noise() const { return noise_; }
    float Phase() const { return phase_; }

private:
    engine::Ref<PerlinNoiseData> m_data;
    float phase_ = 0;
    engine::Vector3 noise_{0, 0, 0};
};

}  // namespace fox::rendering::camerarig
