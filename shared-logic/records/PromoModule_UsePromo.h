#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Redeems a promo code: the action it triggers and that action's argument.
class PromoModule_UsePromo : public rt::Object {
    FOX_CLASS(PromoModule_UsePromo, "S.PromoModule_UsePromo", rt::Object)
public:
    rt::Nullable<std::string> promocode;
    rt::Nullable<std::string> function;
    rt::Nullable<std::string> parameter;
    FOX_RECORD(PromoModule_UsePromo, FOX_KEY(1, promocode), FOX_KEY(2, function), FOX_KEY(3, parameter))
};

}  // namespace fox::S
