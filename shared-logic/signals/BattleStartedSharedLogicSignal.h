/*
 * Tells the shared rules that a battle began and passes the time along as a 64-bit number.
 */
#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// A battle started, at the device's local time.
class BattleStartedSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(BattleStartedSharedLogicSignal, "BattleStartedSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // Stays 0 unless the sender fills it in; nothing here reads a clock.
    std::int64_t CurrentUserLocalTime = 0;
    FOX_SIGNAL(BattleStartedSharedLogicSignal, FOX_KEY(0, CurrentUserLocalTime))
};

}  // namespace fox::shared
