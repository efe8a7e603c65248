/*
 * Keeps a row of pages and its tabs in step in both directions. Selecting a tab goes through the
 * base group and then ScrollToTab, which jumps or leaves a target for Update to approach.
 * Scrolling by hand goes through OnScrollRectValueChanged, which selects the nearest page.
 * _ScrollToTarget decides which side leads: while it is set, scroll changes leave the selection
 * alone, so pages passed on the way are not selected. Until NormalizedPositions is computed,
 * neither direction has an effect on the other.
 */
#include "ui/tabs/ScrollTabGroup.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::ui {

void ScrollTabGroup::Initialize() {
    _ScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    if (_ScrollRect)
        valueChanged_ =
            _ScrollRect->onValueChanged.Subscribe<&ScrollTabGroup::OnScrollRectValueChanged>(this);
    TabGroup::Initialize();
}

float ScrollTabGroup::GetTabNormalizedPosition(const TabContent& content) const {
    engine::RectTransform* contentRect = _ScrollRect ? _ScrollRect->content() : nullptr;
    engine::RectTransform* viewport = _ScrollRect ? _ScrollRect->viewport() : nullptr;
    if (!contentRect || !viewport) return 0.0f;
    const float cw = contentRect->rect().width;
    const float vw = viewport->rect().width;
    // Half the distance the content can travel. For content 3000 wide in a viewport of 1000 it is
    // 1000; with pivot 0.5 and no offset, x = 500, 1500 and 2500 then give 0, 0.5 and 1.
    const float divisor = cw / 2 - vw / 2;
    // A row no wider than its viewport does not scroll: every page is at the start.
    if (divisor <= 0) return 0.0f;
    const float x = content.transform()->localPosition().x;
    // The pivot as an offset from the viewport's centre: -vw/2, 0 and vw/2 for pivots 0, 0.5 and
    // 1.
    const float p = engine::Mathf::LerpUnclamped(-vw / 2, vw / 2, ViewportPivot);
    return engine::Mathf::Clamp01((x + TabHorizontalPixelOffset - cw / 2 - p) / divisor * 0.5f + 0.5f);
}

void ScrollTabGroup::OnRecalculateNomalizedPositions() {
    // Fetched here too, because this may run before Initialize has set it.
    _ScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    std::vector<float> positions;
    positions.reserve(TabMappings.size());
    for (const TabMapping& mapping : TabMappings) {
        // A mapping without content still gets an entry, so that positions and mappings share
        // their indices.
        positions.push_back(mapping.Content ? GetTabNormalizedPosition(*mapping.Content) : 0.0f);
    }
    NormalizedPositions = std::move(positions);
}

void ScrollTabGroup::SetSelectedTab(int tabIndex, bool immediate) {
    TabGroup::SetSelectedTab(tabIndex, immediate);
    ScrollToTab(tabIndex, immediate);
}

void ScrollTabGroup::SetSelectedTab(shared::ShopTabType shopTabType, bool immediate) {
    for (size_t i = 0; i < TabMappings.size(); ++i) {
        if (TabMappings[i].Content && TabMappings[i].Content->ShopTabType() == shopTabType) {
            // Goes through the index overload so that the list scrolls as well.
            SetSelectedTab(static_cast<int>(i), immediate);
            return;
        }
    }
}

// With no active switch the selection stays as it is.
void ScrollTabGroup::SetFirstActiveTabSelected() {
    for (size_t i = 0; i < TabMappings.size(); ++i) {
        if (TabMappings[i].Switch && TabMappings[i].Switch->gameObject()->activeInHierarchy()) {
            SetSelectedTab(static_cast<int>(i), true);
            return;
        }
    }
}

void ScrollTabGroup::ScrollToTab(int tabIndex, bool immediate) {
    // A page whose position was never computed has nowhere to scroll to.
    if (!NormalizedPositions || tabIndex < 0 || tabIndex >= static_cast<int>(NormalizedPositions->size()))
        return;
    const float target = (*NormalizedPositions)[static_cast<size_t>(tabIndex)];
    if (immediate) {
        // A smooth scroll still under way would otherwise pull the list back to its old target in
        // Update.
        _ScrollToTarget = false;
        if (_ScrollRect) _ScrollRect->set_horizontalNormalizedPosition(target);
    } else {
        _TargetScrollFraction = target;
        _ScrollToTarget = true;
    }
}

void ScrollTabGroup::Update() {
    if (!_ScrollToTarget || !_ScrollRect) return;
    const float current = _ScrollRect->horizontalNormalizedPosition();
    // Each frame covers a share of what is left, for example 0.02 s x 1.5 = 0.03 of it, so the
    // steps shrink and a gap of 0.001 has to count as arrival.
    const float next = engine::Mathf::Lerp(current, _TargetScrollFraction,
                                           engine::Time::deltaTime() * ScrollAnimationDamping);
    _ScrollRect->set_horizontalNormalizedPosition(next);
    if (std::fabs(next - _TargetScrollFraction) <= 0.001f) _ScrollToTarget = false;
}

void ScrollTabGroup::OnScrollRectValueChanged(engine::Vector2 position) {
    if (_ScrollToTarget || !NormalizedPositions) return;
    int best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    // The mappings may have changed since the positions were computed; only indices present in
    // both can be compared.
    const size_t count = std::min(TabMappings.size(), NormalizedPositions->size());
    for (size_t i = 0; i < count; ++i) {
        const TabSwitch* tabSwitch = TabMappings[i].Switch.get();
        if (!tabSwitch || !tabSwitch->gameObject()->activeInHierarchy()) continue;
        const float distance = std::fabs((*NormalizedPositions)[i] - position.x);
        // The strict comparison lets the earlier tab win a tie. With positions 0, 0.5 and 1 and x
        // = 0.3 the distances are 0.3, 0.2 and 0.7, so tab 1 is chosen.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    // The plain selection: scrolling by hand never starts a smooth scroll.
    if (best != _CurrentTabIndex) SelectTab(best, false);
}

void ScrollTabGroup::OnInitializePotentialDrag(engine::PointerEventData& /*eventData*/) {
    // Only the scroll stops; the selected tab stays until the hand scroll brings another page
    // nearer.
    _ScrollToTarget = false;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ScrollTabGroup)
