#pragma once

#include "engine/ui/Graphic.h"

namespace fox::ui {

// A graphic that draws nothing yet takes its place in the layout and catches pointer events.
class VoidGraphic final : public engine::Graphic {
    FOX_CLASS(VoidGraphic, "VoidGraphic", engine::Graphic)
};

}  // namespace fox::ui
