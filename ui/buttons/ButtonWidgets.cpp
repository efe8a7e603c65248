/*
 * Gives each arsenal item widget its states controller on waking, and defines the runtime types of
 * the screen button views.
 */
#include "ui/buttons/ButtonWidgets.h"

#include "engine/ui/Button.h"

namespace fox::ui {

void ItemUINodeView::Awake() {
    core::ViewsContainer::Awake();
    // Until this runs, ButtonStatesController() returns null.
    controller_ = std::make_shared<ui::ButtonStatesController>(GetComponent<engine::Button>());
}

FOX_SCREEN_BUTTON_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

FOX_TYPE(fox::ui::ItemUINodeView)
FOX_TYPE(fox::ui::ItemUINodeLiteView)
FOX_TYPE(fox::ui::ItemUINodeMediumView)
FOX_TYPE(fox::ui::ItemUINodeStandardView)
FOX_TYPE(fox::ui::SmartButtonView)
FOX_TYPE(fox::ui::WalletWidgetView)
