#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the case module for the daily reset of case price multipliers.
class UpdateDoublePriceCooldownSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(UpdateDoublePriceCooldownSharedLogicSignal, "UpdateDoublePriceCooldownSharedLogicSignal",
              rt::Object, ISharedLogicSignal)
public:
    FOX_SIGNAL(UpdateDoublePriceCooldownSharedLogicSignal)
};

}  // namespace fox::shared
