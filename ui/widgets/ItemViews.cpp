/*
 * Takes a consumable card's canvas from its own object on wake, and gives the item views their
 * types.
 */
#include "ui/widgets/ItemViews.h"

namespace fox::ui {

void ConsumableWidgetView::Awake() {
    core::ViewsContainer::Awake();
    Canvas = engine::Ref<engine::Canvas>(GetComponent<engine::Canvas>());
}

FOX_ITEM_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

FOX_TYPE(fox::ui::NodeSetupView)
FOX_TYPE(fox::ui::CounterView)
FOX_TYPE(fox::ui::ConsumableWidgetView)
