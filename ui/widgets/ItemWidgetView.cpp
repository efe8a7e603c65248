#include "ui/widgets/ItemWidgetView.h"

#include "engine/ui/Button.h"

namespace fox::ui {

void ButtonStatesView::Awake() {
    core::ViewsContainer::Awake();
    controller_ = std::make_shared<ui::ButtonStatesController>(GetComponent<engine::Button>());
}

void ItemWidgetView::SetActive(bool active) {
    if (auto* object = gameObject()) object->SetActive(active);
}

void ItemWidgetView::OnValidate() {
    core::ViewsContainer::OnValidate();
    Canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
}

void ItemWidgetView::Awake() {
    core::ViewsContainer::Awake();
    controller_ = std::make_shared<ui::ButtonStatesController>(GetComponentInChildren<engine::Button>(true));
}

void ItemWidgetView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(Canvas);
    remap(Wrapper);
    remap(Badge);
    remap(PoolObjectMarker);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ButtonStatesView)
FOX_TYPE(fox::ui::ItemWidgetView)

FOX_TYPE(fox::ui::DefaultBadgeNotificationWidget)
