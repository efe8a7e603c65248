/*
 * Pairs a view of two labels with the process that fills it. The inherited Process loads the
 * template, clones it and passes the clone to OnProcess, while the inherited CheckCondition
 * compares a reward's type with GetFlags. The two final classes therefore supply only flags and a
 * path, and share the constructor and the filling code.
 */
#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/modules/rewardlevel/RewardLevelModule.h"
#include "shared-logic/rewards/RewardType.h"
#include "ui/rewards/RewardInfoViewInitProcess.h"

namespace fox::ui {

// The header of a level-up reward: the new reward level and the character's hit-point gain.
class LevelRewardInfoView final : public core::ViewsContainer {
    FOX_CLASS(LevelRewardInfoView, "UI.Rewards.LevelRewardInfoView", core::ViewsContainer)
public:
    // Either label may be unset; OnProcess tests each before writing to it.
    engine::Ref<engine::Text> _LevelText;
    engine::Ref<engine::Text> hpText_;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        // The base passes on its own references first; a reference field added to this view needs
        // its own remap line here.
        core::ViewsContainer::RemapReferences(remap);
        remap(_LevelText);
        remap(hpText_);
    }
};

// The level-up header process; its two forms fix the reward flags they take and their template.
class LevelRewardInfoViewInitProcess : public FlagsRewardInfoViewInitProcess {
public:
    LevelRewardInfoViewInitProcess(std::shared_ptr<core::IResourceLoaderService> loader,
                                   core::View* contentView,
                                   std::shared_ptr<shared::RewardLevelModule> rewardLevel,
                                   std::shared_ptr<shared::InventoryModule> inventory,
                                   std::shared_ptr<core::ILogger> logger)
        : FlagsRewardInfoViewInitProcess(std::move(loader), contentView),
          _RewardLevelModule(std::move(rewardLevel)),
          _InventoryModule(std::move(inventory)),
          _Logger(std::move(logger)) {}

protected:
    // The reward argument goes unused: the level comes from _RewardLevelModule.
    void OnProcess(core::ViewsContainer& view, const shared::IReward& reward) override;

private:
    // Without this module OnProcess leaves the view untouched; without the inventory it still
    // writes the level, then logs an error if there is a logger.
    std::shared_ptr<shared::RewardLevelModule> _RewardLevelModule;
    std::shared_ptr<shared::InventoryModule> _InventoryModule;
    std::shared_ptr<core::ILogger> _Logger;
};

class NewItemsLevelRewardProcess final : public LevelRewardInfoViewInitProcess {
public:
    using LevelRewardInfoViewInitProcess::LevelRewardInfoViewInitProcess;
    // Compared for equality, not as a mask: a reward with a further flag on top of these two
    // doesn't match.
    shared::RewardType GetFlags() const override {
        return shared::RewardType::LevelUp | shared::RewardType::NewItems;
    }
    // Read on the first Process call and not again once the template has loaded.
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/NewItemsLevelRewardInfo"; }
};

// Differs from the class above in its second flag and its template; the filling is the same.
class AddedItemsLevelRewardProcess final : public LevelRewardInfoViewInitProcess {
public:
    using LevelRewardInfoViewInitProcess::LevelRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override {
        return shared::RewardType::LevelUp | shared::RewardType::AddedItems;
    }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/AddedItemsLevelRewardInfo"; }
};

}  // namespace fox::ui
