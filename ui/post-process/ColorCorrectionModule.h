#pragma once

#include "runtime/Object.h"

namespace fox::ui {

// The final colour pass of a battle camera as the screen effects drive it: the chromatic aberration
// and the desaturation it applies when the camera renders (0 none, 1 full).
class ColorCorrectionModule final : public rt::Object {
    FOX_CLASS(ColorCorrectionModule, "ColorCorrectionModule", rt::Object)
public:
    float Aberration = 0.0f;
    float Desaturation = 0.0f;
};

}  // namespace fox::ui
