#pragma once

#include "engine/ui/Text.h"

namespace fox::ui {

// The interface framework's own text label: the engine's label properties, drawn by the toolkit.
class UIText : public engine::Text {
    FOX_CLASS(UIText, "UI.UIText", engine::Text)
};

}  // namespace fox::ui
