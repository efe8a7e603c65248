/*
 * Picks the view's graphic anew on each validation, replacing one already set, even with null when
 * none is found.
 */
#include "ui/views/GraphicsView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void GraphicsView::OnValidate() {
    engine::Graphic* graphic = GetComponent<engine::Graphic>();
    if (!graphic) graphic = GetComponentInChildren<engine::Graphic>(true);
    _graphic = engine::Ref<engine::Graphic>(graphic);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GraphicsView)
FOX_TYPE(fox::ui::ItemRarityGraphicsView)
