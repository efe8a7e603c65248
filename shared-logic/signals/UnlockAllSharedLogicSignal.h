#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Developer signal: unlocks every item.
class UnlockAllSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UnlockAllSharedLogicSignal, "UnlockAllSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"unlock_all"};
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<>>;

    UnlockAllSharedLogicSignal() = default;
    FOX_RECORD(UnlockAllSharedLogicSignal)
};

}  // namespace fox::shared
