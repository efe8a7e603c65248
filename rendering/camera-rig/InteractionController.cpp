/*
 * Turns the looked-at object and the key into one interaction. Update first lets the sphere cast
 * settle the target in the shared interaction asset and only then reads the key, so a press can
 * act on a target found in the same frame. The press state and the hold timer are kept here
 * between frames, not in the asset.
 */
#include "rendering/camera-rig/InteractionController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "rendering/camera-rig/InteractableBase.h"

namespace fox::rendering::camerarig {

void InteractionController::Start() {
    m_cam = engine::Object::FindObjectOfType<engine::Camera>();
}

void InteractionController::Update() {
    InteractionData* data = interactionData.get();
    if (!data) return;
    CheckForInteractable(*data);
    if (!data->IsEmpty()) CheckForInput(*data);
}

void InteractionController::CheckForInteractable(InteractionData& data) {
    const engine::Camera* camera = m_cam.get();
    if (!camera) return;
    const engine::Transform* eye = camera->transform();
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(eye->position(), raySphereRadius, eye->forward(), hit, rayDistance,
                                     interactableLayer)) {
        // Looking away pauses a hold: the timer and the pressed state stay.
        data.ResetData();
        return;
    }
    auto* interactable =
        hit.collider ? hit.collider->gameObject()->GetComponent<InteractableBase>() : nullptr;
    if (interactable && !data.IsSameInteractable(interactable)) data.set_Interactable(interactable);
}

void InteractionController::CheckForInput(InteractionData& data) {
    const InteractionInputData* input = interactionInputData.get();
    if (input && input->InteractedClicked()) {
        m_interacting = true;
        m_holdTimer = 0;
    }
    // Checked after the press, so a press and a release in one frame fire nothing.
    if (input && input->InteractedReleased()) {
        m_interacting = false;
        m_holdTimer = 0;
        return;
    }
    // Update calls this only with a filled channel, hence no null check.
    IInteractable* interactable = data.Interactable();
    if (!m_interacting || !interactable->IsInteractable()) return;
    if (interactable->HoldInteract()) {
        // The press frame counts too: with a duration of 1 and frames of 0.25 s the timer reads
        // 0.25, 0.5, 0.75, 1, and the fourth frame fires.
        m_holdTimer += engine::Time::deltaTime();
        if (m_holdTimer < interactable->HoldDuration()) return;
    }
    data.Interact();
    // One press fires once; the next interaction needs a new click.
    m_interacting = false;
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InteractionController)
