#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/views/PictureViews.h"
#include "ui/views/progress/ProgressLine.h"
#include "ui/views/progress/SimpleProgressLine.h"

namespace fox::ui {

// A stat's change drawn against the stat's own line: a loss fills the part of the line it takes
// away, a gain leaves the bar empty; the colour says which.
class DeltaProgressLine final : public ProgressLine<ProgressLineTimeData> {
    FOX_CLASS(DeltaProgressLine, "DeltaProgressLine", core::View)
public:
    engine::Ref<SimpleProgressLine> _StatLine;
    engine::Ref<DeltaColorView> _DeltaColorView;

    void set_Progress(const ProgressLineTimeData& value) override;
    void RemapReferences(const engine::ObjectRemap& remap) override {
        ProgressLine::RemapReferences(remap);
        remap(_StatLine);
        remap(_DeltaColorView);
    }
};

}  // namespace fox::ui
