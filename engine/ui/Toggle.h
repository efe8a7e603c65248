#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace fox::engine {

// An on/off control: a click flips it; a change of state raises onValueChanged unless set without
// notice.
class Toggle : public Selectable, public IPointerClickHandler {
    FOX_CLASS(Toggle, "Engine.UI.Toggle", Selectable)
public:
    rt::Event<bool> onValueChanged;

    bool isOn() const { return is_on_; }
    void set_isOn(bool value) {
        if (value == is_on_) return;
        is_on_ = value;
        onValueChanged.Invoke(is_on_);
    }
    void SetIsOnWithoutNotify(bool value) { is_on_ = value; }

    void OnPointerClick(PointerEventData& /*eventData*/) override {
        if (IsInteractable()) set_isOn(!is_on_);
    }

private:
    bool is_on_ = true;
};

}  // namespace fox::engine
