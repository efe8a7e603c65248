#pragma once

#include <cstdint>

#include "runtime/Object.h"

namespace fox::shared {

// The items whose level follows the player's level should move to `Level`; fired inside the rules by
// the experience module after experience was added.
struct UpgradeLevelDependendItemsSignal {
    FOX_STRUCT(UpgradeLevelDependendItemsSignal, "UpgradeLevelDependendItemsSignal")
    std::int32_t Level = 0;
};

}  // namespace fox::shared
