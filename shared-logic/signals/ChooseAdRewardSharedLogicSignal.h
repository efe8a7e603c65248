#pragma once

#include <string>
#include <utility>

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
    // The constructors the console and the promo codes can call, in declaration order.
    using Constructors = SignalConstructors<Ctor<rt::Nullable<std::string>>>;

    ChooseAdRewardSharedLogicSignal() = default;
    explicit ChooseAdRewardSharedLogicSignal(rt::Nullable<std::string> rewardId)
        : RewardId(std::move(rewardId)) {}

    rt::Nullable<std::string> RewardId;
    FOX_RECORD(ChooseAdRewardSharedLogicSignal, FOX_KEY(0, RewardId))
};

}  // namespace fox::shared
