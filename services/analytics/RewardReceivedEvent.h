#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/ScopedSubscription.h"
#include "services/analytics/BattleAnalyticsData.h"
#include "services/analytics/EventDataBase.h"

namespace fox::battle {
struct ForceLeaveClickSignal;
}
namespace fox::matchnet::protocol {
struct EndGameSignal;
}
namespace fox::shared {
class ExperienceModule;
class KeysModule;
class LeagueModule;
struct AchievementKeysData;
}  // namespace fox::shared

namespace fox::services::analytics {

// "RewardReceived" once a match's end has credited both its keys and its experience, in whichever order
// the rules report them, with the league score gained since the battle loaded. A leave before the end
// sends nothing, even when the match's end follows.
class RewardReceivedEvent final : public EventDataBase {
public:
    static constexpr std::int32_t EARNED_EVENT_COUNT = 2;

    RewardReceivedEvent(std::shared_ptr<core::SignalBus> signalBus,
                        std::shared_ptr<matchnet::match::MatchData> matchData,
                        std::shared_ptr<BattleAnalyticsData> battleAnalyticsData,
                        std::shared_ptr<shared::LeagueModule> leagueModule,
                        std::shared_ptr<shared::KeysModule> keysModule,
                        std::shared_ptr<shared::ExperienceModule> experienceModule);
    void Dispose() override;

private:
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);
    void OnLeave(const battle::ForceLeaveClickSignal& signal);
    void OnKeysAdded(std::int32_t earned, std::int32_t bonus);
    void OnExperienceUpdated(std::int32_t amount);
    void Earned();

    std::shared_ptr<BattleAnalyticsData> _BattleAnalyticsData;
    std::shared_ptr<shared::LeagueModule> _LeagueModule;
    std::shared_ptr<shared::KeysModule> _KeysModule;
    std::shared_ptr<shared::ExperienceModule> _ExperienceModule;
    std::int32_t _OnBattleStartScores = 0;
    std::int32_t _KeyGained = 0;
    std::int32_t _ExpGained = 0;
    std::int32_t _EarnedEventCounter = 0;
    bool _Listened = false;
    rt::ScopedSubscriptions _Credits;  // the rules' two reports, after the end
};

}  // namespace fox::services::analytics
