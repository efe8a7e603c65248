#include "match-network/startup/MatchNetworkStartupEntries.h"

#include <memory>

#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tasks/generic/UnregisterAndUnloadServiceTask.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemsService.h"
#include "match-network/matchmaking/ConnectToMatchmakerTask.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/matchmaking/MaxMMTimeService.h"
#include "match-network/matchmaking/OfflineMatchDataConstructorTask.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/prewarm/tasks/BattlePreWarmTask.h"
#include "match-network/prewarm/tasks/WaitForBattlePreWarmTask.h"
#include "match-network/startup/PhotonInitializationTask.h"
#include "match-network/startup/PhotonJoinRoomTask.h"
#include "match-network/startup/SynchronizationServiceTasks.h"

namespace fox::matchnet::startup {

namespace {

template <class T>
std::shared_ptr<core::Task> Make() {
    return std::make_shared<T>();
}

}  // namespace

std::vector<std::pair<std::string, backend::startup::TaskFactory>> Entries() {
    return {
        {"PhotonInitializationTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<PhotonInitializationTask>()); }},
        {"PhotonJoinRoomTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<PhotonJoinRoomTask>()); }},
        {"PhotonUnloadTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<PhotonUnloadTask>()); }},
        {"SynchronizationServiceInitializationTask",
         [] {
             return std::shared_ptr<core::Task>(std::make_shared<SynchronizationServiceInitializationTask>());
         }},
        {"SynchronizationServiceUnloadTask",
         [] { return std::shared_ptr<core::Task>(std::make_shared<SynchronizationServiceUnloadTask>()); }},
        {"ItemConfigsService", [] { return Make<core::RegisterAndLoadServiceTask<ItemConfigsService>>(); }},
        {"ItemsService", [] { return Make<core::RegisterAndLoadServiceTask<ItemsService>>(); }},
        {"ServerDataConstructorService",
         [] { return Make<core::RegisterAndLoadServiceTask<ServerDataConstructorService>>(); }},
        {"MaxMMTimeService",
         [] {
             return Make<core::RegisterAndLoadServiceTask<MaxMMTimeService, core::MatchMakingContainer>>();
         }},
        {"MatchmakingService", [] { return Make<core::RegisterAndLoadServiceTask<MatchmakingService>>(); }},
        {"unregister and unload MatchmakingService",
         [] { return Make<core::UnregisterAndUnloadServiceTask<MatchmakingService>>(); }},
        {"unregister and unload MaxMMTimeService from MatchMakingContainer",
         [] {
             return Make<
                 core::UnregisterAndUnloadServiceTask<MaxMMTimeService, core::MatchMakingContainer>>();
         }},
        {"ConnectToMatchmakerTask", [] { return Make<ConnectToMatchmakerTask>(); }},
        {"FakeMatchDataConstructorTask", [] { return Make<FakeMatchDataConstructorTask>(); }},
        {"BattlePreWarmService",
         [] { return Make<core::RegisterAndLoadServiceTask<BattlePreWarmService>>(); }},
        {"BattlePreWarmTask", [] { return Make<BattlePreWarmTask>(); }},
        {"BattlePreWarmTask (forced)",
         [] {
             return std::shared_ptr<core::Task>(
                 std::make_shared<BattlePreWarmTask>(true, PreWarmType::Normal));
         }},
        {"WaitForBattlePreWarmTask", [] { return Make<WaitForBattlePreWarmTask>(); }},
        {"UnloadBattleResourcesTask", [] { return Make<UnloadBattleResourcesTask>(); }},
    };
}

}  // namespace fox::matchnet::startup
