/*
 * Carries a toggle's state in and out, applying `_Inverted` both ways so that callers see only the
 * logical value.
 */
#include "ui/views/controls/FGToggleView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void FGToggleView::OnValidate() {
    // An assigned toggle is kept; the search includes inactive children.
    if (!_Toggle) _Toggle = engine::Ref<engine::Toggle>(GetComponentInChildren<engine::Toggle>(true));
}

void FGToggleView::Awake() {
    if (!_Toggle) OnValidate();
    if (!_Toggle) return;
    engine::Ref<FGToggleView> self(this);
    _Toggle->onValueChanged.Add([self](bool state) {
        if (self) self->OnToggleClicked.Invoke(self->_Inverted ? !state : state);
    });
}

void FGToggleView::SetValue(bool value, bool needNotify) {
    if (!_Toggle) return;
    // Inverted, true switches the toggle off, and Awake's handler reports that off state as true.
    const bool state = _Inverted ? !value : value;
    if (needNotify) {
        _Toggle->set_isOn(state);
    } else {
        _Toggle->SetIsOnWithoutNotify(state);
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FGToggleView)
