#pragma once

#include <memory>

#include "services/analytics/BattleAnalyticsData.h"
#include "services/analytics/EventDataBase.h"

namespace fox::battle {
struct ForceLeaveClickSignal;
}
namespace fox::matchnet::protocol {
struct EndGameSignal;
}

namespace fox::services::analytics {

// The battle's end, at the match's end or the player's leave, whichever comes first: the rules' end
// of the battle (only for a match a match host reports: the back-end grants it from that report), then
// "BattleEnd", "BattleEndPerformance", "BattleEndTeamPerformance" and, for a rookie's first three
// battles, "BattleRookieEndTech". Once a battle: a later end or leave changes nothing.
class BattleEndEvent final : public EventDataBase {
public:
    static constexpr const char* FinishEventError = "Cant send match finish event because of: {0}";

    BattleEndEvent(std::shared_ptr<core::SignalBus> signalBus,
                   std::shared_ptr<matchnet::match::MatchData> matchData,
                   std::shared_ptr<BattleAnalyticsData> battleAnalyticsData, bool hosted);

    bool Ended() const { return _Ended; }

private:
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void OnLeave(const battle::ForceLeaveClickSignal& signal);
    void EndBattle();
    void SendRecords();

    std::shared_ptr<BattleAnalyticsData> _BattleAnalyticsData;
    bool _Hosted;
    bool _Ended = false;
};

}  // namespace fox::services::analytics
