#include "ui/views/progress/DeltaProgressLine.h"

namespace fox::ui {

void DeltaProgressLine::set_Progress(const ProgressLineTimeData& value) {
    _Progress = value;
    const float stat = _StatLine ? _StatLine->Progress().Value : 1.0f;
    const float ratio = value.Value / stat;
    ProgressController().SetProgress(-ratio, value.Duration, nullptr);
    if (auto* colour = _DeltaColorView.get()) colour->SetValue(ratio >= 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DeltaProgressLine)
