#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::backend {

// A currency or experience item's count was changed by the rules, by a signed amount. Lives with the
// rules' client that fires it, below the menu that reads it.
struct DropCurrencyLocalSignal {
    FOX_STRUCT(DropCurrencyLocalSignal, "DropCurrencyLocalSignal")
    std::string Id;
    std::int32_t Amount = 0;

    bool IsAdd() const { return Amount > 0; }
};

}  // namespace fox::backend
