#include "ui/panels/DevConsolePanel.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void DevConsolePanel::AddTextToConsole(const std::string& text) {
    if (!_ConsoleText) return;
    _ConsoleText->set_text(_ConsoleText->text() + text + "\n");
}

void DevConsolePanel::ClearConsole() {
    if (_ConsoleText) _ConsoleText->set_text(std::string());
}

ButtonTextView* DevConsolePanel::CreateButton() {
    if (!_ButtonTextView) return nullptr;
    return engine::Object::Instantiate(_ButtonTextView.get(), _CommandList.get());
}

void DevConsolePanel::DestroyButton(ButtonTextView* button) {
    if (button && button->gameObject()) engine::Object::Destroy(button->gameObject());
}

void DevConsolePanel::SwitchInputState() {
    if (!_InputGroup || !_InputGroup->gameObject()) return;
    engine::GameObject* group = _InputGroup->gameObject();
    group->SetActive(!group->activeSelf());
    if (group->activeSelf()) SelectInput();
}

bool DevConsolePanel::IsConsoleActive() const {
    return _InputGroup && _InputGroup->gameObject() && _InputGroup->gameObject()->activeSelf();
}

void DevConsolePanel::Awake() {
    core::Panel::Awake();
    if (_InputGroup && _InputGroup->gameObject()) _InputGroup->gameObject()->SetActive(false);
    if (_ShowHideButton) _ShowHideButton->onClick += [this] { SwitchInputState(); };
    if (_SendButton) _SendButton->onClick += [this] { SelectInput(); };
    if (_ConsoleText) _ConsoleText->set_text(std::string());
    if (_LastCommand && _LastCommand->gameObject()) _LastCommand->gameObject()->SetActive(false);
    if (_CommandList && _CommandList->gameObject()) _CommandList->gameObject()->SetActive(false);
}

void DevConsolePanel::RemapReferences(const engine::ObjectRemap& remap) {
    core::Panel::RemapReferences(remap);
    remap(_InputField);
    remap(_SendButton);
    remap(_ShowHideButton);
    remap(_RepeatButton);
    remap(_InputGroup);
    remap(_ConsoleText);
    remap(_LastCommand);
    remap(_CommandList);
    remap(_ButtonTextView);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DevConsolePanel)
