#pragma once

#include <string>

#include "runtime/Guid.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// The back-end's check of a redeemed promo code. The client registers none, so it skips the check;
// the back-end registers one in the rules' container and refuses a code it did not hand out.
class IPromoValidator {
    FOX_INTERFACE(IPromoValidator, "CorvidLib.SharedLogic.Modules.IPromoValidator")
public:
    virtual bool Validate(const rt::Nullable<std::string>& promocode,
                          const rt::Nullable<std::string>& function,
                          const rt::Nullable<std::string>& parameter, const rt::Guid& playerId) = 0;
};

}  // namespace fox::shared
