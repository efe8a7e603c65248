/*
 * Places, fills, shows and turns the tooltip through references that Init has to find first;
 * without them the canvas and text steps are skipped. SetToolTip puts the canvas at the object,
 * and LookAtPlayer comes after it because the direction is worked out from the canvas's position.
 */
#include "rendering/camera-rig/InteractionUI.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

namespace fox::rendering::camerarig {

void InteractionUI::Init() {
    m_canvasTransform = transform();
    m_interactableTooltip = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void InteractionUI::SetToolTip(engine::Transform* parent, const std::string& tooltip, float holdProgress) {
    engine::Transform* canvas = m_canvasTransform.get();
    if (parent && canvas) {
        canvas->set_position(parent->position());
        // Moved first, then parented: the world placement is kept, so the canvas stays on the spot
        // it was just given.
        canvas->SetParent(parent, true);
    }
    if (engine::Text* text = m_interactableTooltip.get()) text->set_text(tooltip);
    UpdateChargeProgress(holdProgress);
}

void InteractionUI::SetTooltipActiveState(bool state) {
    if (engine::Text* text = m_interactableTooltip.get()) text->gameObject()->SetActive(state);
    if (engine::Image* progress = holdProgressIMG.get()) progress->gameObject()->SetActive(state);
    if (engine::Image* background = tooltipBG.get()) background->gameObject()->SetActive(state);
}

void InteractionUI::UpdateChargeProgress(float progress) {
    if (engine::Image* image = holdProgressIMG.get()) image->set_fillAmount(progress);
}

void InteractionUI::LookAtPlayer(engine::Transform* player) {
    engine::Transform* canvas = m_canvasTransform.get();
    if (!player || !canvas) return;
    // Runs from the player to the canvas: a canvas at z 5 and a player at z 2 give (0, 0, 3).
    const engine::Vector3 sight = canvas->position() - player->position();
    // With both at one point there is no direction to look along, so the old rotation stays.
    if (sight.sqrMagnitude() == 0) return;
    canvas->set_rotation(engine::Quaternion::LookRotation(sight, engine::Vector3::up));
}

void InteractionUI::UnparentToltip() {
    if (engine::Transform* canvas = m_canvasTransform.get()) canvas->SetParent(nullptr, true);
}

bool InteractionUI::IsTooltipActive() const {
    const engine::Text* text = m_interactableTooltip.get();
    // The text stands for the whole tooltip; without a text it counts as inactive.
    return text && text->gameObject()->activeSelf();
}

}  // namespace fox::rendering::camerarig

FOX_TYPE(fox::rendering::camerarig::InteractionUI)
