#pragma once

#include "engine/scene/Behaviour.h"

namespace fox::ui {

// The blur a camera draws over its image; headless only its strength is kept.
class CameraBlurEffect final : public engine::Behaviour {
    FOX_CLASS(CameraBlurEffect, "UI.CameraBlurEffect", engine::Behaviour)
public:
    float blurSize = 0.0f;
    int blurIterations = 1;
};

}  // namespace fox::ui
