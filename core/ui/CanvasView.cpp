/*
 * Takes the canvas from the view's own object; Awake does so only when none is set.
 */
#include "core/ui/CanvasView.h"

#include "engine/scene/GameObject.h"

namespace fox::core {

void CanvasView::OnValidate() {
    Canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
}

void CanvasView::Awake() {
    if (!Canvas) OnValidate();
}

}  // namespace fox::core

FOX_TYPE(fox::core::CanvasView)
