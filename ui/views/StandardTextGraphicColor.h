#pragma once

#include "engine/core/Ref.h"
#include "ui/views/GraphicColor.h"
#include "ui/views/StandardTextView.h"

namespace fox::ui {

// A label whose colour comes from a palette colour.
class StandardTextGraphicColor : public StandardTextView {
    FOX_CLASS(StandardTextGraphicColor, "StandardTextGraphicColor", StandardTextView)
public:
    engine::Ref<ui::GraphicColor> GraphicColor;

    void OnValidate() override;
};

}  // namespace fox::ui
