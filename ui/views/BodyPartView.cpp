/*
 * Looks up the renderer on waking only when none is assigned, after the base class has woken.
 */
#include "ui/views/BodyPartView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void BodyPartView::Awake() {
    core::ViewsContainer::Awake();
    if (!Renderer) Renderer = gameObject()->GetComponent<engine::Renderer>();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::BodyPartView)
