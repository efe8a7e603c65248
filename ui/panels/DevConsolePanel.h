#pragma once

#include <string>

#include "core/ui/Panel.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ButtonSmallViews.h"

namespace fox::ui {

// The developer console's panel on the global canvas: the output text, the input line with its send,
// show/hide and repeat buttons, the last command's button and the quick buttons of recent commands.
class DevConsolePanel final : public core::Panel {
    FOX_CLASS(DevConsolePanel, "DevConsolePanel", core::Panel)
public:
    engine::Ref<engine::InputField> _InputField;
    engine::Ref<engine::Button> _SendButton;
    engine::Ref<engine::Button> _ShowHideButton;
    engine::Ref<engine::Button> _RepeatButton;
    // Holds the input and the buttons: the console is active while it is shown.
    engine::Ref<engine::RectTransform> _InputGroup;
    engine::Ref<engine::Text> _ConsoleText;
    // Shows the last command; its click shows or hides the quick buttons.
    engine::Ref<ButtonTextView> _LastCommand;
    engine::Ref<engine::Transform> _CommandList;
    // The template of one quick button.
    engine::Ref<ButtonTextView> _ButtonTextView;

    // Appends the text and a line feed to the output.
    void AddTextToConsole(const std::string& text);
    void ClearConsole();
    // A new quick button in the command list.
    ButtonTextView* CreateButton();
    void DestroyButton(ButtonTextView* button);
    // Shows the input group when hidden (ready for typing), hides it when shown.
    void SwitchInputState();
    bool IsConsoleActive() const;
    // Whether the input field was last made ready for typing (headless, what a selected field means).
    bool InputSelected() const { return inputSelected_; }

    // Makes the panel's parts under its object: the output, the input group with its buttons, the last
    // command and the quick buttons' list, and the quick button's template (kept inactive).
    void BuildContent();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    void SelectInput() { inputSelected_ = true; }

    bool inputSelected_ = false;
};

}  // namespace fox::ui
