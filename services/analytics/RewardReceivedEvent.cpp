/*
 * Collects what a finished match brought the player and fires it as one signal. The end of the
 * match opens subscriptions to the keys and experience modules; each report stores its amount and
 * calls Earned, which sends on the second one and closes both subscriptions. The flag _Listened,
 * shared by the end and leave handlers, decides whether those subscriptions are ever opened.
 */
#include "services/analytics/RewardReceivedEvent.h"

#include "battle/common/signals/LeaveSignals.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/experience/ExperienceModule.h"
#include "shared-logic/modules/keys/KeysModule.h"
#include "shared-logic/modules/league/LeagueModule.h"

namespace fox::services::analytics {

RewardReceivedEvent::RewardReceivedEvent(std::shared_ptr<core::SignalBus> signalBus,
                                         std::shared_ptr<matchnet::match::MatchData> matchData,
                                         std::shared_ptr<BattleAnalyticsData> battleAnalyticsData,
                                         std::shared_ptr<shared::LeagueModule> leagueModule,
                                         std::shared_ptr<shared::KeysModule> keysModule,
                                         std::shared_ptr<shared::ExperienceModule> experienceModule)
    : EventDataBase(std::move(signalBus), std::move(matchData)),
      _BattleAnalyticsData(std::move(battleAnalyticsData)),
      _LeagueModule(std::move(leagueModule)),
      _KeysModule(std::move(keysModule)),
      _ExperienceModule(std::move(experienceModule)) {
    // The baseline for the rating, so this object must be built before the match changes the
    // league score.
    _OnBattleStartScores = _LeagueModule ? _LeagueModule->Scores() : 0;
    if (!_SignalBus) return;
    _Links += _SignalBus->Subscribe<&RewardReceivedEvent::OnEndGame>(this);
    _Links += _SignalBus->Subscribe<&RewardReceivedEvent::OnLeave>(this);
}

void RewardReceivedEvent::Dispose() {
    // The credit handlers hold a bare pointer to this object, so their subscriptions must not
    // outlive it.
    _Credits.Reset();
    EventDataBase::Dispose();
}

void RewardReceivedEvent::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    // One end a battle: a second one must not listen again.
    if (_Listened) return;
    _Listened = true;
    // Both modules are needed: if one is missing, a single report from the other leaves the
    // counter at 1 and nothing is sent.
    if (_KeysModule && _KeysModule->KeysAdded)
        _Credits += _KeysModule->KeysAdded->SubscribeScoped(
            [this](const std::vector<shared::AchievementKeysData>&, const std::int32_t& earned,
                   const std::int32_t& bonus) { OnKeysAdded(earned, bonus); });
    if (_ExperienceModule && _ExperienceModule->ExperienceUpdated)
        _Credits += _ExperienceModule->ExperienceUpdated->SubscribeScoped(
            [this](const std::int32_t& amount) { OnExperienceUpdated(amount); });
}

void RewardReceivedEvent::OnLeave(const battle::ForceLeaveClickSignal&) {
    // A leave before the end earns nothing; after it, it is only the end screens' way out.
    _Listened = true;
}

void RewardReceivedEvent::OnKeysAdded(std::int32_t earned, std::int32_t bonus) {
    _KeyGained = earned + bonus;
    Earned();
}

void RewardReceivedEvent::OnExperienceUpdated(std::int32_t amount) {
    _ExpGained = amount;
    Earned();
}

void RewardReceivedEvent::Earned() {
    // The increment comes first in the condition, so every report is counted. Keys first gives 1
    // and returns, experience next gives 2 and goes on, or the other way round.
    if (++_EarnedEventCounter < EARNED_EVENT_COUNT || !_SignalBus || !_BattleAnalyticsData) return;
    auto event = std::make_shared<BattleRewardReceivedEventSignal>();
    event->PlayerLevel = _BattleAnalyticsData->PlayerLevel.Invoke();
    event->SoftGained = _KeyGained;
    event->XPGained = _ExpGained;
    // Can be negative: 1200 at the start and 1185 now gives -15.
    event->RatingGained = (_LeagueModule ? _LeagueModule->Scores() : 0) - _OnBattleStartScores;
    event->MatchNumberDay = _BattleAnalyticsData->MatchNumberDay.Invoke();
    // Closed before the signal goes out, so that a further report can't send a second event.
    _Credits.Reset();
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics
