#pragma once

#include <cstdint>

#include "ui/views/controls/FGToggleView.h"

namespace fox::ui {

// The base of the settings' level toggles (graphics, frame rate): the level its toggle stands for.
class LevelToggle : public FGToggleView {
    FOX_CLASS(LevelToggle, "LevelToggle", FGToggleView)
public:
    std::int32_t Level = 0;
};

}  // namespace fox::ui
