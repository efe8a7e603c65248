/*
 * Carries the id of one advert reward as a signal.
 */
#pragma once

#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/signals/ISharedLogicSignal.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::shared {

// An advert reward was chosen (routed only).
class ChooseAdRewardSharedLogicSignal : public rt::Object, public ISharedLogicSignal {
    FOX_CLASS(ChooseAdRewardSharedLogicSignal, "ChooseAdRewardSharedLogicSignal", rt::Object,
              ISharedLogicSignal)
public:
    // A single id, unlike the list in AdLobbyRewardSharedLogicSignal; it can be null, so a reader
    // has to check it.
    rt::Nullable<std::string> RewardId;
    FOX_SIGNAL(ChooseAdRewardSharedLogicSignal, FOX_ARG(0, RewardId))
};

}  // namespace fox::shared
