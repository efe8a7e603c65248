#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "rendering/camera-rig/PerlinNoiseScroller.h"
#include "rendering/camera-rig/RigSettings.h"

namespace fox::rendering::camerarig {

// Breathing on its own transform: Perlin noise on the chosen axes of its local position, its local
// angles or both; the other axes stay where the scene put them.
class CameraBreathing final : public engine::MonoBehaviour {
    FOX_CLASS(CameraBreathing, "CameraBreathing", engine::MonoBehaviour)
public:
    engine::Ref<PerlinNoiseData> data;
    bool x = true;
    bool y = true;
    bool z = true;

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(data); }

    const PerlinNoiseScroller* Scroller() const {
        return m_perlinNoiseScroller ? &*m_perlinNoiseScroller : nullptr;
    }

private:
    engine::Vector3 Masked(engine::Vector3 kept, engine::Vector3 noise) const;

    std::optional<PerlinNoiseScroller> m_perlinNoiseScroller;
    engine::Vector3 m_finalRot{0, 0, 0};
    engine::Vector3 m_finalPos{0, 0, 0};
};

}  // namespace fox::rendering::camerarig
