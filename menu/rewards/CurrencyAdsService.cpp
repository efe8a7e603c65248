/*
 * Turns advert outcomes into item commands and a reward to show. A finished currency advert sends
 * the currency and the "Case" command; the rules' answer can come back as ShowCaseAdRewardSignal,
 * from which one id is drawn. ShowAdRewardSignal instead grants its whole list. Both paths end in
 * Grant, which looks up the definition loaded by Load, sends one count change per item and then
 * announces the reward.
 */
#include "menu/rewards/CurrencyAdsService.h"

#include "engine/math/Random.h"
#include "menu/rewards/AdGrantBatch.h"
#include "menu/rewards/RewardSignals.h"
#include "menu/rewards/ShopReward.h"
#include "shared-logic/definitions/CustomKeyValuePair.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::menu {

void CurrencyAdsService::Load() {
    // Without the rules' container the definitions stay null, and Grant then returns false for any
    // id.
    if (_SharedLogic && _SharedLogic->Container())
        _AdRewardDefs = _SharedLogic->Container()->Resolve<shared::DefsList<shared::AdRewardDef>>();
    if (!_SignalBus) return;
    _SignalBus->Subscribe<AdWatchedSignal>([this](const AdWatchedSignal& s) { OnAdWatched(s); }, this);
    _SignalBus->Subscribe<ShowCaseAdRewardSignal>(
        [this](const ShowCaseAdRewardSignal& s) { OnShowCaseAdReward(s); }, this);
    _SignalBus->Subscribe<ShowAdRewardSignal>([this](const ShowAdRewardSignal& s) { OnShowAdReward(s); },
                                              this);
}

void CurrencyAdsService::OnAdWatched(const AdWatchedSignal& signal) {
    // Skipping earns nothing here, unlike the lobby claim in AdRewardsService.
    if (signal.Source != AdSource::Currency || signal.ShowResult != AdShowResult::Finished) return;
    // The currency, its case advert and the reward drawn for it go in one batch, as the back-end
    // takes them on the advert's outcome.
    InOneAdvertBatch(_CommandProcessor.get(), _SharedLogic.get(), [this] {
        // The currency goes first, then the case command. Answers to both are delivered before the
        // batch closes, so the drawn reward's items are sent along with them.
        _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            rt::Nullable<std::string>(std::string(kAdsCurrency)), 1));
        _SignalBus->FireSignal(std::make_shared<shared::AdRewardSharedLogicSignal>(
            rt::Nullable<std::string>(std::string(kCaseType))));
    });
}

bool CurrencyAdsService::Grant(const std::string& rewardId) {
    if (!_AdRewardDefs || !_SignalBus) return false;
    std::shared_ptr<shared::AdRewardDef> def;
    // The first definition with the id wins if the list holds duplicates.
    for (const auto& candidate : *_AdRewardDefs)
        if (candidate && candidate->Id == rewardId) {
            def = candidate;
            break;
        }
    if (!def) return false;
    std::vector<std::shared_ptr<shared::IRewardItem>> items;
    // Entries without a key are left out. A definition without content still counts as granted: it
    // sends no count changes but is announced with an empty item list.
    if (def->Content)
        for (const auto& pair : *def->Content)
            if (pair && pair->Key) items.push_back(std::make_shared<ShopRewardItem>(*pair->Key, pair->Value));
    auto reward = std::make_shared<ShopReward>(shared::RewardType::AdReward, items);
    for (const auto& item : items)
        _SignalBus->FireSignal(std::make_shared<shared::ChangeItemCountSharedLogicSignal>(
            rt::Nullable<std::string>(item->Id()), item->Count()));
    // Fired after the count changes, so the goods have been asked for by the time the reward is
    // announced.
    _SignalBus->FireSignal(RewardReadySignal{reward});
    return true;
}

void CurrencyAdsService::OnShowAdReward(const ShowAdRewardSignal& signal) {
    // The result of Grant is ignored, so an unknown id is passed over and the rest are still
    // granted. An id listed twice is granted twice.
    for (const std::string& id : signal.RewardIds) Grant(id);
}

void CurrencyAdsService::OnShowCaseAdReward(const ShowCaseAdRewardSignal& signal) {
    // Every offered reward can be drawn; an empty offer grants nothing.
    if (signal.RewardIds.empty()) return;
    // Relies on Range leaving out its upper bound: three ids give an index of 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(signal.RewardIds.size()));
    Grant(signal.RewardIds[static_cast<std::size_t>(index)]);
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::CurrencyAdsService)
