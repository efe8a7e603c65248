#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/IRewardItem.h"

namespace fox::menu {

// A reward item a player level unlocks at an item level: the card shows the level reached.
class ILevelReward {
    FOX_INTERFACE(ILevelReward, "Menu.Features.Reward.ILevelReward")
public:
    virtual std::int32_t UnlockLevel() const = 0;
    virtual std::int32_t ItemLevel() const = 0;
    virtual std::int32_t MaxUnlockedLevel() const = 0;
};

// One item of a level's reward; a listed item has -1 for its levels.
class LevelUpReward final : public rt::Object, public shared::IRewardItem, public ILevelReward {
    FOX_CLASS(LevelUpReward, "Menu.Features.Reward.LevelUpReward", rt::Object, shared::IRewardItem,
              ILevelReward)
public:
    LevelUpReward(std::string id, std::int32_t count, std::int32_t unlockLevel, std::int32_t itemLevel)
        : id_(std::move(id)),
          count_(count),
          unlockLevel_(unlockLevel),
          itemLevel_(itemLevel),
          maxUnlockedLevel_(itemLevel) {}

    std::string Id() const override { return id_; }
    std::int32_t Count() const override { return count_; }
    std::int32_t UnlockLevel() const override { return unlockLevel_; }
    std::int32_t ItemLevel() const override { return itemLevel_; }
    std::int32_t MaxUnlockedLevel() const override { return maxUnlockedLevel_; }
    void MaxUnlockedLevel(std::int32_t value) { maxUnlockedLevel_ = value; }

private:
    std::string id_;
    std::int32_t count_;
    std::int32_t unlockLevel_;
    std::int32_t itemLevel_;
    std::int32_t maxUnlockedLevel_;
};

// The items of one player level.
class LevelUpRewards : public rt::Object, public shared::IReward {
    FOX_CLASS(LevelUpRewards, "Menu.Features.Reward.LevelUpRewards", rt::Object, shared::IReward)
public:
    LevelUpRewards() = default;
    LevelUpRewards(std::int32_t level, std::vector<std::shared_ptr<shared::IRewardItem>> items)
        : Level(level), Items(std::move(items)) {}

    shared::RewardType RewardType() const override { return shared::RewardType::LevelUp; }
    std::vector<std::shared_ptr<shared::IRewardItem>> RewardItems() const override { return Items; }

    std::int32_t Level = 0;
    std::vector<std::shared_ptr<shared::IRewardItem>> Items;
};

// The halves of a level's reward on the reward screen: the items it unlocks, then what it only added.
class NewItemsLevelUpRewards final : public LevelUpRewards {
    FOX_CLASS(NewItemsLevelUpRewards, "Menu.Features.Reward.NewItemsLevelUpRewards", LevelUpRewards)
public:
    using LevelUpRewards::LevelUpRewards;
    shared::RewardType RewardType() const override {
        return shared::RewardType::LevelUp | shared::RewardType::NewItems;
    }
};
class AddedItemsLevelUpRewards final : public LevelUpRewards {
    FOX_CLASS(AddedItemsLevelUpRewards, "Menu.Features.Reward.AddedItemsLevelUpRewards", LevelUpRewards)
public:
    using LevelUpRewards::LevelUpRewards;
    shared::RewardType RewardType() const override {
        return shared::RewardType::LevelUp | shared::RewardType::AddedItems;
    }
};

}  // namespace fox::menu
