#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "rendering/camera-rig/Hoverable.h"
#include "rendering/camera-rig/InteractionController.h"
#include "rendering/camera-rig/InteractionData.h"
#include "rendering/camera-rig/InteractionUI.h"
#include "rendering/camera-rig/Pickable.h"
#include "rendering/camera-rig/RigInputData.h"

namespace fox::rendering::camerarig {

// The test scenes' look-at feedback, after the controller's frame: the looked-at object's hover
// material and tooltip with the hold's progress, and carrying a pickable at the hold point from
// the key's press to its release (its body out of the simulation meanwhile).
class InteractionPresenter final : public engine::MonoBehaviour {
    FOX_CLASS(InteractionPresenter, "InteractionPresenter", engine::MonoBehaviour)
public:
    engine::Ref<InteractionData> interactionData;
    engine::Ref<InteractionInputData> interactionInputData;
    engine::Ref<PickableData> pickableData;
    engine::Ref<InteractionController> controller;
    engine::Ref<InteractionUI> interactionUI;
    engine::Ref<engine::Transform> holdPoint;
    engine::Ref<engine::Transform> player;
    std::shared_ptr<engine::Material> hoverMaterial;

    void Start() override;
    void LateUpdate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(interactionData);
        remap(interactionInputData);
        remap(pickableData);
        remap(controller);
        remap(interactionUI);
        remap(holdPoint);
        remap(player);
    }

    Hoverable* Hovered() const { return m_hovered.get(); }
    // The hold's share done on the looked-at interactable: 0 without a hold under way.
    float HoldProgress(const IInteractable* target) const;

private:
    void Hover(Hoverable* hoverable);
    void ShowTooltip(const IInteractable* target);
    void Carry(engine::Component* target);
    void Release(Pickable& carried);

    engine::Ref<Hoverable> m_hovered;
    bool m_wasKinematic = false;
};

}  // namespace fox::rendering::camerarig
