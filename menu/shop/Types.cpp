// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/shop/ConsumableBuySignals.h"
#include "menu/shop/OfferItemSelectedSignal.h"
#include "menu/shop/OfferSettings.h"
#include "menu/shop/ShopSignals.h"
#include "menu/shop/ShopViews.h"
#include "runtime/Object.h"

// Applies FOX_TYPE once to each of the listed signal, view and settings classes. The lines stand
// at global scope, outside any namespace, which is why each name is written in full. They hold no
// logic and do not refer to one another. A class named here has to be declared by one of the
// headers included above, so a new entry may need its header added as well.
FOX_TYPE(fox::menu::ForceReleaseCurrentOfferSignal)
FOX_TYPE(fox::menu::MainCaseView)
FOX_TYPE(fox::menu::OfferConfig)
FOX_TYPE(fox::menu::OfferItemSelectedSignal)
FOX_TYPE(fox::menu::OfferPrioritySettings)
FOX_TYPE(fox::menu::OpenOfferSignal)
FOX_TYPE(fox::menu::SplashOfferShownSignal)
FOX_TYPE(fox::menu::OfferWidgetClickSignal)
FOX_TYPE(fox::menu::AdCaseCooldownCanvasView)
FOX_TYPE(fox::menu::AdCasePlayCanvasView)
FOX_TYPE(fox::menu::AdCaseReadyCanvasView)
FOX_TYPE(fox::menu::AdCaseView)
FOX_TYPE(fox::menu::AdLabelView)
FOX_TYPE(fox::menu::AdsCaseCurrencyView)
FOX_TYPE(fox::menu::AdsCaseMaxCurrencyView)
FOX_TYPE(fox::menu::AdsCaseProgressLineView)
FOX_TYPE(fox::menu::BonusCountTextView)
FOX_TYPE(fox::menu::BonusStandartTextView)
FOX_TYPE(fox::menu::BubbleView)
FOX_TYPE(fox::menu::BubblesContainerView)
FOX_TYPE(fox::menu::BuyShopCaseSignalSource)
FOX_TYPE(fox::menu::CaseIconView)
FOX_TYPE(fox::menu::ChestWidgetView)
FOX_TYPE(fox::menu::ConsumableShowTestBuySignal)
FOX_TYPE(fox::menu::OpenConsumableBuyWindowSignal)
FOX_TYPE(fox::menu::ZeroBackgroundTextView)
