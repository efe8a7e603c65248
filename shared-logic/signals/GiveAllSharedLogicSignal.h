/*
 * A signal whose type alone is the request, since it carries no data fields.
 */
#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Developer signal: gives the player every item.
class GiveAllSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(GiveAllSharedLogicSignal, "GiveAllSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    // Being inline, it can be defined in this header and still be one object across the sources
    // that include it.
    static inline const ConsoleCommandAttribute Console{"give_all"};

    FOX_SIGNAL(GiveAllSharedLogicSignal)
};

}  // namespace fox::shared
