#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "runtime/Event.h"

namespace fox::ui {

// Tells of a finger going down on its button and coming up; losing the application's focus counts
// as coming up, so that a held button is let go.
class ButtonView : public core::View, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
    FOX_CLASS(ButtonView, "UI.Buttons.ButtonView", core::View)
public:
    engine::Ref<engine::Button> Button;
    rt::Event<> OnPress;
    rt::Event<> OnRelease;

    void OnPointerDown(engine::PointerEventData& /*eventData*/) override { OnPress.Invoke(); }
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override { OnRelease.Invoke(); }
    void OnApplicationFocus(bool focused) override {
        if (!focused) OnRelease.Invoke();
    }
    // Drops every subscriber.
    void Dispose() {
        OnPress.Clear();
        OnRelease.Clear();
    }

    void RemapReferences(const engine::ObjectRemap& remap) override {
        core::View::RemapReferences(remap);
        remap(Button);
    }
};

}  // namespace fox::ui
