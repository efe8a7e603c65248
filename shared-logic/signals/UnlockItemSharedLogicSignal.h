/*
 * Carries the id of one item to the rules and can be named by a console command.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Unlocks an item.
class UnlockItemSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UnlockItemSharedLogicSignal, "UnlockItemSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"unlock_item"};

    // Takes a text only: a parameter such as 42 is parsed as an int, which does not fit, and
    // Create() gives null.
    rt::Nullable<std::string> ItemId;
    FOX_SIGNAL(UnlockItemSharedLogicSignal, FOX_ARG(0, ItemId))
};

}  // namespace fox::shared
