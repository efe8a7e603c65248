/*
 * Pays out level-up rewards one at a time. Levels come from the module's delta event or, at load,
 * from its due range; ProcessLevels queues a reward for each new one, and GetNext claims, grants
 * and announces the front of the queue. It then rests until GetRewardSignal clears _CurrentReward
 * and moves the queue on. The claim command names no level, so the queue's order has to follow the
 * order in which the rules step through the levels.
 */
#include "menu/rewards/LevelUpRewardService.h"

#include <optional>
#include <string>

#include "battle/common/signals/RewardSignals.h"
#include "core/logging/ConsoleLog.h"
#include "menu/rewards/RewardSignals.h"
#include "shared-logic/modules/items/ItemsModule.h"
#include "shared-logic/modules/rewardlevel/LevelRewardItems.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/NextRewardLevelSharedLogicSignal.h"
#include "ui/signals/ClickSignals.h"

namespace fox::menu {

LevelUpRewardService::LevelUpRewardService() = default;
LevelUpRewardService::~LevelUpRewardService() = default;

void LevelUpRewardService::Load() {
    // Subscribed before any level is processed, so the player's answer to the first reward is
    // heard.
    if (_SignalBus)
        _SignalBus->Subscribe<ui::GetRewardSignal>([this](const ui::GetRewardSignal& s) { OnGetReward(s); },
                                                   this);
    _RewardLevelModule = _SharedLogic ? _SharedLogic->GetModule<shared::RewardLevelModule>() : nullptr;
    _ItemsModule = _SharedLogic ? _SharedLogic->GetModule<shared::ItemsModule>() : nullptr;
    if (!_RewardLevelModule) {
        core::ConsoleLog::LogError("LevelUpRewardService: no reward level module");
        return;
    }
    // Linked before the due levels are read. A level that arrives both ways is still paid once, as
    // ProcessLevels drops repeats.
    if (_RewardLevelModule->OnDeltaChanged)
        _moduleLinks += _RewardLevelModule->OnDeltaChanged->SubscribeScoped(
            [this](const std::vector<std::int32_t>& levels) { ProcessLevels(levels); });
    // Levels reached while the menu was away.
    if (const auto due = _RewardLevelModule->GetLevelRange(); !due.empty()) ProcessLevels(due);
}

void LevelUpRewardService::Unload() {
    _moduleLinks.Reset();
    if (_SignalBus) _SignalBus->UnSubscribeFromAll(this);
}

std::shared_ptr<LevelUpRewards> LevelUpRewardService::GetReward(std::int32_t level) {
    const auto nameOf = shared::ItemNamesOf(_ItemsModule.get());
    std::shared_ptr<shared::DefsList<shared::PlayerLevelsRewardDef>> listed;
    std::shared_ptr<shared::DefsList<shared::PlayerLevelsGeneratedRewardDef>> unlocked;
    if (_SharedLogic && _SharedLogic->Container()) {
        listed = _SharedLogic->Container()->Resolve<shared::DefsList<shared::PlayerLevelsRewardDef>>();
        unlocked =
            _SharedLogic->Container()->Resolve<shared::DefsList<shared::PlayerLevelsGeneratedRewardDef>>();
    }
    const shared::LevelRewardItems found =
        shared::LevelRewardItemsOf(listed.get(), unlocked.get(), level, nameOf);
    // An id without definitions costs a warning only; the reward is built from the items that were
    // found.
    for (const std::string& id : found.Missing) core::ConsoleLog::LogWarning("Cant find defs for: " + id);
    auto reward = std::make_shared<LevelUpRewards>();
    reward->Level = level;
    for (const shared::LevelRewardItem& item : found.Items) {
        auto entry = std::make_shared<LevelUpReward>(item.Id, item.Count, item.UnlockLevel, item.ItemLevel);
        entry->MaxUnlockedLevel(item.MaxUnlockedLevel);
        // Fired while the reward is being built, not when it is shown: with levels 5 and 6 due
        // together, the unlock signals of both go out before the claim for 5.
        if (item.ItemLevel == 1 && _SignalBus) _SignalBus->FireSignal(NewItemForUnlockSignal{item.Id});
        reward->Items.push_back(std::move(entry));
    }
    return reward;
}

void LevelUpRewardService::ProcessLevels(const std::vector<std::int32_t>& levels) {
    for (const std::int32_t level : levels) {
        // The insert fails for a level seen before, so {3, 4} followed by {4, 5} queues 3, 4 and 5
        // once each.
        if (!_ProcessedLevels.insert(level).second) continue;
        // Queued even without items: its turn steps the reward level, so the next level's claim is its own.
        _RewardsQueue.push_back(GetReward(level));
    }
    // While a reward is being shown, new levels just wait in the queue; OnGetReward takes them up.
    if (!_CurrentReward) GetNext();
}

void LevelUpRewardService::GetNext() {
    // Goes on past levels without items and stops at the first one that has some. With 5 empty and
    // 6 not, both are claimed in this call, and 6 is shown.
    while (!_RewardsQueue.empty()) {
        // Taken off the queue before any signal goes out, so a handler that leads back here can't
        // pay the same reward again.
        std::shared_ptr<LevelUpRewards> reward = std::move(_RewardsQueue.front());
        _RewardsQueue.pop_front();
        if (!_SignalBus) return;
        // The back-end grants the items only with their level's claim in the same batch.
        std::optional<backend::CommandProcessor::KeepTogether> together;
        // Declared inside the loop, so it ends with each turn and holds one level's claim and
        // items, not those of the next level.
        if (backend::CommandProcessor* processor = _CommandProcessor.get()) together.emplace(*processor);
        _SignalBus->FireSignal(std::make_shared<shared::NextRewardLevelSharedLogicSignal>());
        if (reward->Items.empty()) continue;
        // Set before the item signals, so levels that a handler reports meanwhile are queued and
        // don't start a second reward.
        _CurrentReward = reward;
        for (const auto& item : reward->Items) {
            const std::string id = item->Id();
            _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
                rt::Nullable<std::string>(id), item->Count()));
            // Any id containing this text, such as CURRENCY_SOFT, is also reported as a currency
            // gain with its source; other items send the count change alone.
            if (id.find("CURRENCY") != std::string::npos)
                _SignalBus->FireSignal(battle::rewards::CurrencyGainLocalSignal{
                    id, battle::rewards::CurrencySourceGain::LevelUp, std::string(), item->Count()});
        }
        _SignalBus->FireSignal(RewardReadySignal{reward});
        return;
    }
}

void LevelUpRewardService::OnGetReward(const ui::GetRewardSignal&) {
    // Cleared first: if the queue is empty, GetNext leaves it null, and the next level reached can
    // then start its reward at once.
    _CurrentReward.reset();
    GetNext();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::LevelUpRewardService)
