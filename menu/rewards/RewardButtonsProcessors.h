/*
 * Matches a reward to a button layout by its type flags. Each subclass names one flag combination
 * in GetFlags and may ask for the arsenal button through WithArsenal; the layouts themselves live
 * in the base class. Process does not test the reward, so CheckCondition has to be asked first.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/localization/ILocalization.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "shared-logic/rewards/IReward.h"
#include "shared-logic/rewards/RewardType.h"
#include "ui/buttons/CommonButtonView.h"

namespace fox::menu {

// Lays out the reward panel's buttons for the rewards of exactly its flags: the claim alone, or the
// next reward with the way to the arsenal. Every button loses its earlier click listeners.
class RewardButtonsProcessor {
public:
    using Buttons = std::vector<engine::Ref<ui::CommonButtonView>>;

    RewardButtonsProcessor(Buttons buttons, std::shared_ptr<core::ILocalization> localization,
                           std::shared_ptr<core::SignalBus> signalBus)
        : _Buttons(std::move(buttons)),
          _Localization(std::move(localization)),
          _SignalBus(std::move(signalBus)) {}
    virtual ~RewardButtonsProcessor() = default;

    // Compares for equality and does not test single bits: LevelUp with NewItems matches
    // NewItemsButtonsProcessor, while LevelUp alone matches none of the processors below.
    bool CheckCondition(const shared::IReward& reward) const { return reward.RewardType() == GetFlags(); }
    virtual shared::RewardType GetFlags() const = 0;
    void Process();

protected:
    // Chooses between the two layouts; a subclass that does not override it gets the single claim
    // button.
    virtual bool WithArsenal() const { return false; }

private:
    void OnlyClaim();
    void ClaimAndToArsenal();
    std::string Caption(const char* key) const;

    // Order matters: the first entry claims, the second leads to the arsenal when that layout is
    // used, and later ones are hidden.
    Buttons _Buttons;
    std::shared_ptr<core::ILocalization> _Localization;
    std::shared_ptr<core::SignalBus> _SignalBus;
};

class ClaimRewardButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override { return shared::RewardType::Case; }
};

// Serves the half of a level's reward that AddedItemsLevelUpRewards carries, whose type is this
// same pair of flags.
class AddedItemsButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override {
        return shared::RewardType::LevelUp | shared::RewardType::AddedItems;
    }
};

// Serves the NewItemsLevelUpRewards half, and is the one processor here that offers the way to the
// arsenal.
class NewItemsButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override {
        return shared::RewardType::LevelUp | shared::RewardType::NewItems;
    }

protected:
    bool WithArsenal() const override { return true; }
};

// PromoItem is the type PromocodeService gives the reward of an activated code.
class PromoItemsButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override { return shared::RewardType::PromoItem; }
};

class AdRewardButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override { return shared::RewardType::AdReward; }
};

class ShopRewardButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override { return shared::RewardType::ShopReward; }
};

class ContractRewardButtonsProcessor final : public RewardButtonsProcessor {
public:
    using RewardButtonsProcessor::RewardButtonsProcessor;
    shared::RewardType GetFlags() const override { return shared::RewardType::ContractReward; }
};

}  // namespace fox::menu
