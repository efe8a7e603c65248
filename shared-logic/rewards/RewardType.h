#pragma once

#include <cstdint>

namespace fox::shared {

// What kind of reward the reward screen shows; the values combine as flags.
enum class RewardType : std::int32_t {
    None = 0,
    Case = 1,
    LevelUp = 2,
    NewItems = 4,
    AddedItems = 8,
    PromoItem = 16,
    AdReward = 32,
    ShopReward = 64,
    ContractReward = 128,
};

constexpr RewardType operator|(RewardType a, RewardType b) {
    return static_cast<RewardType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

}  // namespace fox::shared
