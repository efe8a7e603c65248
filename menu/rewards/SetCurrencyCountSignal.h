#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::menu {

// Sets the wallet's soft and hard currency amounts (the console's currency command).
struct SetCurrencyCountSignal {
    FOX_STRUCT(SetCurrencyCountSignal, "Menu.Features.Wallet.SetCurrencyCountSignal")
    std::int32_t Soft = 0;
    std::int32_t Hard = 0;
};

}  // namespace fox::menu
