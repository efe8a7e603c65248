#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "runtime/Event.h"

namespace fox::engine {

// An editable one-line text: the typed text, its label and placeholder, a character limit (0 is
// none) and the change and end-of-edit events. Headless, typing is a call of `set_text`.
class InputField final : public Selectable {
    FOX_CLASS(InputField, "Engine.UI.InputField", Selectable)
public:
    rt::Event<const std::string&> onValueChanged;
    rt::Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit (in UTF-8 code points); raises onValueChanged on a change and
    // shows the text in the label.
    void set_text(std::string value);
    // As set_text, without the change event.
    void SetTextWithoutNotify(std::string value);
    int characterLimit() const { return character_limit_; }
    void set_characterLimit(int limit) { character_limit_ = limit < 0 ? 0 : limit; }
    Text* textComponent() const { return text_component_.get(); }
    void set_textComponent(Text* label) { text_component_ = Ref<Text>(label); }
    Text* placeholder() const { return placeholder_.get(); }
    void set_placeholder(Text* label) { placeholder_ = Ref<Text>(label); }
    // Ends the edit: raises onEndEdit with the text.
    void DeactivateInputField() { onEndEdit.Invoke(text_); }

private:
    bool Store(std::string value);

    std::string text_;
    int character_limit_ = 0;
    Ref<Text> text_component_;
    Ref<Text> placeholder_;
};

}  // namespace fox::engine
