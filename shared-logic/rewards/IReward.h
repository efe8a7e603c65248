#pragma once

#include <memory>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/rewards/IRewardItem.h"
#include "shared-logic/rewards/RewardType.h"

namespace fox::shared {

// Something the player receives at once, as the reward screen lists it.
class IReward {
    FOX_INTERFACE(IReward, "CorvidLib.SharedLogic.Rewards.IReward")
public:
    virtual shared::RewardType RewardType() const = 0;
    virtual std::vector<std::shared_ptr<IRewardItem>> RewardItems() const = 0;
};

}  // namespace fox::shared
