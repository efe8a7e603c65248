#include "ui/panels/DevConsolePanel.h"

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace fox::ui {
namespace {

template <class T>
T* DevConsolePart(engine::GameObject& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent.transform())->AddComponent<T>();
}

ButtonTextView* DevConsoleTextButton(engine::GameObject& parent, const std::string& name) {
    auto* view = DevConsolePart<ButtonTextView>(parent, name);
    view->Button = engine::Ref<engine::Button>(view->gameObject()->AddComponent<engine::Button>());
    view->ButtonText = engine::Ref<engine::Text>(DevConsolePart<engine::Text>(*view->gameObject(), "Text"));
    return view;
}

}  // namespace

void DevConsolePanel::BuildContent() {
    engine::GameObject& root = *gameObject();
    if (!_CanvasGroup)
        _CanvasGroup = engine::Ref<engine::CanvasGroup>(root.AddComponent<engine::CanvasGroup>());
    _ConsoleText = engine::Ref<engine::Text>(DevConsolePart<engine::Text>(root, "ConsoleText"));
    auto* group = DevConsolePart<engine::RectTransform>(root, "InputGroup");
    _InputGroup = engine::Ref<engine::RectTransform>(group);
    engine::GameObject& inputs = *group->gameObject();
    auto* input = DevConsolePart<engine::InputField>(inputs, "InputField");
    input->set_textComponent(DevConsolePart<engine::Text>(*input->gameObject(), "Text"));
    _InputField = engine::Ref<engine::InputField>(input);
    _SendButton = engine::Ref<engine::Button>(DevConsolePart<engine::Button>(inputs, "SendButton"));
    _RepeatButton = engine::Ref<engine::Button>(DevConsolePart<engine::Button>(inputs, "RepeatButton"));
    _RepeatButton->gameObject()->SetActive(false);
    _LastCommand = engine::Ref<ButtonTextView>(DevConsoleTextButton(inputs, "LastCommand"));
    _CommandList = engine::Ref<engine::Transform>(
        engine::GameObject::Create("CommandList", inputs.transform())->transform());
    auto* quick = DevConsoleTextButton(root, "CommandButton");
    quick->gameObject()->SetActive(false);
    _ButtonTextView = engine::Ref<ButtonTextView>(quick);
    _ShowHideButton = engine::Ref<engine::Button>(DevConsolePart<engine::Button>(root, "ShowHideButton"));
}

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
