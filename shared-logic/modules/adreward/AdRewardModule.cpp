/*
 * Answers three advert signals by changing AdRewardState and scheduling an action for each. The
 * init signal starts a new day when one is due and drops lobby claims that have run out; a watched
 * advert starts its type's cooldown and adds to the day's count; a lobby choice adds a 22-hour
 * claim per chosen reward. The queries read the same state and measure from the command's
 * timestamp. OnInjected has to run first, as it creates the actions and the subscriptions.
 */
#include "shared-logic/modules/adreward/AdRewardModule.h"

#include <utility>

#include "core/formatting/DateTimeUtils.h"
#include "runtime/Nullable.h"
#include "shared-logic/rules/calls/ModuleClassOf.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/InitAdRewardSharedLogicSignal.h"

namespace fox::shared {

AdRewardModule::~AdRewardModule() = default;

AdRewardState& AdRewardModule::Checked() const {
    if (!State) throw rt::NullReferenceException();
    return *State;
}

std::int64_t AdRewardModule::Now() {
    return core::DateTimeUtils::TotalSeconds(CommandTimestamp());
}

void AdRewardModule::OnInjected() {
    AdRewardAction.emplace(ScheduledActionCaller());
    AdLobbyRewardAction.emplace(ScheduledActionCaller());
    AdRewardChanged.emplace(ScheduledActionCaller());
    if (!_SignalBus) return;
    // Earlier subscriptions end first, so that a second injection does not leave each handler
    // called twice per signal.
    _links.Reset();
    _links += _SignalBus->Subscribe<InitAdRewardSharedLogicSignal, &AdRewardModule::OnInitAdReward>(this);
    _links += _SignalBus->Subscribe<&AdRewardModule::OnAdReward>(this);
    _links += _SignalBus->Subscribe<&AdRewardModule::OnAdLobbyReward>(this);
}

std::int64_t AdRewardModule::GetCooldownTimestamps(const std::string& type) const {
    const std::int64_t* end = Checked().CooldownTimestamps->TryGetValue(type);
    return end ? *end : 0;
}

std::vector<std::int64_t> AdRewardModule::GetRemainingTime(const std::string& rewardId) {
    std::vector<std::int64_t> left;
    const rt::Nullable<rt::List<std::int64_t>>* claims = Checked().RewardClaimTime->TryGetValue(rewardId);
    if (!claims || claims->IsNull()) return left;
    const std::int64_t now = Now();
    // Claims are pruned only by OnInitAdReward, so one that has ended since gives zero or less: an
    // end of 1000 read at 1010 gives -10.
    for (std::int64_t end : **claims) left.push_back(end - now);
    return left;
}

std::vector<AdRewardData> AdRewardModule::GetAdRewardData(const std::string& type) {
    std::vector<AdRewardData> rewards;
    if (!_AdRewardDefs) return rewards;
    for (const std::shared_ptr<AdRewardDef>& def : *_AdRewardDefs) {
        if (!def || def->Type != type) continue;
        const std::string id = def->Id.ValueOr(std::string());
        rewards.push_back(AdRewardData{id, GetRemainingTime(id)});
    }
    return rewards;
}

void AdRewardModule::OnInitAdReward() {
    AdRewardState& s = Checked();
    const rt::DateTime timestamp = CommandTimestamp();
    const std::int64_t now = core::DateTimeUtils::TotalSeconds(timestamp);
    const std::int64_t dayStart = core::DateTimeUtils::TotalSeconds(timestamp.Date());
    // CooldownDay is set to a midnight below, so the difference is 0 for the rest of that day and
    // 86400 on the next, which resets. An earlier timestamp gives a negative difference and keeps
    // the day.
    if (dayStart - s.CooldownDay >= SECONDS_IN_DAY) {
        s.Count = 0;
        s.RewardViewedInDay->Clear();
        s.CooldownDay = dayStart;
    }
    // Claims that have run out go, and so do rewards left without one.
    AdRewardState::ClaimMap running;
    // The survivors go into a new map that replaces the old one, so nothing is erased from a map
    // while it is walked. An end equal to now counts as run out.
    for (const auto& [id, claims] : *s.RewardClaimTime) {
        if (claims.IsNull()) continue;
        rt::List<std::int64_t> left;
        for (std::int64_t end : *claims)
            if (end > now) left.push_back(end);
        if (!left.empty()) running.Add(id, std::move(left));
    }
    s.RewardClaimTime = std::move(running);
    AdRewardChanged->Schedule();
}

void AdRewardModule::OnAdReward(const AdRewardSharedLogicSignal& signal) {
    AdRewardState& s = Checked();
    const std::string& type = *signal.Type;
    std::vector<std::string> offered;
    if (_AdRewardDefs) {
        for (const std::shared_ptr<AdRewardDef>& def : *_AdRewardDefs) {
            if (!def || def->Type != type) continue;
            const std::string id = def->Id.ValueOr(std::string());
            const std::int32_t* viewed = s.RewardViewedInDay->TryGetValue(id);
            // A reward without an entry counts as viewed 0 times. With a DayLimit of 3 a reward is
            // offered at 2 views and left out at 3.
            if ((viewed ? *viewed : 0) < def->DayLimit) offered.push_back(id);
        }
    }
    AdRewardAction->Schedule(std::move(offered));
    (*s.CooldownTimestamps)[type] = Now() + ADS_COOLDOWN;
    s.Count += 1;
}

void AdRewardModule::OnAdLobbyReward(const AdLobbyRewardSharedLogicSignal& signal) {
    AdRewardState& s = Checked();
    const std::vector<rt::Nullable<std::string>>& selected = *signal.SelectedRewards;
    // A choice naming no reward fails before anything is claimed.
    for (const rt::Nullable<std::string>& id : selected)
        if (id.IsNull()) throw rt::NullReferenceException();
    AdLobbyRewardAction->Schedule();
    // One end serves the whole command: at 100000 each chosen reward gets 179200. An id listed
    // twice gets two claims.
    const std::int64_t end = Now() + SECONDS_IN_22H;
    for (const rt::Nullable<std::string>& id : selected) {
        rt::Nullable<rt::List<std::int64_t>>& claims = (*s.RewardClaimTime)[*id];
        if (claims.IsNull()) claims.Emplace();
        claims->push_back(end);
    }
}

template const rt::Type& calls::ModuleClass<AdRewardModule>();

}  // namespace fox::shared

FOX_TYPE(fox::shared::AdRewardModule)
