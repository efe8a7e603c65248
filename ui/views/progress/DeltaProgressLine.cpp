#include "ui/views/progress/DeltaProgressLine.h"

namespace fox::ui {

void DeltaProgressLine::set_Progress(const ProgressLineTimeData& value) {
    _Progress = value;
    const float stat = _StatLine ? _StatLine->Progress().Value : 1.0f;
    // A stat of nothing has no share to take away: the bar stays empty and the colour tells the sign.
    const float ratio = stat != 0.0f ? value.Value / stat : 0.0f;
    ProgressController().SetProgress(-ratio, value.Duration, nullptr);
    if (auto* colour = _DeltaColorView.get())
        colour->SetValue(stat != 0.0f ? ratio >= 0.0f : value.Value >= 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DeltaProgressLine)
