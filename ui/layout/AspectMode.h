#pragma once

namespace fox::ui {

// How a ratio fitter shapes its rectangle.
enum class AspectMode {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4
};

}  // namespace fox::ui
