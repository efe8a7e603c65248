/*
 * Passes lobby adverts to the rules' advert reward module and turns the module's answers into
 * signals. A selection signal fills _SelectedRewards, a later watched advert sends those ids as
 * the claim, and the module's lobby answer fires ShowAdRewardSignal with the same ids. The
 * module's other answer brings its own ids and goes out as ShowCaseAdRewardSignal. The getters
 * read the module directly and give zero, false or an empty list when there is none.
 */
#include "menu/rewards/AdRewardsService.h"

#include "core/logging/ConsoleLog.h"
#include "menu/rewards/AdGrantBatch.h"
#include "shared-logic/modules/adreward/AdRewardModule.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"

namespace fox::menu {

AdRewardsService::AdRewardsService() = default;
AdRewardsService::~AdRewardsService() = default;

void AdRewardsService::Load() {
    _AdRewardModule = _SharedLogic ? _SharedLogic->GetModule<shared::AdRewardModule>() : nullptr;
    if (!_SignalBus) return;
    _SignalBus->Subscribe<AdWatchedSignal>([this](const AdWatchedSignal& s) { OnAdWatched(s); }, this);
    // A new selection replaces the former one whole. The list has to outlive the claim, because
    // the lobby answer below reads it again.
    _SignalBus->Subscribe<AdRewardSelectedSignal>(
        [this](const AdRewardSelectedSignal& s) { _SelectedRewards = s.RewardID; }, this);
    if (!_AdRewardModule) {
        core::ConsoleLog::LogError("AdRewardsService: no advert reward module");
        return;
    }
    // Subscribed before the first command, so its day set-up reaches the lobby button.
    if (_AdRewardModule->AdRewardAction)
        _moduleLinks +=
            _AdRewardModule->AdRewardAction->SubscribeScoped([this](const std::vector<std::string>& ids) {
                _SignalBus->FireSignal(ShowCaseAdRewardSignal{ids});
            });
    // This answer carries no ids, so the grant uses whatever is selected at the moment it arrives.
    if (_AdRewardModule->AdLobbyRewardAction)
        _moduleLinks += _AdRewardModule->AdLobbyRewardAction->SubscribeScoped(
            [this] { _SignalBus->FireSignal(ShowAdRewardSignal{_SelectedRewards}); });
    if (_AdRewardModule->AdRewardChanged)
        _moduleLinks +=
            _AdRewardModule->AdRewardChanged->SubscribeScoped([this] { OnAdRewardChanged.Invoke(); });
    _SignalBus->FireSignal(std::make_shared<shared::InitAdRewardSharedLogicSignal>());
}

void AdRewardsService::Unload() {
    _moduleLinks.Reset();
}

void AdRewardsService::OnAdWatched(const AdWatchedSignal& signal) {
    // A skipped advert still claims here; CurrencyAdsService asks for one watched to its end.
    if (signal.Source != AdSource::AdRewards || signal.ShowResult == AdShowResult::Failed) return;
    // The claim gets its own copy of the ids, as it is moved into the command while
    // _SelectedRewards is still needed for the answer.
    std::vector<rt::Nullable<std::string>> selected;
    for (const std::string& id : _SelectedRewards) selected.emplace_back(id);
    // The claim and the reward's goods go in one batch, as the back-end takes them on the advert's
    // outcome.
    InOneAdvertBatch(_CommandProcessor.get(), _SharedLogic.get(), [&] {
        // The module's answer is delivered before InOneAdvertBatch returns, so the goods commands
        // that ShowAdRewardSignal leads to join this claim's batch.
        _SignalBus->FireSignal(std::make_shared<shared::AdLobbyRewardSharedLogicSignal>(std::move(selected)));
    });
}

std::vector<shared::AdRewardData> AdRewardsService::GetLobbyAdRewards() {
    return _AdRewardModule ? _AdRewardModule->GetAdRewardData(_Lobby) : std::vector<shared::AdRewardData>{};
}

std::int64_t AdRewardsService::GetCooldownTimestamp() const {
    return _AdRewardModule ? _AdRewardModule->GetCooldownTimestamps(_Lobby) : 0;
}

std::int64_t AdRewardsService::GetCooldownDay() const {
    return _AdRewardModule ? _AdRewardModule->CooldownDay() : 0;
}

bool AdRewardsService::HaveTodayAds() const {
    return _AdRewardModule && _AdRewardModule->HaveTodayAds();
}

}  // namespace fox::menu

FOX_TYPE(fox::menu::AdRewardsService)
