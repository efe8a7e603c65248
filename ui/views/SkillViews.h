#pragma once

#include "core/ui/CanvasGroupView.h"

namespace fox::ui {

// The fading group of a skill widget.
class SkillCanvasGroup final : public core::CanvasGroupView {
    FOX_CLASS(SkillCanvasGroup, "SkillCanvasGroup", core::CanvasGroupView)
};

}  // namespace fox::ui
