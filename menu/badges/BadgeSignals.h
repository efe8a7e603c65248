#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::menu::badges {

// An upgrade was unlocked in the arsenal: its base upgrade's badges go out.
struct UnlockUpgradeLocalSignal {
    FOX_STRUCT(UnlockUpgradeLocalSignal, "Nimbus.BadgeNotifications.Controllers.UnlockUpgradeLocalSignal")
    std::string UnlockedItemId;
    std::string BaseItemId;
};

}  // namespace fox::menu::badges
