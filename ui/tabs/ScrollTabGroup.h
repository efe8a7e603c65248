#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/records/ShopTabType.h"
#include "ui/tabs/TabGroup.h"

namespace fox::ui {

// A tab group over a horizontal scroll view whose content is a row of tab pages: selecting a tab
// scrolls to its page (at once or smoothly), scrolling by hand selects the active tab whose page is
// nearest, and touching the list stops a smooth scroll.
class ScrollTabGroup : public TabGroup, public engine::IInitializePotentialDragHandler {
    FOX_CLASS(ScrollTabGroup, "Foxglove.UI.ScrollTabGroup", TabGroup)
public:
    // Where in the viewport a selected page is placed: 0 left edge, 0.5 centre, 1 right edge.
    float ViewportPivot = 0.5f;
    float TabHorizontalPixelOffset = 0.0f;
    // Each mapping's page as a horizontal normalised scroll position; absent until first computed.
    std::optional<std::vector<float>> NormalizedPositions;
    float ScrollAnimationDamping = 1.5f;

    // The owner calls it whenever the pages may have moved, and before any tab is selected.
    void OnRecalculateNomalizedPositions();
    void SetSelectedTab(int tabIndex, bool immediate) override;
    // The first mapping whose content carries the type; nothing when none does.
    void SetSelectedTab(shared::ShopTabType shopTabType, bool immediate);
    void SetFirstActiveTabSelected();

    bool ScrollingToTarget() const { return _ScrollToTarget; }
    float TargetScrollFraction() const { return _TargetScrollFraction; }

    void Update() override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

protected:
    void Initialize() override;

private:
    float GetTabNormalizedPosition(const TabContent& content) const;
    void ScrollToTab(int tabIndex, bool immediate);
    void OnScrollRectValueChanged(engine::Vector2 position);

    engine::Ref<engine::ScrollRect> _ScrollRect;
    float _TargetScrollFraction = 0.0f;
    bool _ScrollToTarget = false;
    rt::ScopedSubscription valueChanged_;
};

}  // namespace fox::ui
