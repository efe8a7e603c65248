/*
 * Ties kinds of reward to the header prefabs shown above their cards. A concrete class gives its
 * reward type through GetFlags and its prefab through Path, and OnProcess then adjusts the built
 * view. RewardService holds one object of each concrete class, asks its CheckCondition for the
 * reward at hand and calls Process on a match. The case header changes its text at that point,
 * while the others leave the prefab as it is.
 */
#pragma once

#include <string>

#include "shared-logic/rewards/RewardType.h"
#include "ui/rewards/RewardInfoViewInitProcess.h"

namespace fox::menu {

// The case header: its text ends with the number of the case's filled cells in the palette's orange.
class CaseRewardInfoViewInitProcess final : public ui::FlagsRewardInfoViewInitProcess {
public:
    // A palette key, not a colour value: OnProcess resolves it through PalleteColor before
    // formatting the hex tag.
    static constexpr const char* kCountColor = "Menu/color/Orange";

    using FlagsRewardInfoViewInitProcess::FlagsRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override { return shared::RewardType::Case; }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/CaseRewardInfo"; }

protected:
    // Leaves the header unchanged when the view is not a RewardInfoView or has no text.
    void OnProcess(core::ViewsContainer& view, const shared::IReward& reward) override;
};

// A header whose template says everything.
class TemplateRewardInfoViewInitProcess : public ui::FlagsRewardInfoViewInitProcess {
protected:
    using FlagsRewardInfoViewInitProcess::FlagsRewardInfoViewInitProcess;
    // Empty on purpose, so that a derived header has to supply just its type and its prefab path.
    void OnProcess(core::ViewsContainer& /*view*/, const shared::IReward& /*reward*/) override {}
};

class PromoRewardInfoViewInitProcess final : public TemplateRewardInfoViewInitProcess {
public:
    using TemplateRewardInfoViewInitProcess::TemplateRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override { return shared::RewardType::PromoItem; }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/PromoRewardInfo"; }
};

class AdRewardInfoViewInitProcess final : public TemplateRewardInfoViewInitProcess {
public:
    using TemplateRewardInfoViewInitProcess::TemplateRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override { return shared::RewardType::AdReward; }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/AdRewardInfo"; }
};

class ShopRewardInfoViewInitProcess final : public TemplateRewardInfoViewInitProcess {
public:
    using TemplateRewardInfoViewInitProcess::TemplateRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override { return shared::RewardType::ShopReward; }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/ShopRewardInfo"; }
};

class ContractRewardInfoViewInitProcess final : public TemplateRewardInfoViewInitProcess {
public:
    using TemplateRewardInfoViewInitProcess::TemplateRewardInfoViewInitProcess;
    shared::RewardType GetFlags() const override { return shared::RewardType::ContractReward; }
    std::string Path() const override { return "Prefabs/UI/Menu/Reward/ContractRewardInfo"; }
};

}  // namespace fox::menu
