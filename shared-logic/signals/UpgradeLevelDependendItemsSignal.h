#pragma once

#include <cstdint>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"

namespace fox::shared {

// Brings the items whose level follows the player's level to `Level`.
struct UpgradeLevelDependendItemsSignal {
    FOX_STRUCT(UpgradeLevelDependendItemsSignal, "UpgradeLevelDependendItemsSignal")
    std::int32_t Level = 0;
};

}  // namespace fox::shared
