/*
 * Fires the stored interactable, if there is one, and empties the channel in either case.
 */
#include "rendering/camera-rig/InteractionData.h"

namespace fox::rendering::camerarig {

void InteractionData::Interact() {
    if (IInteractable* interactable = m_interactable.get()) interactable->OnInteract();
    ResetData();
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InteractionData)
