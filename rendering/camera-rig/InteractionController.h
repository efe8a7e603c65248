#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "rendering/camera-rig/InteractionData.h"
#include "rendering/camera-rig/RigInputData.h"

namespace fox::rendering::camerarig {

// Finds the looked-at interactable with a sphere cast from the scene's first camera, keeps it in
// the interaction asset and fires it when the key is pressed, at once or once held long enough.
class InteractionController final : public engine::MonoBehaviour {
    FOX_CLASS(InteractionController, "InteractionController", engine::MonoBehaviour)
public:
    engine::Ref<InteractionInputData> interactionInputData;
    engine::Ref<InteractionData> interactionData;
    float rayDistance = 0;
    float raySphereRadius = 0;
    std::int32_t interactableLayer = -1;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(interactionInputData);
        remap(interactionData);
    }

    bool Interacting() const { return m_interacting; }
    float HoldTimer() const { return m_holdTimer; }

private:
    void CheckForInteractable(InteractionData& data);
    void CheckForInput(InteractionData& data);

    engine::Ref<engine::Camera> m_cam;
    bool m_interacting = false;
    float m_holdTimer = 0;
};

}  // namespace fox::rendering::camerarig
