// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/shop/OfferItemSelectedSignal.h"
#include "menu/shop/ShopViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::OfferItemSelectedSignal)
FOX_TYPE(fox::menu::BubbleView)
FOX_TYPE(fox::menu::BubblesContainerView)
FOX_TYPE(fox::menu::ChestWidgetView)
FOX_TYPE(fox::menu::ZeroBackgroundTextView)
