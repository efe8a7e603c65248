#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "runtime/Object.h"
#include "shared-logic/rewards/IRewardItem.h"

namespace fox::shared {

// One cell of a constructed case: the reward, its value and amount, and the cell's cost. As a reward
// item it is RewardCount of RewardId.
class CompleteCellData : public rt::Object, public IRewardItem {
    FOX_CLASS(CompleteCellData, "CorvidLib.SharedLogic.Modules.CompleteCellData", rt::Object, IRewardItem)
public:
    rt::Nullable<std::string> GroupId;
    rt::Nullable<std::string> RewardId;
    std::int32_t RewardCost = 0;
    std::int32_t RewardCount = 0;
    std::int32_t Cost = 0;
    std::int32_t CustomCost = 0;
    rt::Nullable<std::string> PoolName;
    // No reward in the cell.
    bool IsEmpty() const { return RewardId.ValueOr(std::string()).empty(); }
    // The cell's definition sets its price.
    bool UseCustomCost() const { return CustomCost > 0; }
    std::string Id() const override { return RewardId.ValueOr(std::string()); }
    std::int32_t Count() const override { return RewardCount; }

    FOX_RECORD(CompleteCellData, FOX_KEY(0, GroupId), FOX_KEY(1, RewardId), FOX_KEY(2, RewardCost),
               FOX_KEY(3, RewardCount), FOX_KEY(4, Cost), FOX_KEY(5, CustomCost), FOX_KEY(6, PoolName))
};

}  // namespace fox::shared
