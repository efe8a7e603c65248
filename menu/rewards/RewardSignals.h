#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/signals/ISignal.h"
#include "runtime/Object.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/signals/ConsoleCommandAttribute.h"

namespace fox::menu {

// A reward granted and ready for the reward screen.
struct RewardReadySignal {
    FOX_STRUCT(RewardReadySignal, "Menu.Features.Reward.RewardReadySignal")
    std::shared_ptr<shared::IReward> Reward;
};

// A card of the reward screen chosen, by its key ("{item id}/{card instance id}").
struct SelectRewardSignal {
    FOX_STRUCT(SelectRewardSignal, "Menu.Features.Reward.SelectRewardSignal")
    std::string RewardId;
};

// A level reward unlocked an item's first level: the new-item badges, by the item's name.
struct NewItemForUnlockSignal {
    FOX_STRUCT(NewItemForUnlockSignal, "NewItemForUnlockSignal")
    std::string ItemName;
};

// Raises the new-upgrade badges of an upgrade (also the developer console's "k").
class NewUpgradeForUnlockSignal final : public rt::Object, public core::ISignal {
    FOX_CLASS(NewUpgradeForUnlockSignal, "NewUpgradeForUnlockSignal", rt::Object, core::ISignal)
public:
    static inline const shared::ConsoleCommandAttribute Console{"k"};
    explicit NewUpgradeForUnlockSignal(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}
    std::string UpgradeId;
};

}  // namespace fox::menu
