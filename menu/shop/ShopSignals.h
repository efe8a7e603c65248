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

// How a shop card is paid: in a game currency through the wallet, or through the store.
enum class BuyStrategy : std::int32_t { Default = 0, InApp = 1 };

// One entry of a bought shop pack.
class ShopRewardItem final : public rt::Object, public shared::IRewardItem {
    FOX_CLASS(ShopRewardItem, "Menu.Features.AdRewards.ShopRewardItem", rt::Object, shared::IRewardItem)
public:
    ShopRewardItem(std::string id, std::int32_t count) : id_(std::move(id)), count_(count) {}
    std::string Id() const override { return id_; }
    std::int32_t Count() const override { return count_; }

private:
    std::string id_;
    std::int32_t count_;
};

// What a shop pack gave, in its content's order, for the reward screen.
class ShopReward final : public rt::Object, public shared::IReward {
    FOX_CLASS(ShopReward, "Menu.Features.AdRewards.ShopReward", rt::Object, shared::IReward)
public:
    shared::RewardType RewardType() const override { return shared::RewardType::ShopReward; }
    std::vector<std::shared_ptr<shared::IRewardItem>> RewardItems() const override { return Items; }

    std::vector<std::shared_ptr<shared::IRewardItem>> Items;
};

// Opens the offer panel for an offer (by its definition id).
struct OpenOfferSignal {
    FOX_STRUCT(OpenOfferSignal, "Menu.Features.Shop.OpenOfferSignal")
    std::string OfferId;
};

// Lets go of the offer the menu holds open, so that the one asked for next is shown.
struct ForceReleaseCurrentOfferSignal {
    FOX_STRUCT(ForceReleaseCurrentOfferSignal, "Menu.Features.Shop.ForceReleaseCurrentOfferSignal")
};

}  // namespace fox::menu
