#pragma once

#include "core/ui/View.h"

namespace fox::rendering {

// Marks a part of a model that is hidden while the model is photographed for its icon.
class DisableOnPreviewRenderView final : public core::View {
    FOX_CLASS(DisableOnPreviewRenderView, "DisableOnPreviewRenderView", core::View)
};

}  // namespace fox::rendering
