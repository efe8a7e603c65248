#pragma once

#include <cstdint>
#include <string>

#include "ui/post-process/BlurPostProcessController.h"

namespace fox::ui {

// The menu camera's post-process stack: it starts from the scene's first vignette target and keeps
// its target when the scene's table is empty.
class FGMenuPostProcessController final : public BlurPostProcessController {
    FOX_CLASS(FGMenuPostProcessController, "FGMenuPostProcessController", BlurPostProcessController)
public:
    void SetVignetteForState(const std::string& state) override;
    std::int32_t GraphicsLevel() const { return _GraphicsLvl; }

protected:
    void ApplyGraphicsFeatures(std::int32_t level) override;
    void OnSettingsFound() override;
    bool EasesVignette() const override { return _TargetVignetteData.has_value(); }

private:
    std::int32_t _GraphicsLvl = 0;
};

}  // namespace fox::ui
