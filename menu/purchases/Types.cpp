// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "menu/purchases/ICurrencyCodesProvider.h"
#include "menu/purchases/ProductCatalog.h"
#include "menu/purchases/PurchaseSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::menu::purchases::CurrencyCodesProviderStub)
FOX_TYPE(fox::menu::purchases::DevReleaseIappService)
FOX_TYPE(fox::menu::purchases::IAPPriceContainer)
FOX_TYPE(fox::menu::purchases::ICurrencyCodesProvider)
FOX_TYPE(fox::menu::purchases::PendingPurchaseSignal)
FOX_TYPE(fox::menu::purchases::PriceRequestSignal)
FOX_TYPE(fox::menu::purchases::ProductCatalogProvider)
FOX_TYPE(fox::menu::purchases::PurchaseInfo)
FOX_TYPE(fox::menu::purchases::TestPurchaseCompleteSignal)
