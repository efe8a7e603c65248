/*
 * Each scroll value change marks the image's vertices dirty; with no scroll view above it, only
 * Start does.
 */
#include "ui/background/ScrollRectBlurUpdater.h"

namespace fox::ui {

void ScrollRectBlurUpdater::Awake() {
    if (auto* scroll = GetComponentInParent<engine::ScrollRect>(true))
        _moved = scroll->onValueChanged.Subscribe([this](engine::Vector2) { Refresh(); });
}

void ScrollRectBlurUpdater::OnDestroy() {
    _moved.Reset();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ScrollRectBlurUpdater)
