#pragma once

#include <cstdint>
#include <string>

#include "runtime/Object.h"

namespace fox::shared {

// One item of a reward: which item and how many.
class IRewardItem {
    FOX_INTERFACE(IRewardItem, "CorvidLib.SharedLogic.Rewards.IRewardItem")
public:
    virtual std::string Id() const = 0;
    virtual std::int32_t Count() const = 0;
};

}  // namespace fox::shared
