#pragma once

#include "ui/layout/FastScrollLayout.h"

namespace fox::ui {

// The single-row horizontal layout: widgets side by side from `PaddingLeft`, `Spacing` apart.
class FastScrollHorizontalLayout : public FastScrollLayout {
    FOX_CLASS(FastScrollHorizontalLayout, "Tools.UI.FastScrollLayout.FastScrollHorizontalLayout",
              FastScrollLayout)
public:
    float Spacing = 0.0f;

    int ColumnMaxCount() const override;
    int RowMaxCount() const override { return 1; }

    void Rebuild() override;
    void RefreshWidgets(bool force) override;
    void RefreshWidgetOnContentSizeChanged(IFastScrollLayoutWidget* widget) override;
    void UpdateContentSizeDelta() override;

private:
    // Places a widget of this layout: full content height less the vertical padding, unit scale.
    void FitHeight(IFastScrollLayoutWidget* widget) const;

    // The vertical padding last added to the content's size, so a second build does not add it again.
    float addedVerticalPadding_ = 0.0f;
};

}  // namespace fox::ui
