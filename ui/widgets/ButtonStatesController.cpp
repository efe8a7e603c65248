/*
 * Forwards each call to the wrapped button, looking the reference up anew every time, so a missing
 * button or an empty listener is skipped.
 */
#include "ui/widgets/ButtonStatesController.h"

namespace fox::ui {

void ButtonStatesController::SetActive(bool state) {
    if (auto* button = _Button.get()) button->set_interactable(state);
}

void ButtonStatesController::AddListener(std::function<void()> action) {
    if (auto* button = _Button.get(); button && action) button->onClick.Add(std::move(action));
}

void ButtonStatesController::Dispose() {
    if (auto* button = _Button.get()) button->onClick.Clear();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ButtonStatesController)
