#include "ui/views/progress/DeltaProgressLine.h"

namespace fox::ui {

void DeltaProgressLine::set_Progress(const ProgressLineTimeData& value) {
    _Progress = value;
    const float stat = _StatLine ? _StatLine->Progress().Value : 1.0f;
    // A stat line keeps a sliver for a stat of 0: nothing there to take a share of, so the bar stays
    // empty and the colour tells the delta's sign.
    const bool noStat = stat <= SimpleProgressLine::kEmptySliver;
    const float ratio = noStat ? 0.0f : value.Value / stat;
    ProgressController().SetProgress(-ratio, value.Duration, nullptr);
    if (auto* colour = _DeltaColorView.get()) colour->SetValue(noStat ? value.Value >= 0.0f : ratio >= 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DeltaProgressLine)
