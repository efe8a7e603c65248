#pragma once

#include <string>

#include "ui/post-process/BlurPostProcessController.h"

namespace fox::ui {

// A battle camera's post-process stack; its colour correction is also what the health and hit
// effects write to. Without the settings services it still renders, with no backdrop substitute.
class FGGamePostProcessController final : public BlurPostProcessController {
    FOX_CLASS(FGGamePostProcessController, "FGGamePostProcessController", BlurPostProcessController)
public:
    // Without scene settings nothing changes; an empty table leaves no target.
    void SetVignetteForState(const std::string& state) override;

protected:
    bool EasesVignette() const override { return _PostProcessSettings && _TargetVignetteData; }
};

}  // namespace fox::ui
