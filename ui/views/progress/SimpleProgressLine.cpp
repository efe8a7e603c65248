/*
 * Starts a timed fill and leaves the overlay's change to a callback passed along with it.
 */
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::ui {

void SimpleProgressLine::OnValidate() {
    if (!_FullLineView) _FullLineView = engine::Ref<FullLineView>(GetComponentInChildren<FullLineView>(true));
}

void SimpleProgressLine::set_Progress(const ProgressLineTimeData& value) {
    ProgressLineTimeData data = value;
    // Never zero, so the line never collapses to no width.
    if (data.Value == 0.0f) data.Value = kEmptySliver;
    _Progress = data;
    // Copied to a local so that the callback captures the reference itself and not this view,
    // which need not outlive the fill.
    engine::Ref<FullLineView> overlay = _FullLineView;
    const bool full = data.Value >= 1.0f;
    ProgressController().SetProgress(data.Value, data.Duration, [overlay, full] {
        if (overlay) overlay->SetActive(full, kOverlayFade);
    });
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::SimpleProgressLine)
