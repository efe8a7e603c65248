#pragma once

#include "engine/scene/GameObject.h"

namespace fox::menu::tutorial {

class TutorialExtensions {
public:
    // Lifts an interface element above a dimming overlay: a canvas of its own sorted at `sortingOrder`,
    // with a raycaster when `enableControl` so it stays clickable. Without `highlight` the canvas and
    // raycaster go.
    static void HighlightUIElement(engine::GameObject& object, bool highlight, bool enableControl = true,
                                   int sortingOrder = 1150);
};

}  // namespace fox::menu::tutorial
