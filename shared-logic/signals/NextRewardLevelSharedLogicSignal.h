#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the reward-level module for the next level's reward.
class NextRewardLevelSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(NextRewardLevelSharedLogicSignal, "NextRewardLevelSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    FOX_SIGNAL(NextRewardLevelSharedLogicSignal)
};

}  // namespace fox::shared
