/*
 * Carries no data: the record is empty, and the type alone tells the rules what to do.
 */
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

    // Without fields the console's single constructor takes no parameters, so Create() fits it
    // only to an empty value list.
    FOX_SIGNAL(UnlockAllSharedLogicSignal)
};

}  // namespace fox::shared
