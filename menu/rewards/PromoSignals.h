#pragma once

#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::menu {

// A promo code the player entered (the settings' promo code field, or the console's line).
class PromocodeSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(PromocodeSignal, "PromocodeSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"use_promocode"};
    explicit PromocodeSignal(std::string promocode) : Promocode(std::move(promocode)) {}
    std::string Promocode;
};

}  // namespace fox::menu
