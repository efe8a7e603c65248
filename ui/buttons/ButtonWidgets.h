#pragma once

#include <memory>

#include "core/ui/MonoContainer.h"
#include "core/ui/ViewsContainer.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/signals/ButtonView.h"
#include "ui/widgets/ButtonStatesController.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::ui {

// The base of the arsenal's item widgets: a controller over the button on its own object, made
// when it wakes.
class ItemUINodeView : public core::ViewsContainer {
    FOX_CLASS(ItemUINodeView, "ItemUINodeView", core::ViewsContainer)
public:
    ui::ButtonStatesController* ButtonStatesController() const { return controller_.get(); }

    void Awake() override;

private:
    std::shared_ptr<ui::ButtonStatesController> controller_;
};

class ItemUINodeLiteView final : public ItemUINodeView {
    FOX_CLASS(ItemUINodeLiteView, "ItemUINodeLiteView", ItemUINodeView)
};
class ItemUINodeMediumView final : public ItemUINodeView {
    FOX_CLASS(ItemUINodeMediumView, "ItemUINodeMediumView", ItemUINodeView)
};
class ItemUINodeStandardView final : public ItemUINodeView {
    FOX_CLASS(ItemUINodeStandardView, "ItemUINodeStandardView", ItemUINodeView)
};

// The arsenal's smart buttons: their controller's machine holds the item states.
class SmartButtonView final : public ButtonStatesView {
    FOX_CLASS(SmartButtonView, "UI.Buttons.SmartButtonView", ButtonStatesView)
};

// A container of views containers (the wallet's currencies).
class WalletWidgetView final : public core::MonoContainer<core::ViewsContainer> {
    FOX_CLASS(WalletWidgetView, "WalletWidgetView", core::MonoContainer<core::ViewsContainer>)
};

// Button and list views typed for one screen: X(class, base, full name).
#define FOX_SCREEN_BUTTON_VIEWS(X)                                                \
    X(SelectBattleModeButtonView, ButtonStatesView, "SelectBattleModeButtonView") \
    X(CloseButtonView, ButtonView, "GamePlay.Spawn.CloseButtonView")              \
    X(HpBarButtonView, ButtonView, "HpBarButtonView")                             \
    X(OfferButtonView, ButtonView, "OfferButtonView")                             \
    X(OfferBuyButtonView, ButtonView, "OfferBuyButtonView")                       \
    X(PickupItemWidgetView, ItemWidgetView, "PickupItemWidgetView")               \
    X(HorizontalLayoutView, LayoutUIView, "HorizontalLayoutView")                 \
    X(ItemWidgetLiteScrollView, LayoutUIView, "ItemWidgetLiteScrollView")         \
    X(ItemWidgetStandardScrollView, LayoutUIView, "ItemWidgetStandardScrollView")

FOX_SCREEN_BUTTON_VIEWS(FOX_TABLE_VIEW_DECLARE)

}  // namespace fox::ui
