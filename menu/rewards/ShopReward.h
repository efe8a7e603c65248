/*
 * Carries a granted reward as plain data behind the shared reward interfaces: a reward type and a
 * list of items, each an id with a count. Both classes are filled by their constructors and have
 * no setters, so a reader gets what was put in at the grant.
 */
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

// One item of a shop or contract reward.
class ShopRewardItem final : public rt::Object, public shared::IRewardItem {
    FOX_CLASS(ShopRewardItem, "Menu.Features.AdRewards.ShopRewardItem", rt::Object, shared::IRewardItem)
public:
    // The count is kept as given; zero and negative values are not filtered here.
    ShopRewardItem(std::string id, std::int32_t count) : _Id(std::move(id)), _Count(count) {}
    std::string Id() const override { return _Id; }
    std::int32_t Count() const override { return _Count; }

private:
    std::string _Id;
    std::int32_t _Count = 0;
};

// What a shop pack (ShopReward, in its content's order) or a contract (ContractReward) granted.
class ShopReward final : public rt::Object, public shared::IReward {
    FOX_CLASS(ShopReward, "Menu.Features.AdRewards.ShopReward", rt::Object, shared::IReward)
public:
    ShopReward(shared::RewardType type, std::vector<std::shared_ptr<shared::IRewardItem>> items)
        : _RewardType(type), _RewardItems(std::move(items)) {}
    shared::RewardType RewardType() const override { return _RewardType; }
    // Returns a copy of the list: a caller may reorder its own without changing this reward, but
    // both lists point to the same item objects.
    std::vector<std::shared_ptr<shared::IRewardItem>> RewardItems() const override { return _RewardItems; }

private:
    shared::RewardType _RewardType;
    std::vector<std::shared_ptr<shared::IRewardItem>> _RewardItems;
};

}  // namespace fox::menu
