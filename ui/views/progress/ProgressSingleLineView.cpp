/*
 * Draws one value twice: its whole part picks the colour, while the bar itself is full from 1
 * upwards.
 */
#include "ui/views/progress/ProgressSingleLineView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace fox::ui {

void ProgressSingleLineView::set_Progress(const ProgressLineData& value) {
    _Progress = value;
    if (_Image && !_PalleteColors.empty()) {
        const long last = static_cast<long>(_PalleteColors.size()) - 1;
        // With three colours, 1.4 picks index 1, 7 picks 2 and -0.5 picks 0.
        const long level = std::clamp(static_cast<long>(std::floor(value.Value)), 0L, last);
        _Image->set_color(PalleteColor::ToColor(_PalleteColors[static_cast<std::size_t>(level)]));
    }
    ProgressController().SetProgress(engine::Mathf::Clamp01(value.Value));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ProgressSingleLineView)
