#include "match-network/startup/MatchNetworkStartupEntries.h"

#include <memory>

#include "match-network/startup/PhotonInitializationTask.h"
#include "match-network/startup/PhotonJoinRoomTask.h"
#include "match-network/startup/SynchronizationServiceTasks.h"

namespace fox::matchnet::startup {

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
    };
}

}  // namespace fox::matchnet::startup
