#pragma once

#include "runtime/Object.h"

namespace fox::protocol {

// Marks settings data.
class ISettingsData {
    FOX_INTERFACE(ISettingsData, "CommonProtocol.Data.ISettingsData")
};

}  // namespace fox::protocol
