#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "rendering/camera-rig/RigInputData.h"

namespace fox::rendering::camerarig {

// Reads the mouse and keys once a frame into the rig's input assets: the look and the secondary
// button, the walk axes with Shift, Space and left Control, and the interaction key E.
class InputHandler final : public engine::MonoBehaviour {
    FOX_CLASS(InputHandler, "InputHandler", engine::MonoBehaviour)
public:
    engine::Ref<CameraInputData> cameraInputData;
    engine::Ref<MovementInputData> movementInputData;
    engine::Ref<InteractionInputData> interactionInputData;

    void Start() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(cameraInputData);
        remap(movementInputData);
        remap(interactionInputData);
    }
};

}  // namespace fox::rendering::camerarig
