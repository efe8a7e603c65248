#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// Marks settings data.
class ISettingsData {
    FOX_INTERFACE(ISettingsData, "CommonProtocol.Data.ISettingsData")
};

}  // namespace fox::shared::protocol
