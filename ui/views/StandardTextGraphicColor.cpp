/*
 * Adds the colour component of the same object to the label lookup inherited from
 * StandardTextView.
 */
#include "ui/views/StandardTextGraphicColor.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void StandardTextGraphicColor::OnValidate() {
    StandardTextView::OnValidate();
    // Unlike the label, this is looked up anew on each call and replaces whatever was assigned.
    GraphicColor = engine::Ref<ui::GraphicColor>(GetComponent<ui::GraphicColor>());
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::StandardTextGraphicColor)
