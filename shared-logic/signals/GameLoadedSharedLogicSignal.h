#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// The game was loaded: the device's local time and the length of the previous session.
class GameLoadedSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(GameLoadedSharedLogicSignal, "GameLoadedSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    std::int64_t CurrentUserLocalTime = 0;
    std::int32_t PrevoiusSessionSecondsAmount = 0;
    FOX_SIGNAL(GameLoadedSharedLogicSignal, FOX_KEY(0, CurrentUserLocalTime),
               FOX_KEY(1, PrevoiusSessionSecondsAmount))
};

}  // namespace fox::shared
