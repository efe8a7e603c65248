/*
 * Overwrites the chosen axes of the object's local position or angles with scrolled Perlin noise
 * once a frame. Start creates the scroller; without it or the noise data LateUpdate changes
 * nothing.
 */
#include "rendering/camera-rig/CameraBreathing.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::rendering::camerarig {

void CameraBreathing::Start() {
    m_perlinNoiseScroller.emplace(data, engine::Random::Range(0.0f, 32.0f));
}

// Noise replaces the kept value and is not added to it: with only y set, kept (1, 2, 3) and noise
// (0.1, 0.2, 0.3) give (1, 0.2, 3).
engine::Vector3 CameraBreathing::Masked(engine::Vector3 kept, engine::Vector3 noise) const {
    return {x ? noise.x : kept.x, y ? noise.y : kept.y, z ? noise.z : kept.z};
}

void CameraBreathing::LateUpdate() {
    const PerlinNoiseData* settings = data.get();
    if (!settings || !m_perlinNoiseScroller) return;
    m_perlinNoiseScroller->UpdateNoise(engine::Time::deltaTime());
    const engine::Vector3 noise = m_perlinNoiseScroller->Noise();
    engine::Transform* t = transform();
    const bool position = settings->transformTarget == TransformTarget::Position ||
                          settings->transformTarget == TransformTarget::Both;
    const bool rotation = settings->transformTarget == TransformTarget::Rotation ||
                          settings->transformTarget == TransformTarget::Both;
    if (position) {
        // The transform is read afresh each frame, so what other code does to the unchosen axes
        // survives.
        m_finalPos = Masked(t->localPosition(), noise);
        t->set_localPosition(m_finalPos);
    }
    if (rotation) {
        // The same noise that serves as a distance above is taken as degrees here.
        m_finalRot = Masked(t->localRotation().eulerAngles(), noise);
        t->set_localRotation(engine::Quaternion::Euler(m_finalRot));
    }
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::CameraBreathing)
