/*
 * Builds the table that pairs start-up entry names with factories for the match link's tasks. Each
 * factory is a lambda without captures that makes a new task when it is called, so building the
 * table constructs no task and touches no container. Services without a task class of their own go
 * through the generic register-and-load task, and two of them also have an entry for its
 * unregister-and-unload counterpart. Where a service belongs to a particular container, the task's
 * second template argument says so.
 */
#include "match-network/startup/MatchNetworkStartupEntries.h"

#include <memory>

#include "core/di/GameContainer.h"
#include "core/di/MatchMakingContainer.h"
#include "core/tasks/generic/RegisterAndLoadServiceTask.h"
#include "core/tasks/generic/UnregisterAndUnloadServiceTask.h"
#include "match-network/connection/ConnectionInfoContextService.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemsService.h"
#include "match-network/matchmaking/ConnectToMatchmakerTask.h"
#include "match-network/matchmaking/MatchmakingService.h"
#include "match-network/matchmaking/MaxMMTimeService.h"
#include "match-network/matchmaking/OfflineMatchDataConstructorTask.h"
#include "match-network/matchmaking/ServerDataConstructorService.h"
#include "match-network/migration/MasterMigrationContextService.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/prewarm/tasks/BattlePreWarmTask.h"
#include "match-network/prewarm/tasks/WaitForBattlePreWarmTask.h"
#include "match-network/startup/PhotonInitializationTask.h"
#include "match-network/startup/PhotonJoinRoomTask.h"
#include "match-network/startup/SynchronizationServiceTasks.h"
#include "match-network/state/GameContextServerStateService.h"
#include "match-network/state/SceneConfigContextService.h"
#include "match-network/state/TimeContextService.h"

namespace fox::matchnet::startup {

namespace {

// Default-constructs T and hands it back as the base type, which T must therefore derive from. It
// forwards no arguments, so a task that needs some has to be built by hand in its own lambda.
template <class T>
std::shared_ptr<core::Task> Make() {
    return std::make_shared<T>();
}

// Names core::GameContainer explicitly instead of leaving the container to the generic task's
// default argument, so the match state entries at the end of the table all land in the battle's
// container.
template <class S>
using InBattle = core::RegisterAndLoadServiceTask<S, core::GameContainer>;

}  // namespace

// Returns a new vector by value on each call. It is a list of pairs and not a map, so the written
// order is kept and a name entered twice would not be rejected here. The names are plain strings,
// spaces included: a renamed entry still compiles, but a search for the old string no longer finds
// it.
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
             // This service goes into the match-making container. The entry that unregisters it
             // names the same container, and the two must stay in step, or the unload would look
             // where the service was never put.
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
        {"TutorialMatchDataConstructorTask", [] { return Make<TutorialMatchDataConstructorTask>(); }},
        {"BattlePreWarmService",
         [] { return Make<core::RegisterAndLoadServiceTask<BattlePreWarmService>>(); }},
        {"BattlePreWarmTask", [] { return Make<BattlePreWarmTask>(); }},
        {"BattlePreWarmTask (forced)",
         [] {
             // Built by hand because Make passes no constructor arguments. It is the same task
             // type as the entry before it, under a second name, and differs only in the values
             // given here.
             return std::shared_ptr<core::Task>(
                 std::make_shared<BattlePreWarmTask>(true, PreWarmType::Normal));
         }},
        {"WaitForBattlePreWarmTask", [] { return Make<WaitForBattlePreWarmTask>(); }},
        // The battle scope's match state, in the battle list's order.
        {"ConnectionInfoContextService", [] { return Make<InBattle<ConnectionInfoContextService>>(); }},
        {"MasterMigrationContextService", [] { return Make<InBattle<MasterMigrationContextService>>(); }},
        {"GameContextServerStateService", [] { return Make<InBattle<GameContextServerStateService>>(); }},
        {"TimeContextService", [] { return Make<InBattle<TimeContextService>>(); }},
        {"SceneConfigContextService", [] { return Make<InBattle<SceneConfigContextService>>(); }},
        {"UnloadBattleResourcesTask", [] { return Make<UnloadBattleResourcesTask>(); }},
    };
}

}  // namespace fox::matchnet::startup
