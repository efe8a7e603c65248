/*
 * Shows a long row of data with only about as many widgets as the viewport can hold. Rebuild sizes
 * the content for the full data list and resets its horizontal offset; RefreshWidgets turns that
 * offset into a range of indices, gives widgets outside it back to the pool and pops others for
 * the gaps. The layout index of a placed widget ties it to its data entry.
 */
#include "ui/layout/FastScrollHorizontalLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace fox::ui {

int FastScrollHorizontalLayout::ColumnMaxCount() const {
    const float step = WidgetWidth() + Spacing;
    // Without a step there is no count to fit; one widget is what can be placed.
    if (step <= 0) return 1;
    // The extra column covers a row scrolled part-way, with cut widgets at both ends: a width of
    // 500 and a step of 120 give 5 + 1 = 6.
    return static_cast<int>(std::ceil(ViewportRect().width / step)) + 1;
}

void FastScrollHorizontalLayout::UpdateContentSizeDelta() {
    if (!Content) return;
    const float n = static_cast<float>(DataList.size());
    const engine::Vector2 size = Content->sizeDelta();
    const float vertical = PaddingDown + PaddingUp;
    // Three widgets of 100 with spacing 10 and side paddings of 5 need 20 + 300 + 10 = 330. The
    // max keeps an empty list from subtracting a gap.
    const float width = std::max(n - 1, 0.0f) * Spacing + n * WidgetWidth() + PaddingLeft + PaddingRight;
    // Takes off the padding of the last call before adding the current one: a height of 200 that
    // includes 20 becomes 210 when the padding is now 30.
    Content->set_sizeDelta({width, size.y - addedVerticalPadding_ + vertical});
    addedVerticalPadding_ = vertical;
}

void FastScrollHorizontalLayout::Rebuild() {
    if (!Content) return;
    UpdateContentSizeDelta();
    engine::Transform* content = Content->transform();
    const engine::Vector3 p = content->localPosition();
    content->set_localPosition({0, p.y, p.z});
    WidgetList.reserve(static_cast<size_t>(ColumnMaxCount()));
    // Forced, because a widget kept at the same index may now stand for different data.
    RefreshWidgets(true);
}

void FastScrollHorizontalLayout::FitHeight(IFastScrollLayoutWidget* widget) const {
    engine::RectTransform* rect = widget->RectTransform();
    rect->set_sizeDelta({rect->sizeDelta().x, Content->rect().height - (PaddingDown + PaddingUp)});
    rect->transform()->set_localScale({1, 1, 1});
}

void FastScrollHorizontalLayout::RefreshWidgetOnContentSizeChanged(IFastScrollLayoutWidget* widget) {
    if (Content && widget) FitHeight(widget);
}

void FastScrollHorizontalLayout::RefreshWidgets(bool force) {
    if (!Content) return;
    const int n = static_cast<int>(DataList.size());
    const float step = WidgetWidth() + Spacing;
    const float x = Content->transform()->localPosition().x;
    int first = step > 0 ? static_cast<int>(std::floor((PaddingLeft - x) / step)) : 0;
    // The upper bound is n, not n - 1, so an offset past the end or an empty list gives an empty
    // range.
    first = std::clamp(first, 0, n);
    const int last = std::min(first + ColumnMaxCount(), n);

    for (IFastScrollLayoutWidget* widget : WidgetList) {
        const int index = widget->LayoutIndex();
        if ((index < first || index >= last) && WidgetPool) WidgetPool->Push(widget);
    }
    // Relies on Push having made the widget inactive; one still active would stay listed. Erasing
    // inside the loop above would invalidate its iterator.
    std::erase_if(WidgetList, [](IFastScrollLayoutWidget* w) { return !w->IsActive(); });

    for (int i = first; i < last; ++i) {
        auto found = std::find_if(WidgetList.begin(), WidgetList.end(),
                                  [i](IFastScrollLayoutWidget* w) { return w->LayoutIndex() == i; });
        if (found == WidgetList.end()) {
            IFastScrollLayoutWidget* widget = WidgetPool ? WidgetPool->Pop() : nullptr;
            if (!widget) return;  // an empty pool places what it could
            engine::RectTransform* rect = widget->RectTransform();
            rect->transform()->SetParent(Content->transform(), false);
            FitHeight(widget);
            // With a padding of 10 and a step of 110, index 3 lands at 340.
            rect->transform()->set_localPosition({PaddingLeft + step * static_cast<float>(i), 0, 0});
            WidgetList.push_back(widget);
            widget->SetLayoutIndex(i);
            widget->Setup(DataList[static_cast<size_t>(i)]);
        } else if (force) {
            (*found)->SetLayoutIndex(i);
            (*found)->Setup(DataList[static_cast<size_t>(i)]);
        }
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FastScrollHorizontalLayout)
