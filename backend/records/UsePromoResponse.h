#pragma once

#include <string>

#include "backend/records/PromoCodeResponseCode.h"
#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Outcome of a promo code; `Function` and `Parameter` say what an activated code grants.
class UsePromoResponse : public rt::Object {
    FOX_CLASS(UsePromoResponse, "S.UsePromoResponse", rt::Object)
public:
    S::PromoCodeResponseCode PromoResponseCode{};
    rt::Nullable<std::string> Function;
    rt::Nullable<std::string> Parameter;
    rt::Nullable<std::string> PromoCode;
    FOX_RECORD(UsePromoResponse, FOX_KEY(1, PromoResponseCode), FOX_KEY(2, Function), FOX_KEY(3, Parameter),
               FOX_KEY(4, PromoCode))
};

}  // namespace fox::S
