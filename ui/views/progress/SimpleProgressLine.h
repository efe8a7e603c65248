#pragma once

#include "ui/views/progress/FullLineView.h"
#include "ui/views/progress/ProgressLine.h"

namespace fox::ui {

// A timed fill whose "full" overlay fades in when a fill ends at 1 or more, and out below.
class SimpleProgressLine : public ProgressLine<ProgressLineTimeData> {
    FOX_CLASS(SimpleProgressLine, "SimpleProgressLine", core::View)
public:
    static constexpr float kEmptySliver = 0.00001f;
    static constexpr float kOverlayFade = 0.21f;

    engine::Ref<FullLineView> _FullLineView;

    void set_Progress(const ProgressLineTimeData& value) override;
    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ProgressLine::RemapReferences(remap);
        remap(_FullLineView);
    }
};

}  // namespace fox::ui
