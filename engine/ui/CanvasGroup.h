#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::engine {

// Fades and blocks a subtree of the interface together: headless only its flags are kept.
class CanvasGroup final : public Behaviour {
    FOX_CLASS(CanvasGroup, "Engine.CanvasGroup", Behaviour)
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1], as the engine clamps it.
    void set_alpha(float value) { alpha_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocks_raycasts_; }
    void set_blocksRaycasts(bool value) { blocks_raycasts_ = value; }
    bool ignoreParentGroups() const { return ignore_parent_groups_; }
    void set_ignoreParentGroups(bool value) { ignore_parent_groups_ = value; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocks_raycasts_ = true;
    bool ignore_parent_groups_ = false;
};

}  // namespace fox::engine
