#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/modes/ModeTeams.h"
#include "battle/modes/points/PointsContextService.h"
#include "battle/modes/rating/RatingGameContextService.h"
#include "battle/modes/statistics/PlayerStatisticContextService.h"
#include "battle/rewards/KeysGameContextService.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/FGSettingsService.h"
#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "match-network/state/TimeContextService.h"
#include "platform/room/IRoomClient.h"
#include "services/analytics/BattleAnalyticsData.h"
#include "services/analytics/EventDataBase.h"
#include "shared-logic/rules/ISharedLogic.h"

namespace fox::shared {
class ContractModule;
class ProgressionModule;
}  // namespace fox::shared

namespace fox::services::analytics {

class BattleAnalyticsCounter;
class BattleAnalyticsUpdatableHandler;

// One battle's analytics and the rules' battle counters: at load the battle's start (counted by the
// rules, then "BattleStart" and "BattleStartEquipment"); at the match's end or the player's leave the
// rules' end of the battle and the end records; "RewardReceived" once the end's keys and experience are
// credited; the local player's hits and a rookie's frame rate and ping on the way.
class BattleAnalyticEventsDataAggregatorService final : public core::GameContextService {
    FOX_CLASS(BattleAnalyticEventsDataAggregatorService,
              "FG.Analytics.BattleAnalyticEventsDataAggregatorService", core::GameContextService)
    FOX_DEPENDENCIES(BattleAnalyticEventsDataAggregatorService, FOX_DEPENDENCY(_Teams),
                     FOX_DEPENDENCY(_KeysGameContextService), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_ClientMatchData), FOX_DEPENDENCY(_PlayerStatisticService),
                     FOX_DEPENDENCY(_PointsService), FOX_DEPENDENCY(_RatingGameService),
                     FOX_DEPENDENCY(_SettingsService), FOX_DEPENDENCY(_SharedLogic),
                     FOX_DEPENDENCY(_TimeService), FOX_DEPENDENCY(_RoomClient),
                     FOX_DEPENDENCY(_EventProvider), FOX_DEPENDENCY(_RoutineExecutor),
                     FOX_DEPENDENCY(_ClientContextDataGroup))
public:
    // The device's default graphics level (the rendering layer's, set at its start-up); 0 without it.
    static inline std::function<std::int32_t()> DefaultGraphicsSettings;

    void Load() override;
    void Unload() override;

    const std::shared_ptr<BattleAnalyticsData>& Data() const { return _BattleAnalyticsData; }
    const std::vector<std::shared_ptr<EventDataBase>>& EventsData() const { return _EventsData; }

    // The seconds between two stamps of the room service's 32-bit millisecond clock, across its wrap.
    static std::int32_t MatchSeconds(std::int32_t startStamp, std::int32_t nowStamp);

private:
    void SetupBattleAnalyticsData();
    bool Hosted() const { return !_ClientMatchData || !_ClientMatchData->OfflineMode; }
    const battle::modes::PlayerPerfomanceEntry* LocalStatistic() const;

    std::shared_ptr<battle::modes::ModeTeams> _Teams;
    std::shared_ptr<battle::rewards::KeysGameContextService> _KeysGameContextService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    std::shared_ptr<battle::modes::PlayerStatisticContextService> _PlayerStatisticService;
    std::shared_ptr<core::IDataProvider<battle::modes::TeamPointsData>> _PointsService;
    std::shared_ptr<battle::modes::RatingGameContextService> _RatingGameService;
    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::shared_ptr<shared::ISharedLogic> _SharedLogic;
    std::shared_ptr<matchnet::TimeContextService> _TimeService;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<matchnet::ClientContextDataGroup> _ClientContextDataGroup;

    std::shared_ptr<shared::ProgressionModule> _ProgressionModule;
    std::shared_ptr<shared::ContractModule> _ContractModule;
    std::shared_ptr<BattleAnalyticsData> _BattleAnalyticsData;
    std::shared_ptr<BattleAnalyticsUpdatableHandler> _BattleAnalyticsUpdatableHandler;
    std::shared_ptr<BattleAnalyticsCounter> _BattleAnalyticsCounter;
    std::vector<std::shared_ptr<EventDataBase>> _EventsData;
};

}  // namespace fox::services::analytics
