#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "backend/commands/CommandProcessor.h"
#include "core/contexts/MenuContextService.h"
#include "core/di/DependencyTable.h"
#include "engine/core/Ref.h"
#include "menu/rewards/LevelUpRewards.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class RewardLevelModule;
class ItemsModule;
}  // namespace fox::shared

namespace fox::ui {
struct GetRewardSignal;
}

namespace fox::menu {

// Hands out the reward of every player level not yet rewarded, one level at a time: each is granted
// (its level claimed, then its items, in one batch the back-end checks against the level) and shown
// only once the previous one has been claimed. A level whose definitions give nothing still steps
// the reward level, unseen, so the later levels are not held back.
class LevelUpRewardService final : public core::MenuContextService {
    FOX_CLASS(LevelUpRewardService, "Menu.Features.Reward.LevelUpRewardService", core::MenuContextService)
    FOX_DEPENDENCIES(LevelUpRewardService, FOX_DEPENDENCY(_SharedLogic), FOX_DEPENDENCY(_CommandProcessor))
public:
    LevelUpRewardService();
    ~LevelUpRewardService() override;

    void Load() override;
    void Unload() override;

    // The reward of a level as the definitions list it; missing upgrade definitions are logged.
    std::shared_ptr<LevelUpRewards> GetReward(std::int32_t level);
    // Grants and announces the next queued reward, when there is one.
    void GetNext();

    const std::shared_ptr<LevelUpRewards>& CurrentReward() const { return _CurrentReward; }
    std::size_t Queued() const { return _RewardsQueue.size(); }

private:
    void ProcessLevels(const std::vector<std::int32_t>& levels);
    void OnGetReward(const ui::GetRewardSignal&);

    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    // Keeps a level's claim and its items in one batch (absent in tests without the back-end).
    engine::Ref<backend::CommandProcessor> _CommandProcessor;
    std::shared_ptr<shared::RewardLevelModule> _RewardLevelModule;
    std::shared_ptr<shared::ItemsModule> _ItemsModule;
    // A queued level without items only steps the reward level when its turn comes.
    std::deque<std::shared_ptr<LevelUpRewards>> _RewardsQueue;
    std::set<std::int32_t> _ProcessedLevels;
    std::shared_ptr<LevelUpRewards> _CurrentReward;
    rt::ScopedSubscriptions _moduleLinks;  // last: they end before what the handlers use
};

}  // namespace fox::menu
