/*
 * Runs the redeeming of a promo code: an optional check by a registered validator, then the
 * virtual step that gives the bonus. Derived modules replace only that second step, so the check
 * applies to them too.
 */
#include "shared-logic/modules/promo/PromoModule.h"

#include "shared-logic/base/SharedLogicException.h"
#include "shared-logic/modules/promo/IPromoValidator.h"
#include "shared-logic/rules/ISharedLogic.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"

namespace fox::shared {

void PromoModule::UsePromo(const rt::Nullable<std::string>& promocode,
                           const rt::Nullable<std::string>& function,
                           const rt::Nullable<std::string>& parameter) {
    Log("User promo!");
    core::Container* container = Container();
    // With no container or no registered validator the code goes straight to the bonus step.
    if (container != nullptr && container->IsRegistred<IPromoValidator>()) {
        std::shared_ptr<IPromoValidator> validator = container->Resolve<IPromoValidator>();
        if (validator && !validator->Validate(promocode, function, parameter, SharedLogic().PlayerId())) {
            // Thrown before the bonus step, so a refused code gives nothing.
            throw SharedLogicException(SharedLogicExceptionType::PROMO_CODE_ERROR,
                                       "Can't validate promo code: " + promocode.ValueOr(std::string()));
        }
    }
    GivePromoBonusToPlayer(function, parameter);
}

// The base version only logs; null texts print as empty.
void PromoModule::GivePromoBonusToPlayer(const rt::Nullable<std::string>& function,
                                         const rt::Nullable<std::string>& parameter) {
    Log("GivePromoBonusToPlayer: " + function.ValueOr(std::string()) + ": " +
        parameter.ValueOr(std::string()));
}

template const rt::Type& calls::ModuleClass<PromoModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::PromoModule)
