#pragma once

#include "runtime/Object.h"

namespace fox::protocol {

// What a ViewData component holds: the unit's view.
class IViewData {
    FOX_INTERFACE(IViewData, "CommonProtocol.Data.IViewData")
};

}  // namespace fox::protocol
