#pragma once

#include <algorithm>

#include "engine/scene/MonoBehaviour.h"
#include "rendering/camera-rig/InteractionInterfaces.h"

namespace fox::rendering::camerarig {

// An object the interaction controller fires: at the press, or once the key has been held
// `holdDuration` seconds (a negative duration counts as none).
class InteractableBase : public engine::MonoBehaviour, public IInteractable {
    FOX_CLASS(InteractableBase, "InteractableBase", engine::MonoBehaviour, IInteractable)
public:
    bool holdInteract = true;
    float holdDuration = 1;
    bool multipleUse = false;
    bool isInteractable = true;

    float HoldDuration() const override { return std::max(holdDuration, 0.0f); }
    bool HoldInteract() const override { return holdInteract; }
    bool MultipleUse() const override { return multipleUse; }
    bool IsInteractable() const override { return isInteractable; }
    // Logs "INTERACTED: " and the object's name.
    void OnInteract() override;
};

// An interactable that goes once used.
class DestroyInteractable final : public InteractableBase {
    FOX_CLASS(DestroyInteractable, "DestroyInteractable", InteractableBase)
public:
    void OnInteract() override;
};

}  // namespace fox::rendering::camerarig
