#pragma once

#include "core/ui/CanvasGroupView.h"
#include "core/ui/ViewsContainer.h"

namespace fox::ui {

// The fading group of a skill widget.
class SkillCanvasGroup final : public core::CanvasGroupView {
    FOX_CLASS(SkillCanvasGroup, "SkillCanvasGroup", core::CanvasGroupView)
};

// One ability widget of the item card: its fading group, description, rarity tint and icon.
class SkillWidgetView final : public core::ViewsContainer {
    FOX_CLASS(SkillWidgetView, "SkillWidgetView", core::ViewsContainer)
};

}  // namespace fox::ui
