#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace fox::rendering::camerarig {

// The tooltip on a world-space canvas: a text, a background and a bar of the hold's progress,
// placed at the looked-at object and turned to the player.
class InteractionUI final : public engine::MonoBehaviour {
    FOX_CLASS(InteractionUI, "InteractionUI", engine::MonoBehaviour)
public:
    engine::Ref<engine::Image> holdProgressIMG;
    engine::Ref<engine::Image> tooltipBG;

    // Finds the canvas's transform and the text among its children.
    void Init();
    // At `parent` (when there is one, as its child, its world placement kept), with the text and
    // the hold's progress.
    void SetToolTip(engine::Transform* parent, const std::string& tooltip, float holdProgress);
    void SetTooltipActiveState(bool state);
    void UpdateChargeProgress(float progress);
    // Its face to the player, world up kept up: the canvas looks along the player's line of sight.
    void LookAtPlayer(engine::Transform* player);
    void UnparentToltip();
    bool IsTooltipActive() const;

    engine::Text* InteractableTooltip() const { return m_interactableTooltip.get(); }
    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(holdProgressIMG);
        remap(tooltipBG);
    }

private:
    engine::Ref<engine::Transform> m_canvasTransform;
    engine::Ref<engine::Text> m_interactableTooltip;
};

}  // namespace fox::rendering::camerarig
