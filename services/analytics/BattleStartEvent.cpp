/*
 * Announces a battle's start to the rules and then to analytics, all in the constructor. The
 * record's values come from the shared battle data, whose cached functions run at their first
 * reading here and can give the same answers to later readers.
 */
#include "services/analytics/BattleStartEvent.h"

#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/signals/BattleStartedSharedLogicSignal.h"

namespace fox::services::analytics {

BattleStartEvent::BattleStartEvent(std::shared_ptr<core::SignalBus> signalBus,
                                   std::shared_ptr<matchnet::match::MatchData> matchData,
                                   std::shared_ptr<BattleAnalyticsData> battleAnalyticsData)
    : EventDataBase(std::move(signalBus), std::move(matchData)),
      _BattleAnalyticsData(std::move(battleAnalyticsData)) {
    // Without the battle data nothing is fired at all, so the rules do not count the start either.
    if (!_SignalBus || !_BattleAnalyticsData) return;
    // The rules count the start before the record reads the battle number and the day's count.
    _SignalBus->FireSignal(std::make_shared<shared::BattleStartedSharedLogicSignal>());
    BattleAnalyticsData& data = *_BattleAnalyticsData;
    auto event = std::make_shared<BattleStartEventSignal>();
    // Invoke computes a value if it is not cached yet, so these reads may run the data's functions
    // rather than just copy fields.
    event->MapId = data.MapId.Invoke();
    event->GameMode = data.GameMode.Invoke();
    event->PlayerLevel = data.PlayerLevel.Invoke();
    event->BotsInMatch = data.BotsInMatch.Invoke();
    event->PlayerPowerTotal = data.PlayerPowerTotal.Invoke();
    event->ContractsActive = data.ContractsActive.Invoke();
    event->BattleNumber = data.BattleNumber.Invoke();
    event->MatchNumberDay = data.MatchNumberDay.Invoke();
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics
