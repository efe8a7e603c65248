#pragma once

#include "engine/core/Ref.h"
#include "engine/resources/ScriptableObject.h"
#include "rendering/camera-rig/InteractionInterfaces.h"

namespace fox::rendering::camerarig {

// The channel that holds the interactable looked at, if any.
class InteractionData final : public engine::ScriptableObject {
    FOX_CLASS(InteractionData, "InteractionData", engine::ScriptableObject)
public:
    IInteractable* Interactable() const { return m_interactable.get(); }
    void set_Interactable(IInteractable* interactable) { m_interactable = interactable; }
    bool IsEmpty() const { return !m_interactable; }
    bool IsSameInteractable(const IInteractable* candidate) const {
        return m_interactable.get() == candidate;
    }
    void ResetData() { m_interactable = nullptr; }
    // Fires the stored interactable, then lets it go.
    void Interact();

private:
    engine::Ref<IInteractable> m_interactable;
};

}  // namespace fox::rendering::camerarig
