/*
 * Replaces the noise from the advanced phase; without data both keep their last values.
 */
#include "rendering/camera-rig/PerlinNoiseScroller.h"

#include "engine/math/Mathf.h"

namespace fox::rendering::camerarig {

void PerlinNoiseScroller::UpdateNoise(float deltaTime) {
    const PerlinNoiseData* data = m_data.get();
    if (!data) return;
    phase_ += deltaTime * data->frequency;
    using engine::Mathf;
    // A sample of 0.75 at amplitude 2 gives 0.5.
    noise_ = engine::Vector3(Mathf::PerlinNoise(phase_, 0) - 0.5f, Mathf::PerlinNoise(phase_, 1) - 0.5f,
                             Mathf::PerlinNoise(phase_, 2) - 0.5f) *
             data->amplitude;
}

}  // namespace fox::rendering::camerarig
