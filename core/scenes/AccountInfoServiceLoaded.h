#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::core {

// The account is known: its short player id, shown on the loading screen.
struct AccountInfoServiceLoaded {
    FOX_STRUCT(AccountInfoServiceLoaded, "Assets.Scripts.Signals.Account.AccountInfoServiceLoaded")
    std::string PlayerID;
};

}  // namespace fox::core
