#pragma once

#include "runtime/Object.h"

namespace fox::shared::protocol {

// One of a unit's synchronised views.
class IPhotonView {
    FOX_INTERFACE(IPhotonView, "CommonProtocol.Data.IPhotonView")
};

}  // namespace fox::shared::protocol
