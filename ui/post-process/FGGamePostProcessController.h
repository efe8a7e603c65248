#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "ui/post-process/ColorCorrectionModule.h"

namespace fox::ui {

// The post-process stack of a battle camera; its colour correction is what the health and hit
// effects write to.
class FGGamePostProcessController final : public engine::Behaviour {
    FOX_CLASS(FGGamePostProcessController, "FGGamePostProcessController", engine::Behaviour)
public:
    const std::shared_ptr<ColorCorrectionModule> ColorCorrection = std::make_shared<ColorCorrectionModule>();
};

}  // namespace fox::ui
