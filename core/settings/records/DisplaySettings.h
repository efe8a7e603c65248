#pragma once

#include "core/settings/Settings.h"
#include "core/settings/TuningFields.h"
#include "engine/math/Color.h"

namespace fox::core {

// The colour the rendering blurs the background with.
class DisplaySettings final : public Settings {
    FOX_CLASS(DisplaySettings, "Settings.Display.DisplaySettings", Settings)
public:
    engine::Color BlurColor{0, 0, 0, 0};
    FOX_TUNING_ASSET(DisplaySettings, FOX_TUNING_FIELD(BlurColor))
};

}  // namespace fox::core
