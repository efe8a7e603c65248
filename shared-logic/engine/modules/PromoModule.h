#pragma once

#include "shared-logic/engine/SharedLogicModule.h"
#include "shared-logic/records/PromoModuleState.h"

namespace fox::shared {

// Keeps promo codes (keeps nothing). Its commands and operations arrive with its own rules; until then it only holds
// its state record, so profiles that carry it load and hash unchanged.
class PromoModule : public SharedLogicModule<S::PromoModuleState> {
    FOX_CLASS(PromoModule, "CorvidLib.SharedLogic.Modules.PromoModule", SharedLogicModule<S::PromoModuleState>)
};

}  // namespace fox::shared
