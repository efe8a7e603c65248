#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "runtime/Object.h"

namespace fox::ui {

// The controls of one button that item widgets share: its interactable flag and its click
// listeners. A controller without a button does nothing.
class ButtonStatesController final : public rt::Object {
    FOX_CLASS(ButtonStatesController, "UI.Buttons.ButtonStatesController", rt::Object)
public:
    ButtonStatesController() = default;
    explicit ButtonStatesController(engine::Button* button) : _Button(button) {}

    engine::Button* Button() const { return _Button.get(); }

    void SetActive(bool state);
    void AddListener(std::function<void()> action);
    // Drops every click listener of the button, not only this controller's.
    void Dispose();

    engine::Ref<engine::Button> _Button;
};

}  // namespace fox::ui
