#pragma once

#include <memory>

#include "services/analytics/BattleAnalyticsData.h"
#include "services/analytics/EventDataBase.h"

namespace fox::services::analytics {

// Counts the battle's start in the rules and sends "BattleStart" as it is made; its first readings fix
// the battle's map, mode, level, bots, power and contracts (the data reads the contract and progression
// modules).
class BattleStartEvent final : public EventDataBase {
public:
    BattleStartEvent(std::shared_ptr<core::SignalBus> signalBus,
                     std::shared_ptr<matchnet::match::MatchData> matchData,
                     std::shared_ptr<BattleAnalyticsData> battleAnalyticsData);

private:
    std::shared_ptr<BattleAnalyticsData> _BattleAnalyticsData;
};

}  // namespace fox::services::analytics
