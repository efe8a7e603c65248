// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/shop/OfferItemSelectedSignal.h"
#include "menu/shop/OfferSettings.h"
#include "menu/shop/ShopSignals.h"
#include "menu/shop/ShopViews.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::ForceReleaseCurrentOfferSignal)
FOX_TYPE(fox::menu::OfferConfig)
FOX_TYPE(fox::menu::OfferItemSelectedSignal)
FOX_TYPE(fox::menu::OfferPrioritySettings)
FOX_TYPE(fox::menu::OpenOfferSignal)
FOX_TYPE(fox::menu::ShopReward)
FOX_TYPE(fox::menu::ShopRewardItem)
FOX_TYPE(fox::menu::BonusCountTextView)
FOX_TYPE(fox::menu::BonusStandartTextView)
FOX_TYPE(fox::menu::BubbleView)
FOX_TYPE(fox::menu::BubblesContainerView)
FOX_TYPE(fox::menu::ChestWidgetView)
FOX_TYPE(fox::menu::ZeroBackgroundTextView)
