/*
 * Recolours a graphic as its control is pressed and released. Both overrides call the base first,
 * which keeps IsPressed right even when there is no graphic to colour.
 */
#include "ui/input/FeedbackViews.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void ColorFeedbackView::OnValidate() {
    _Graphic = GetComponent<engine::Graphic>();
}

void ColorFeedbackView::OnPressed(bool IsActive) {
    FeedbackBase::OnPressed(IsActive);
    if (_Graphic) _Graphic->set_color(PalleteColor::ToColor(IsActive ? _PressedColor : _DisablePressedColor));
}

void ColorFeedbackView::OnUnpressed() {
    FeedbackBase::OnUnpressed();
    if (_Graphic) _Graphic->set_color(PalleteColor::ToColor(_UnpressedColor));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FeedbackBase)
FOX_TYPE(fox::ui::ColorFeedbackView)
