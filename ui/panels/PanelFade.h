#pragma once

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

namespace fox::ui::panel_fade {

// What the fading panel views share: the step towards a target and how a fraction shows.

inline float MoveTowards(float current, float target, float step) {
    return current < target ? std::min(target, current + step) : std::max(target, current - step);
}

// Alpha = the fraction clamped to 0..1; ray casts are blocked above the threshold.
inline void Apply(engine::CanvasGroup* group, float fraction, float blockRaycastThreshold) {
    if (group == nullptr) return;
    group->set_alpha(std::clamp(fraction, 0.0f, 1.0f));
    group->set_blocksRaycasts(fraction > blockRaycastThreshold);
}

}  // namespace fox::ui::panel_fade
