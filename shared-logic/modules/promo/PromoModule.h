#pragma once

#include <string>

#include "runtime/Nullable.h"
#include "shared-logic/records/PromoModuleState.h"
#include "shared-logic/rules/SharedLogicModule.h"

namespace fox::shared {

// Applies a promo code that the back-end has accepted. It keeps nothing of its own; what a code gives
// is the game's promo module's to say (GivePromoBonusToPlayer).
class PromoModule : public SharedLogicModule<S::PromoModuleState> {
    FOX_CLASS(PromoModule, "CorvidLib.SharedLogic.Modules.PromoModule",
              SharedLogicModule<S::PromoModuleState>)
public:
    // The command. With a promo validator in the rules' container, a code it refuses fails the
    // command with SharedLogicException PROMO_CODE_ERROR ("Can't validate promo code: " + code).
    void UsePromo(const rt::Nullable<std::string>& promocode, const rt::Nullable<std::string>& function,
                  const rt::Nullable<std::string>& parameter);

protected:
    // The base only logs what would be given.
    virtual void GivePromoBonusToPlayer(const rt::Nullable<std::string>& function,
                                        const rt::Nullable<std::string>& parameter);
};

}  // namespace fox::shared
