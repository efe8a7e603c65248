#pragma once

#include "core/localization/ITextElement.h"
#include "engine/ui/Text.h"

namespace fox::ui {

// The interface framework's own text label: the engine's label properties, drawn by the toolkit.
// Localized-text components write through it.
class UIText : public engine::Text, public core::ITextElement {
    FOX_CLASS(UIText, "UI.UIText", engine::Text, core::ITextElement)
public:
    const std::string& text() const override { return engine::Text::text(); }
    void set_text(std::string value) override { engine::Text::set_text(std::move(value)); }
};

}  // namespace fox::ui
