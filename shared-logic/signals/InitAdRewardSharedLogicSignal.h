#pragma once

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// Asks the advert reward module to set itself up.
class InitAdRewardSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(InitAdRewardSharedLogicSignal, "InitAdRewardSharedLogicSignal", rt::Object, ISharedLogicSignal)
public:
    FOX_SIGNAL(InitAdRewardSharedLogicSignal)
};

}  // namespace fox::shared
