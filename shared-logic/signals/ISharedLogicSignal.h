#pragma once

#include "core/signals/ISignal.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// A signal of the shared rules. The client hands one to the rules inside a command; in the profile's
// commands it travels as the union pair [key, record].
class ISharedLogicSignal : public core::ISignal {
    FOX_INTERFACE(ISharedLogicSignal, "ISharedLogicSignal", core::ISignal)
    FOX_UNION(ISharedLogicSignal)
};

}  // namespace fox::shared
