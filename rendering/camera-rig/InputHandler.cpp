/*
 * Polls mouse and keys once a frame and writes them into up to three shared data objects for other
 * components to read. An unset object is skipped. Writing in Update lets CameraController, which
 * reads in LateUpdate, see the same frame's input.
 */
#include "rendering/camera-rig/InputHandler.h"

#include "engine/input/Input.h"

namespace fox::rendering::camerarig {

void InputHandler::Start() {
    if (cameraInputData) cameraInputData->ResetInput();
    if (movementInputData) movementInputData->ResetInput();
    if (interactionInputData) interactionInputData->ResetInput();
}

void InputHandler::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (CameraInputData* camera = cameraInputData.get()) {
        camera->set_InputVectorX(Input::GetAxis("Mouse X"));
        camera->set_InputVectorY(Input::GetAxis("Mouse Y"));
        // Press and release each hold for one frame, so a reader has to look every frame.
        camera->set_ZoomClicked(Input::GetMouseButtonDown(1));
        camera->set_ZoomReleased(Input::GetMouseButtonUp(1));
    }
    if (MovementInputData* movement = movementInputData.get()) {
        // The raw axis has no smoothing, so keys give -1, 0 or 1 at once.
        movement->set_InputVectorX(Input::GetAxisRaw("Horizontal"));
        movement->set_InputVectorY(Input::GetAxisRaw("Vertical"));
        movement->set_RunClicked(Input::GetKeyDown(KeyCode::LeftShift));
        movement->set_RunReleased(Input::GetKeyUp(KeyCode::LeftShift));
        // IsRunning stays set between the press and the release. If both fall in one frame, the
        // release wins because it is tested last.
        if (movement->RunClicked()) movement->set_IsRunning(true);
        if (movement->RunReleased()) movement->set_IsRunning(false);
        movement->set_JumpClicked(Input::GetKeyDown(KeyCode::Space));
        movement->set_CrouchClicked(Input::GetKeyDown(KeyCode::LeftControl));
    }
    if (InteractionInputData* interaction = interactionInputData.get()) {
        interaction->set_InteractedClicked(Input::GetKeyDown(KeyCode::E));
        interaction->set_InteractedReleased(Input::GetKeyUp(KeyCode::E));
    }
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InputHandler)
