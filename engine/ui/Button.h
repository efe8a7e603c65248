#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "runtime/Event.h"

namespace fox::engine {

// A pressable control: a click raises onClick while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    FOX_CLASS(Button, "Engine.UI.Button", Selectable)
public:
    rt::Event<> onClick;

    void OnPointerClick(PointerEventData& /*eventData*/) override {
        if (IsInteractable()) onClick.Invoke();
    }
};

}  // namespace fox::engine
