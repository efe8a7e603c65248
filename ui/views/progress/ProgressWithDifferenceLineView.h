#pragma once

#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace fox::ui {

// The current fill and the gained part of a progress.
class ProgressWithDifferenceLineView : public core::View {
    FOX_CLASS(ProgressWithDifferenceLineView, "ProgressWithDifferenceLineView", core::View)
public:
    engine::Ref<engine::Image> _CurrentProgress;
    engine::Ref<engine::Image> _DeltaProgress;
};

}  // namespace fox::ui
