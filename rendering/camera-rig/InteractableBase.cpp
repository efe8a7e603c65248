/*
 * Carries out an interaction by logging the object's name; the destroying variant runs that base
 * step first, while the object is there to be named, then removes it.
 */
#include "rendering/camera-rig/InteractableBase.h"

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering::camerarig {

void InteractableBase::OnInteract() {
    core::ConsoleLog::Log("INTERACTED: " + gameObject()->name());
}

void DestroyInteractable::OnInteract() {
    InteractableBase::OnInteract();
    Destroy(gameObject());
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InteractableBase)
FOX_TYPE(fox::rendering::camerarig::DestroyInteractable)
