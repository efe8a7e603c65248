// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "shared-logic/modules/shop/ConstructOfferSignal.h"
#include "shared-logic/modules/shop/OfferModelController.h"
#include "shared-logic/modules/shop/OfferSubscriptionSignal.h"

FOX_TYPE(fox::shared::ConstructOfferSignal)
FOX_TYPE(fox::shared::OfferModelController)
FOX_TYPE(fox::shared::OfferSubscriptionSignal)
