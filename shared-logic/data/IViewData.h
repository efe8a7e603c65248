#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// What a ViewData component holds: the unit's view.
class IViewData {
    FOX_INTERFACE(IViewData, "CommonProtocol.Data.IViewData")
};

}  // namespace fox::shared::protocol
