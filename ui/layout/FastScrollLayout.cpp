/*
 * Drives the parts of a virtualised list that do not depend on its shape and leaves the rest to
 * virtual hooks. Initialize reads the template's size, subscribes to scrolling, then has the
 * subclass load its data and rebuild. Scroll events reach RefreshWidgets through Refresh, while
 * Update polls the content size and passes each listed widget to the size hook when it changes.
 */
#include "ui/layout/FastScrollLayout.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace fox::ui {

void FastScrollLayout::Awake() {
    ScrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
}

// Records the starting size, so the first Update does not take it for a change.
void FastScrollLayout::Start() {
    if (Content) ContentRectSize = Content->rect().size();
}

void FastScrollLayout::Update() {
    if (!Content) return;
    const engine::Vector2 size = Content->rect().size();
    if (size.x == ContentRectSize.x && size.y == ContentRectSize.y) return;
    ContentRectSize = size;
    for (IFastScrollLayoutWidget* widget : WidgetList) RefreshWidgetOnContentSizeChanged(widget);
}

void FastScrollLayout::Initialize(IFastScrollLayoutWidgetPool* widgetPool) {
    if (Initialized) return;
    WidgetPool = widgetPool;
    if (IFastScrollLayoutWidget* source = WidgetPool ? WidgetPool->GetSource() : nullptr) {
        widgetWidth_ = source->GetWidth();
        widgetHeight_ = source->GetHeight();
    }
    // The placeholders the scene left under the content go (at the end of the frame).
    if (Content) {
        engine::Transform* content = Content->transform();
        // Destruction is deferred, so the child count and indices stay put during this loop.
        for (int i = 0; i < content->childCount(); ++i)
            engine::Object::Destroy(content->GetChild(i)->gameObject());
    }
    if (ScrollRect) scrollListener_ = ScrollRect->onValueChanged.Subscribe<&FastScrollLayout::Refresh>(this);
    InitializeData();
    Rebuild();
    Initialized = true;
}

void FastScrollLayout::Refresh(engine::Vector2 value) {
    // Both axes must be still to skip; the initial (-1, -1) lets a first value such as (0, 1)
    // through.
    if (std::fabs(value.x - _LastRectValue.x) < engine::Mathf::Epsilon &&
        std::fabs(value.y - _LastRectValue.y) < engine::Mathf::Epsilon) {
        return;
    }
    _LastRectValue = value;
    RefreshWidgets(false);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FastScrollLayout)
