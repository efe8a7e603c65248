#pragma once

#include "shared-logic/engine/modules/PromoModule.h"

namespace fox::shared {

// The game's own promo module: it replaces PromoModule in the engine's list (and its bonus, when the
// promo rules arrive); a command addressed to PromoModule reaches it.
class FoxglovePromoModule : public PromoModule {
    FOX_CLASS(FoxglovePromoModule, "ConcreteSharedLogic.Modules.FoxglovePromoModule", PromoModule)
};

}  // namespace fox::shared
