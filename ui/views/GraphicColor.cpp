/*
 * Paints the object's graphic with a palette colour on waking and again on validation, where
 * nothing happens without a Color.
 */
#include "ui/views/GraphicColor.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void GraphicColor::TakeGraphic() {
    if (!_Image) _Image = engine::Ref<engine::Graphic>(GetComponent<engine::Graphic>());
}

void GraphicColor::Awake() {
    TakeGraphic();
    Refresh();
}

void GraphicColor::OnValidate() {
    if (!Color) return;
    Color->MarkDirty();
    TakeGraphic();
    Refresh();
}

void GraphicColor::Refresh() {
    if (!_Image) return;
    engine::Color c = PalleteColor::ToColor(Color);
    // Alpha is a percentage that replaces the palette's own alpha: 50 becomes 0.5.
    if (OverrideAlpha) c.a = static_cast<float>(Alpha) / 100.0f;
    _Image->set_color(c);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::GraphicColor)
