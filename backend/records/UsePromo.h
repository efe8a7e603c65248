/*
 * Carries one promo code text to the back-end under codec key 1; the text is nullable, so unset
 * differs from empty.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::S {

// Redeems a promo code.
class UsePromo : public rt::Object {
    FOX_CLASS(UsePromo, "S.UsePromo", rt::Object)
public:
    rt::Nullable<std::string> Promo;
    FOX_RECORD(UsePromo, FOX_KEY(1, Promo))
};

}  // namespace fox::S
