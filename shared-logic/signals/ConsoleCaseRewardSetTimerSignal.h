#pragma once

#include <cstdint>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Developer signal: sets the advert case cooldown to end Time seconds from now.
class ConsoleCaseRewardSetTimerSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ConsoleCaseRewardSetTimerSignal, "ConsoleCaseRewardSetTimerSignal", rt::Object,
              ISharedLogicSignal)
public:
    static inline const ConsoleCommandAttribute Console{"case_ad_timer"};

    std::int64_t Time = 0;
    FOX_SIGNAL(ConsoleCaseRewardSetTimerSignal, FOX_ARG(0, Time))
};

}  // namespace fox::shared
