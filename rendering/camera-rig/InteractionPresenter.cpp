/*
 * Shows the player what the interaction channel holds. Each LateUpdate resolves the stored
 * interactable to its component and passes it through hover, tooltip and carrying, in that order,
 * because the tooltip step reads the Hoverable that the hover step has just stored. The carried
 * item sits in a channel of its own, so carrying goes on when nothing is looked at.
 */
#include "rendering/camera-rig/InteractionPresenter.h"

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering::camerarig {

void InteractionPresenter::Start() {
    if (InteractionUI* ui = interactionUI.get()) {
        ui->Init();
        ui->SetTooltipActiveState(false);
    }
}

void InteractionPresenter::LateUpdate() {
    IInteractable* target = interactionData ? interactionData->Interactable() : nullptr;
    // The hover and carry steps look up other components on the object, which the interface can't
    // do; the cast gives null for an empty target.
    auto* component = dynamic_cast<engine::Component*>(target);
    Hover(component ? component->GetComponent<Hoverable>() : nullptr);
    ShowTooltip(target);
    Carry(component);
}

void InteractionPresenter::Hover(Hoverable* hoverable) {
    // Still the same object, or still none: start and end run on a change only, not every frame.
    if (hoverable == m_hovered.get()) return;
    if (Hoverable* previous = m_hovered.get()) previous->OnHoverEnd();
    if (hoverable) hoverable->OnHoverStart(hoverMaterial);
    m_hovered = hoverable;
}

float InteractionPresenter::HoldProgress(const IInteractable* target) const {
    const InteractionController* interaction = controller.get();
    if (!target || !target->HoldInteract() || !interaction || !interaction->Interacting()) return 0;
    const float duration = target->HoldDuration();
    // A timer of 0.5 over a duration of 2 gives 0.25; a zero duration counts as done instead of
    // being divided by.
    return duration > 0 ? engine::Mathf::Clamp01(interaction->HoldTimer() / duration) : 1;
}

void InteractionPresenter::ShowTooltip(const IInteractable* target) {
    InteractionUI* ui = interactionUI.get();
    if (!ui) return;
    const Hoverable* hovered = m_hovered.get();
    if (hovered && !hovered->Tooltip().empty()) {
        ui->SetToolTip(hovered->TooltipTransform(), hovered->Tooltip(), HoldProgress(target));
        ui->SetTooltipActiveState(true);
        ui->LookAtPlayer(player.get());
    } else if (ui->IsTooltipActive()) {
        ui->SetTooltipActiveState(false);
        ui->UnparentToltip();
    }
}

void InteractionPresenter::Carry(engine::Component* target) {
    PickableData* carrying = pickableData.get();
    const InteractionInputData* input = interactionInputData.get();
    if (!carrying || !input) return;
    auto* carried = dynamic_cast<Pickable*>(carrying->PickableItem());
    if (!carried) {
        // A pickup needs the press in this very frame; turning to a pickable with the key already
        // down starts none.
        carried = input->InteractedClicked() && target ? target->GetComponent<Pickable>() : nullptr;
        if (!carried) return;
        carrying->set_PickableItem(carried);
        carried->Picked = true;
        // Without a body the object is simply carried.
        if (engine::Rigidbody* body = carried->Rigid()) {
            // Kept for Release, so a body that was kinematic before the pickup is kinematic again
            // after it.
            m_wasKinematic = body->isKinematic();
            body->set_isKinematic(true);
        }
        carrying->Pick();
    } else if (input->InteractedReleased()) {
        Release(*carried);
        return;
    }
    if (const engine::Transform* point = holdPoint.get())
        carried->transform()->set_position(point->position());
    // Reached in the pickup frame too, so OnPickUp is followed by OnHold at once.
    carrying->Hold();
}

void InteractionPresenter::Release(Pickable& carried) {
    if (engine::Rigidbody* body = carried.Rigid()) {
        body->set_isKinematic(m_wasKinematic);
        body->set_velocity({0, 0, 0});
    }
    carried.Picked = false;
    // Must come before the reset: the channel passes the call on to its stored item, and an
    // emptied one would reach nobody.
    pickableData->Release();
    pickableData->ResetData();
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InteractionPresenter)
