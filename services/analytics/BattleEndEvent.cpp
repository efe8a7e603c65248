/*
 * Closes a battle's analytics once, whether the match ends or the player leaves. Both signals lead
 * to EndBattle, which first tells the rules about a hosted battle and then fires the records.
 * Their values come from the shared BattleAnalyticsData, whose cached fields give the same figure
 * in different records. A failure while sending the records is logged and goes no further.
 */
#include "services/analytics/BattleEndEvent.h"

#include <exception>

#include "battle/common/signals/LeaveSignals.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "runtime/Format.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/records/BattleEndData.h"
#include "shared-logic/signals/EndBattleSharedLogicSignal.h"

namespace fox::services::analytics {

namespace {

const char* BattleResultName(shared::MatchResult result) {
    switch (result) {
        case shared::MatchResult::Draw: return "Draw";
        case shared::MatchResult::Win: return "Win";
        case shared::MatchResult::Lose: return "Lose";
        case shared::MatchResult::Leave: return "Leave";
    }
    // Reached only by a value outside the four results, which a cast from a number can produce;
    // the caller then gets a null name.
    return nullptr;
}

}  // namespace

BattleEndEvent::BattleEndEvent(std::shared_ptr<core::SignalBus> signalBus,
                               std::shared_ptr<matchnet::match::MatchData> matchData,
                               std::shared_ptr<BattleAnalyticsData> battleAnalyticsData, bool hosted)
    : EventDataBase(std::move(signalBus), std::move(matchData)),
      _BattleAnalyticsData(std::move(battleAnalyticsData)),
      _Hosted(hosted) {
    if (!_SignalBus) return;
    _Links += _SignalBus->Subscribe<&BattleEndEvent::OnEndGame>(this);
    _Links += _SignalBus->Subscribe<&BattleEndEvent::OnLeave>(this);
}

void BattleEndEvent::OnEndGame(const matchnet::protocol::EndGameSignal&) {
    EndBattle();
}

void BattleEndEvent::OnLeave(const battle::ForceLeaveClickSignal&) {
    EndBattle();
}

void BattleEndEvent::EndBattle() {
    // Leaving and the match's end can both be signalled for one battle; whichever comes first
    // counts and the other is ignored.
    if (_Ended || !_BattleAnalyticsData) return;
    // Set before anything is fired, so an end signal raised while the ones below are handled
    // cannot start a second round.
    _Ended = true;
    BattleAnalyticsData& data = *_BattleAnalyticsData;
    if (_Hosted) {
        auto end = std::make_shared<shared::BattleEndData>();
        // This invocation fixes the cached result, so the rules and the records below report the
        // same outcome.
        end->MatchResult = static_cast<std::int32_t>(data.MatchResult.Invoke());
        end->MapIndex = _MatchData ? _MatchData->GameMapIndex : 0;
        end->ModeIndex = _MatchData ? _MatchData->GameModeIndex : 0;
        end->Amount = 1;
        auto signal = std::make_shared<shared::EndBattleSharedLogicSignal>();
        signal->BattleEndData = std::move(end);
        _SignalBus->FireSignal(signal);
    }
    // Records fired before a failure stay sent and the rest are dropped. Nothing is retried, as
    // _Ended is already set.
    try {
        SendRecords();
    } catch (const std::exception& e) {
        core::ConsoleLog::LogError(rt::Format(FinishEventError, e.what()));
    }
}

// Fires up to four records, each one filled completely before it goes out. The order matters on
// failure: the team points, whose lookup may throw, are first needed for the third record, so the
// general and personal ones are already out.
void BattleEndEvent::SendRecords() {
    BattleAnalyticsData& data = *_BattleAnalyticsData;
    auto end = std::make_shared<BattleEndEventSignal>();
    end->BotsInMatch = data.BotsInMatch.Invoke();
    end->GameMode = data.GameMode.Invoke();
    end->PlayerLevel = data.PlayerLevel.Invoke();
    end->MatchNumberDay = data.MatchNumberDay.Invoke();
    end->PlayerPowerTotal = data.PlayerPowerTotal.Invoke();
    end->MatchResult = BattleResultName(data.MatchResult.Invoke());
    end->KDA = data.KDA.Invoke();
    end->MVPstannding = data.MVPstannding.Invoke();
    end->AverageBattlePower = data.AverageBattlePower.Invoke();
    _SignalBus->FireSignal(end);

    auto performance = std::make_shared<BattleEndPerformanceEventSignal>();
    performance->Assists = data.Assists.Invoke();
    performance->Deaths = data.Deaths.Invoke();
    performance->Kills = data.Kills.Invoke();
    performance->GameMode = data.GameMode.Invoke();
    performance->PlayerLevel = data.PlayerLevel.Invoke();
    performance->BotsInMatch = data.BotsInMatch.Invoke();
    performance->HeadshotPercent = data.HeadshotPercent.Invoke();
    performance->PoIcaptured = data.PoIcaptured.Invoke();
    performance->MVPstannding = data.MVPstannding.Invoke();
    _SignalBus->FireSignal(performance);

    auto team = std::make_shared<BattleEndTeamPerformanceEventSignal>();
    team->MatchResult = BattleResultName(data.MatchResult.Invoke());
    team->GameMode = data.GameMode.Invoke();
    team->PlayerLevel = data.PlayerLevel.Invoke();
    team->KDA = data.KDA.Invoke();
    team->EnemyPoints = data.EnemyPoints.Invoke();
    team->MatchLength = data.MatchLength.Invoke();
    team->PlayerPoints = data.PlayerPoints.Invoke();
    team->TeamPoints = data.TeamPoints.Invoke();
    _SignalBus->FireSignal(team);

    // The technical record is for rookies: battle number 3 still sends it, 4 does not. This number
    // is read anew here, so it may be higher than the one the updatable handler saw when it
    // decided whether to measure.
    if (data.BattleNumber.Invoke() > 3) return;
    auto tech = std::make_shared<BattleRookieEndTechEventSignal>();
    tech->BattleNumber = data.BattleNumber.Invoke();
    // Ping, frame rate and drop values are 0 if the handler took no samples, for example when the
    // player left before the game started.
    tech->ServerPing = data.AverageServerPing.Invoke();
    tech->Graphics = data.Graphics.Invoke();
    tech->AverageFPS = data.AverageFPS.Invoke();
    tech->CriticalFPSCount = data.CriticalFPSCount.Invoke();
    tech->CriticalFPSЕTime = data.CriticalFPSЕTime.Invoke();
    _SignalBus->FireSignal(tech);
}

}  // namespace fox::services::analytics
